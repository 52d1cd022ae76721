# Reads schema/providers.txt into the lists mof_files, namespaces, providers and libraries, which have one
# element for each of its rows, and gives read_classes for the MOF files that it names.
cmake_path(SET schema_dir NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../../schema)

file(STRINGS ${schema_dir}/providers.txt rows REGEX "^[^#]")
foreach(row IN LISTS rows)
    if(NOT row MATCHES "^([^ ]+) +([^ ]+) +([^ ]+) +([^ ]+)$")
        message(FATAL_ERROR "providers.txt: expected FILE NAMESPACE PROVIDER LIBRARY, found \"${row}\"")
    endif()
    list(APPEND mof_files ${CMAKE_MATCH_1})
    list(APPEND namespaces ${CMAKE_MATCH_2})
    list(APPEND providers ${CMAKE_MATCH_3})
    list(APPEND libraries ${CMAKE_MATCH_4})
endforeach()

# Lists the classes of a MOF file, each stripped down to "[<association>|<indication>] class NAME ... {...}".
# The only parentheses left in a body are those of its methods.
function(read_classes file result)
    file(READ ${file} text)
    set(string_literal [["([^"\]|\\.)*"]])
    set(comment "//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/")
    string(REGEX REPLACE "${string_literal}|${comment}|[;\r\n\t]" " " text "${text}")
    string(REGEX REPLACE "\\[[^]]*Association[^]]*]" "<association>" text "${text}")
    string(REGEX REPLACE "\\[[^]]*Indication[^]]*]" "<indication>" text "${text}")
    string(REGEX REPLACE "\\[[^]]*]" "" text "${text}")
    string(REGEX MATCHALL "(<[a-z]+> *)?class [^}]*}" classes "${text}")
    set(${result} "${classes}" PARENT_SCOPE)
endfunction()
