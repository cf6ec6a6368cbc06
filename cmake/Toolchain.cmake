set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# One seed must give one game on every processor.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these falsely inside the standard library's strings and vectors.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                        -Wno-array-bounds)
    add_compile_options(-fpch-preprocess)
    # In a unity source every file but the first looks like a header to this warning, which then takes the
    # coroutine frames of file-local types for a fault.
    add_compile_options(-Wno-subobject-linkage)
    # A batch fits in memory: collecting its garbage less often saves time and changes no code.
    add_compile_options(--param=ggc-min-expand=400 --param=ggc-min-heapsize=1048576)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are hashed relative to the checkout, so that several checkouts share their objects. A header changed while
    # a source that reads it compiles must keep that object out of the cache, so the headers' times are checked.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Each function and datum in a section of its own, so that linking leaves out what nothing reaches: the code that the
# game maps and touches shrinks by most of a megabyte.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)

# The code that a playthrough runs is laid out first, in the order of the list that tools/text_order/make_list writes,
# and the rest after it: the kernel maps a program's pages in groups around each one touched, so scattered code that
# runs now and then would bring most of the program into memory. A function that the list does not name goes after
# those that it does, and a name that no longer exists is passed over.
set(hot_functions ${PROJECT_SOURCE_DIR}/tools/text_order/hot_functions.txt)
find_program(LLD ld.lld)
if(LLD)
    add_link_options(-fuse-ld=lld LINKER:--symbol-ordering-file=${hot_functions} LINKER:--no-warn-symbol-ordering)
endif()
add_link_options(LINKER:--as-needed)
