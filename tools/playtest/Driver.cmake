# The driver is shared with tests/game. An object library, since commands only register themselves. It is defined in the
# top directory, in one order with the modules and the test programs, so that its batch starts among theirs.
function(add_playtest_driver)
    set(folder ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/(main|CommandLine)\\.cpp$")
    add_library(playtest_driver OBJECT ${sources} ${folder}/../bake/LevelRow.cpp)
    target_include_directories(playtest_driver PUBLIC ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(playtest_driver PUBLIC libraries)
    target_precompile_headers(playtest_driver REUSE_FROM precompiled)
    compile_in_batches(playtest_driver)
    # The bot's choosing of swaps is the most of the driver's own work in play, and takes no more instructions at -O1.
    optimise_lightly(playtest_driver)
endfunction()
