# Only other people's headers are precompiled, so that no edit of ours rebuilds them.
set(common_headers
    <algorithm> <array> <bit> <charconv> <chrono> <cmath> <coroutine> <cstring> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE libraries)
    target_precompile_headers(${name} PRIVATE ${common_headers} ${ARGN})
endfunction()

add_precompiled_header(precompiled)

# A using-directive at file scope would reach the sources compiled after it in the same batch, so such a source is
# compiled on its own.
function(keep_directives_to_themselves target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
        if(source MATCHES "\\.cpp$")
            file(STRINGS ${source} directives REGEX "^using (namespace|enum) ")
            if(directives)
                set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
            endif()
        endif()
    endforeach()
endfunction()

# An object library, so that classes which only register themselves survive linking.
function(add_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name}_module OBJECT ${sources})
        target_link_libraries(${name}_module PUBLIC libraries)
        target_precompile_headers(${name}_module REUSE_FROM precompiled)
        keep_directives_to_themselves(${name}_module)
    endif()
endfunction()

# add_program(NAME UP_TO module [HEADER precompiled] SOURCES ...): a program with that module and all below it.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UP_TO;HEADER" "SOURCES")
    if(NOT arg_HEADER)
        set(arg_HEADER precompiled)
    endif()
    add_executable(${name} ${arg_SOURCES})
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADER})
    keep_directives_to_themselves(${name})
    foreach(module IN LISTS modules)
        if(TARGET ${module}_module)
            target_link_libraries(${name} PRIVATE ${module}_module)
        endif()
        if(module STREQUAL arg_UP_TO)
            break()
        endif()
    endforeach()
endfunction()
