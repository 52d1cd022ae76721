# cmake -DOUTPUT=FILE -P WriteCatalogue.cmake
#
# Writes the class catalogue, a C++ source: every class of the MOF files, with its parent and the provider that
# schema/providers.txt names for its file; every standard class of schema/standard-classes.txt, which tells
# what lies above ours; and the ends that each provider's associations take from another provider.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ProviderList.cmake)

set(entries "")

# "Class" or "Class : Parent" at the start of a line opens a standard class.
file(STRINGS ${schema_dir}/standard-classes.txt lines REGEX "^[A-Za-z]")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z0-9_]+)( *: *([A-Za-z0-9_]+))? *$")
        message(FATAL_ERROR "standard-classes.txt: expected \"Class\" or \"Class : Parent\", found \"${line}\"")
    endif()
    string(APPEND entries "    {\"\", \"${CMAKE_MATCH_1}\", \"${CMAKE_MATCH_3}\", \"\"},\n")
endforeach()

foreach(mof_file namespace provider IN ZIP_LISTS mof_files namespaces providers)
    read_classes(${schema_dir}/${mof_file} declarations)
    foreach(declaration IN LISTS declarations)
        if(NOT declaration MATCHES "class +([A-Za-z0-9_]+) *(: *([A-Za-z0-9_]+))?")
            message(FATAL_ERROR "${mof_file}: cannot read the class of \"${declaration}\"")
        endif()
        set(class ${CMAKE_MATCH_1})
        string(APPEND entries "    {\"${namespace}\", \"${class}\", \"${CMAKE_MATCH_3}\", \"${provider}\"},\n")
        # Names are compared without regard to case, and a class has one ancestry in every namespace.
        string(TOLOWER ${class} key)
        if(DEFINED provider_of_${key})
            message(FATAL_ERROR "${mof_file}: ${class} is declared twice")
        endif()
        set(provider_of_${key} ${provider})
        set(name_of_${key} ${class})
        string(REGEX MATCHALL "[A-Za-z0-9_]+ +REF" references "${declaration}")
        list(TRANSFORM references REPLACE " +REF$" "")
        list(TRANSFORM references TOLOWER)
        list(APPEND references_of_${provider} ${references})
    endforeach()
endforeach()

set(foreign_ends "")
list(REMOVE_DUPLICATES providers)
foreach(provider IN LISTS providers)
    list(REMOVE_DUPLICATES references_of_${provider})
    foreach(key IN LISTS references_of_${provider})
        if(DEFINED provider_of_${key} AND NOT provider_of_${key} STREQUAL provider)
            string(APPEND foreign_ends "    {\"${provider}\", \"${name_of_${key}}\"},\n")
        endif()
    endforeach()
endforeach()

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [=[
// Written by the build from the MOF files, schema/providers.txt and schema/standard-classes.txt.
#include "common/catalogue_entries.h"

namespace ZOT {
namespace {

constexpr CatalogueEntry entries[] = {
@entries@};

constexpr ForeignEnd foreignEnds[] = {
@foreign_ends@};

} // namespace

const std::span<const CatalogueEntry> catalogueEntries{entries};
const std::span<const ForeignEnd> catalogueForeignEnds{foreignEnds};

} // namespace ZOT
]=])
