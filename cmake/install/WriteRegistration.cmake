# cmake -DOUTPUT_DIR=DIR -DVERSION=X.Y.Z -P WriteRegistration.cmake
#
# Registers every class of the MOF files with the provider that schema/providers.txt names for its file:
# one NAME.reg for each NAME.mof for sfcb, and one register.mof for OpenPegasus.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../schema/ProviderList.cmake)

set(sfcb_class [=[
[@class@]
   provider: @provider@
   location: @library@
   type: @sfcb_types@
   namespace: @namespace@
   unload: never
]=])

set(pegasus_module [=[
instance of PG_ProviderModule
{
    Name = "@library@";
    Location = "@library@";
    Vendor = "Korvane Vistal Company";
    Version = "@VERSION@";
    InterfaceType = "CMPI";
    InterfaceVersion = "2.0.0";
};
]=])

set(pegasus_provider [=[
instance of PG_Provider
{
    ProviderModuleName = "@library@";
    Name = "@provider@";
};
]=])

set(pegasus_class [=[
instance of PG_ProviderCapabilities
{
    ProviderModuleName = "@library@";
    ProviderName = "@provider@";
    CapabilityID = "@class@";
    ClassName = "@class@";
    Namespaces = {"@namespace@"};
    ProviderType = {@pegasus_types@};
    SupportedProperties = NULL;
    SupportedMethods = NULL;
};
]=])

set(pegasus_type_instance 2)
set(pegasus_type_association 3)
set(pegasus_type_indication 4)
set(pegasus_type_method 5)

# The interfaces through which an object manager asks for a class that read_classes has listed.
function(kinds_of declaration result)
    if(declaration MATCHES "^<indication>")
        set(kinds indication)
    elseif(declaration MATCHES "^<association>")
        set(kinds instance association)
    else()
        set(kinds instance)
    endif()
    if(declaration MATCHES "\\(")
        list(APPEND kinds method)
    endif()
    set(${result} ${kinds} PARENT_SCOPE)
endfunction()

# Adds a template, filled in from the caller's variables, to a text, unless the text has it already.
function(add_once text template)
    string(CONFIGURE "${template}" entry @ONLY)
    string(FIND "${${text}}" "${entry}" position)
    if(position EQUAL -1)
        set(${text} "${${text}}\n${entry}" PARENT_SCOPE)
    endif()
endfunction()

foreach(mof_file namespace provider library IN ZIP_LISTS mof_files namespaces providers libraries)
    add_once(pegasus_modules "${pegasus_module}")
    add_once(pegasus_providers "${pegasus_provider}")

    set(sfcb_classes "")
    read_classes(${schema_dir}/${mof_file} declarations)
    foreach(declaration IN LISTS declarations)
        string(REGEX MATCH "class +([A-Za-z0-9_]+)" _ "${declaration}")
        set(class ${CMAKE_MATCH_1})
        kinds_of("${declaration}" kinds)

        list(JOIN kinds " " sfcb_types)
        add_once(sfcb_classes "${sfcb_class}")

        set(codes "")
        foreach(kind IN LISTS kinds)
            list(APPEND codes ${pegasus_type_${kind}})
        endforeach()
        list(JOIN codes ", " pegasus_types)
        add_once(pegasus_classes "${pegasus_class}")
    endforeach()

    cmake_path(REPLACE_EXTENSION mof_file .reg OUTPUT_VARIABLE sfcb_file)
    string(STRIP "${sfcb_classes}" sfcb_classes)
    file(WRITE ${OUTPUT_DIR}/${sfcb_file} "${sfcb_classes}\n")
endforeach()

file(WRITE ${OUTPUT_DIR}/register.mof
    "// Load this into root/PG_InterOp, after the classes.\n"
    "${pegasus_modules}${pegasus_providers}${pegasus_classes}")
