# Reads schema/providers.txt into the lists mof_files, namespaces, providers and libraries, which have one
# element for each of its rows.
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
