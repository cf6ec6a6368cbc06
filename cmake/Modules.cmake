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

# Compiles a target's sources in batches, each batch one translation unit, so that the headers they share are read and
# their inline code compiled once a batch. The sources that reach the maths header and those that do not are each shared
# out evenly over as few batches as hold at most `batch_size` each. A batch includes its sources by their paths in the checkout, so that the compiler cache knows it
# again in another checkout. A source marked SKIP_UNITY_BUILD_INCLUSION is compiled on its own.
#
# A using-directive at file scope reaches every source after it in its batch. So sources that have one go last, after
# the sources that have none, and only beside sources with the very same directives: those would have them anyway.
set(batch_size 96)
# The features are many short sources that share most of their headers: in two batches rather than three, they take
# less compiler time, and each batch about as long as the board's one.
set(batch_size_of_features_module 104)

# A batch takes up to 1.7 GB to compile, and up to 3 GB under the sanitizers, so that one for each core of a machine
# with many cores runs it out of memory. No more batches compile at once than its memory holds, with 2 GB to spare for
# the rest of the build, which goes on beside them.
cmake_host_system_information(RESULT memory QUERY TOTAL_PHYSICAL_MEMORY)
if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize")
    set(memory_of_a_batch 3000)
else()
    set(memory_of_a_batch 1800)
endif()
math(EXPR batches_at_once "(${memory} - 2048) / ${memory_of_a_batch}")
if(batches_at_once LESS 1)
    set(batches_at_once 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS batches=${batches_at_once})

function(write_batch target number members)
    set(content "")
    foreach(member IN LISTS members)
        cmake_path(RELATIVE_PATH member BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path)
        string(APPEND content "#include \"${path}\"\n")
    endforeach()
    set(batch ${PROJECT_BINARY_DIR}/batches/${target}_${number}.cpp)
    file(CONFIGURE OUTPUT ${batch} CONTENT "${content}")
    set_source_files_properties(${members} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE ${batch})
    set_source_files_properties(${batch} TARGET_DIRECTORY ${target} PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR})
endfunction()

# reaches_header(OUT FILE): whether FILE includes `widely_included_header`, itself or through our headers. An include is
# looked for beside the file, then from src/, tests/ and tools/. The answers are kept for the rest of the configuration.
set(widely_included_header ${PROJECT_SOURCE_DIR}/src/engine/base/Math.h)

function(reaches_header out file)
    get_property(known GLOBAL PROPERTY reaches:${file} SET)
    if(known)
        get_property(answer GLOBAL PROPERTY reaches:${file})
        set(${out} ${answer} PARENT_SCOPE)
        return()
    endif()
    # A header that includes itself through others answers no while it is being read.
    set_property(GLOBAL PROPERTY reaches:${file} 0)
    set(answer 0)
    if(file STREQUAL widely_included_header)
        set(answer 1)
    else()
        cmake_path(GET file PARENT_PATH here)
        file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*" "\\1" name "${line}")
            foreach(base IN ITEMS ${here} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tools)
                cmake_path(ABSOLUTE_PATH name BASE_DIRECTORY ${base} NORMALIZE OUTPUT_VARIABLE included)
                if(EXISTS ${included} AND NOT IS_DIRECTORY ${included})
                    reaches_header(answer ${included})
                    break()
                endif()
            endforeach()
            if(answer)
                break()
            endif()
        endforeach()
    endif()
    set_property(GLOBAL PROPERTY reaches:${file} ${answer})
    set(${out} ${answer} PARENT_SCOPE)
endfunction()

# Shares sources out over batches, numbered on from `number`, and gives the next free number.
function(write_batches target number_variable plain groups)
    set(number ${${number_variable}})
    list(LENGTH plain count)
    math(EXPR batches "(${count} + ${batch_size} - 1) / ${batch_size}")
    set(index 0)
    set(first 0)
    while(index LESS batches)
        # Shares the remaining sources evenly over the remaining batches.
        math(EXPR length "(${count} - ${first} + ${batches} - ${index} - 1) / (${batches} - ${index})")
        list(SUBLIST plain ${first} ${length} members)
        if(groups)
            list(POP_FRONT groups group)
            list(APPEND members ${group_${group}})
        endif()
        list(LENGTH members size)
        if(size GREATER 1)
            write_batch(${target} ${number} "${members}")
        endif()
        math(EXPR first "${first} + ${length}")
        math(EXPR index "${index} + 1")
        math(EXPR number "${number} + 1")
    endwhile()
    # Groups left over are batches of their own; a source alone needs none.
    foreach(group IN LISTS groups)
        list(LENGTH group_${group} size)
        if(size GREATER 1)
            write_batch(${target} ${number} "${group_${group}}")
            math(EXPR number "${number} + 1")
        endif()
    endforeach()
    set(${number_variable} ${number} PARENT_SCOPE)
endfunction()

# Nearly every source reaches the maths header, and a change to it recompiles every batch that holds one of them. The
# sources that do not (files, ciphers, texts, the JSON library's one source) are batched apart, so that such a change
# leaves them alone. A source that comes to include it later stays where it is until the build is configured again.
function(compile_in_batches target)
    if(DEFINED batch_size_of_${target})
        set(batch_size ${batch_size_of_${target}})
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(part IN ITEMS reaching apart)
        set(plain_${part} "")
        set(groups_${part} "")
    endforeach()
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE)
        get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
        if(NOT source MATCHES "\\.cpp$" OR skip)
            continue()
        endif()
        reaches_header(reaches ${source})
        if(reaches)
            set(part reaching)
        else()
            set(part apart)
        endif()
        file(STRINGS ${source} directives REGEX "^using (namespace|enum) ")
        if(directives)
            list(SORT directives)
            string(MAKE_C_IDENTIFIER "${part}${directives}" group)
            if(NOT group IN_LIST groups_${part})
                list(APPEND groups_${part} ${group})
                set(group_${group} "")
            endif()
            list(APPEND group_${group} ${source})
        else()
            list(APPEND plain_${part} ${source})
        endif()
    endforeach()

    set(number 0)
    foreach(part IN ITEMS reaching apart)
        write_batches(${target} number "${plain_${part}}" "${groups_${part}}")
    endforeach()
    set_property(TARGET ${target} PROPERTY JOB_POOL_COMPILE batches)
