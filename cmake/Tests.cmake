# The test programs. They are defined in the top directory, among the modules, so that the build starts the largest batches
# of both first: Ninja starts the steps that are ready in the order of their definition, and a directory's steps follow
# those of the directory above it.
include(GoogleTest)

set(tests_folder ${PROJECT_SOURCE_DIR}/tests)

# What every target of the tests is compiled and linked with. Tests are compiled far more often than they are waited for.
function(use_test_settings target)
    target_compile_options(${target} PRIVATE -O0)
    target_include_directories(${target} PRIVATE ${tests_folder} ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${target} PRIVATE GTest::gmock)
endfunction()

add_precompiled_header(precompiled_for_tests <gmock/gmock.h> <gtest/gtest.h>)
use_test_settings(precompiled_for_tests)

# The whole game's tests need every module, the baker's only the engine.
set(game_top_module app)
set(bake_top_module engine)
# The modules whose tests are few share one program. A program's batch reads and compiles the headers that its tests
# share once, which for a few short tests costs more than the tests themselves: apart, these took half again as long.
set(shared_folders config content data save localisation services scenes rooms level tutorials)
set(test_programs module_tests)
set(folders_of_module_tests ${shared_folders})
foreach(folder IN LISTS modules ITEMS game bake)
    if(NOT folder IN_LIST shared_folders AND IS_DIRECTORY ${tests_folder}/${folder})
        list(APPEND test_programs ${folder}_tests)
        set(folders_of_${folder}_tests ${folder})
    endif()
endforeach()

# test_sources(OUT PROGRAM): the sources of a test program's folders.
function(test_sources out program)
    set(sources "")
    foreach(folder IN LISTS folders_of_${program})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${tests_folder}/${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    list(REMOVE_ITEM sources ${tests_folder}/game/GameTest.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# add_test_program(PROGRAM): a program of the tests in its folders, linked with the highest module that they need and
# those below it. Its tests are labelled with its folder, or with the program's name if it has several.
function(add_test_program name)
    test_sources(sources ${name})
    if(NOT sources)
        return()
    endif()
    set(tops "")
    foreach(folder IN LISTS folders_of_${name})
        if(DEFINED ${folder}_top_module)
            list(APPEND tops ${${folder}_top_module})
        else()
            list(APPEND tops ${folder})
        endif()
    endforeach()
    foreach(module IN LISTS modules)
        if(module IN_LIST tops)
            set(top_module ${module})
        endif()
    endforeach()
    add_program(${name} UP_TO ${top_module} HEADER precompiled_for_tests SOURCES ${sources})
    use_test_settings(${name})
    modules_up_to(below ${top_module})
    foreach(module IN LISTS below)
        file(GLOB fixtures ${tests_folder}/support/${module}/*.cpp)
        if(fixtures)
            target_link_libraries(${name} PRIVATE ${module}_support)
        endif()
    endforeach()
    target_link_libraries(${name} PRIVATE test_support GTest::gtest_main)
    wait_for(${name} DATA data)
    list(LENGTH folders_of_${name} folders)
    if(folders EQUAL 1)
        set(label ${folders_of_${name}})
    else()
        set(label ${name})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/tests PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()
