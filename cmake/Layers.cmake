# zot_set_warnings(TARGET): the project's warnings, as errors.
function(zot_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual
        -Werror
        # GCC 12 sees overlapping copies in "text" + std::string (its bug 105329).
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
endfunction()

# zot_add_layer(PREFIX [SOURCES file...] [PUBLIC target...] [PRIVATE target...])
#
# Makes the present folder a static library, named like PREFIX with "-" for "/". Its headers are
# included as "PREFIX/name.h", and only by the targets that link it: an include that runs upward or
# sideways does not compile.
function(zot_add_layer prefix)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;PUBLIC;PRIVATE")
    string(REPLACE "/" "-" target ${prefix})

    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${prefix} SYMBOLIC)

    if(layer_SOURCES)
        add_library(${target} STATIC ${layer_SOURCES})
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC ${layer_PUBLIC} PRIVATE ${layer_PRIVATE})
        zot_set_warnings(${target})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${layer_PUBLIC})
    endif()
endfunction()