endfunction()

# largest_first(OUT name:folder ...): the names, largest batch first. A batch's compile time follows the size of its
# sources closely, and a change to the maths header recompiles the batches of the sources that reach it, so a name weighs
# the bytes of its folders' sources that reach that header, over the number of batches that they make. Ninja starts the
# steps that are ready in the order that they are defined, so the largest batches go first and the build does not end
# with one of them running alone.
function(largest_first out)
    set(keyed "")
    foreach(entry IN LISTS ARGN)
        string(REPLACE ":" ";" entry ${entry})
        list(POP_FRONT entry name)
        set(count 0)
        set(bytes 0)
        foreach(folder IN LISTS entry)
            file(GLOB_RECURSE sources ${folder}/*.cpp)
            foreach(source IN LISTS sources)
                reaches_header(reaches ${source})
                if(reaches)
                    file(SIZE ${source} size)
                    math(EXPR bytes "${bytes} + ${size}")
                    math(EXPR count "${count} + 1")
                endif()
            endforeach()
        endforeach()
        set(size_of_batch ${batch_size})
        if(DEFINED batch_size_of_${name})
            set(size_of_batch ${batch_size_of_${name}})
        endif()
        math(EXPR batches "(${count} + ${size_of_batch} - 1) / ${size_of_batch}")
        if(batches EQUAL 0)
            set(batches 1)
        endif()
        math(EXPR key "100000000 - ${bytes} / ${batches}")
        list(APPEND keyed "${key}:${name}")
    endforeach()
    list(SORT keyed)
    list(TRANSFORM keyed REPLACE "^[0-9]+:" "")
    set(${out} ${keyed} PARENT_SCOPE)
endfunction()

# Undrawn play spends nearly all its time in the engine's code and the board's (routines, tweens, animation, physics,
# gravity, matching), and a drawn frame in the driver. The other modules compile at -O1 in about two thirds of the time
# that -O2 takes, for a few thousandths more instructions a frame. The engine and the board compile at -O3, which
# inlines their small hot calls (the resting tiles' checks, a track's keys, a rotation's axes) and takes about a tenth
# longer than -O2, for about 2% fewer instructions a frame.
set(lightly_optimised_modules config data save localisation services scenes ui economy rooms tutorials app devtools core
                              content level features)
set(heavily_optimised_modules engine board)

# Compiles a target's sources at -O3 where the build optimises at -O2.
function(optimise_heavily target)
    if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-O2")
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O3>)
    endif()
endfunction()

# Compiles a target's sources at -O1 where the build optimises more.
function(optimise_lightly target)
    if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-O[23]")
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
    endif()
endfunction()

# An object library, so that classes which only register themselves survive linking.
function(add_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name}_module OBJECT ${sources})
        target_link_libraries(${name}_module PUBLIC libraries)
        target_precompile_headers(${name}_module REUSE_FROM precompiled)
        compile_in_batches(${name}_module)
        if(name IN_LIST lightly_optimised_modules)
            optimise_lightly(${name}_module)
        elseif(name IN_LIST heavily_optimised_modules)
            optimise_heavily(${name}_module)
        endif()
    endif()
endfunction()

# modules_up_to(RESULT module): the modules from the lowest up to that one, in their order.
function(modules_up_to result top)
    set(below "")
    foreach(module IN LISTS modules)
        list(APPEND below ${module})
        if(module STREQUAL top)
            break()
        endif()
    endforeach()
    set(${result} ${below} PARENT_SCOPE)
endfunction()

# add_program(NAME UP_TO module [HEADER precompiled] SOURCES ...): a program with that module and all below it.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UP_TO;HEADER" "SOURCES")
    if(NOT arg_HEADER)
        set(arg_HEADER precompiled)
    endif()
    add_executable(${name} ${arg_SOURCES})
    if(LLD)
        set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${hot_functions})
        # Compiled alone in each program: one that took it into a batch would leave it out of the others.
        set(packed ${PROJECT_SOURCE_DIR}/cmake/PackedRelocations.cpp)
        target_sources(${name} PRIVATE ${packed})
        set_source_files_properties(${packed} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON
                                    SKIP_PRECOMPILE_HEADERS ON)
        target_link_options(${name} PRIVATE LINKER:--pack-dyn-relocs=relr)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${arg_HEADER})
    compile_in_batches(${name})
    modules_up_to(below ${arg_UP_TO})
    foreach(module IN LISTS below)
        if(module IN_LIST built_modules)
            target_link_libraries(${name} PRIVATE ${module}_module)
        endif()
    endforeach()
endfunction()

# wait_for(TARGET [PROGRAMS program ...] [DATA baked ...]): has the target's link wait for programs and baked data that
# it needs when it runs. Unlike a target dependency, this does not hold back the compiling of its sources, so that they
# compile beside the modules rather than after every module, the baker and its run.
function(wait_for target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PROGRAMS;DATA")
    foreach(program IN LISTS arg_PROGRAMS)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS $<TARGET_FILE:${program}>)
    endforeach()
    foreach(baked IN LISTS arg_DATA)
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_BINARY_DIR}/${baked}.baked)
    endforeach()
endfunction()
