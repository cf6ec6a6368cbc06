find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl freetype2 stb zlib openal sndfile libcrypto libzip pugixml)
# Compiled against, but loaded only by the first web request, so that a game that stays offline does without it.
pkg_check_modules(curl REQUIRED libcurl)
# The developer windows.
pkg_check_modules(imgui REQUIRED IMPORTED_TARGET imgui)

# Every source is compiled with the same options, which is what lets them share one precompiled header.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(libraries INTERFACE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
target_include_directories(libraries SYSTEM INTERFACE ${curl_INCLUDE_DIRS})
target_link_libraries(libraries INTERFACE ${CMAKE_DL_LIBS}
    PkgConfig::system PkgConfig::imgui Threads::Threads glm::glm fmt::fmt CLI11::CLI11 nlohmann_json::nlohmann_json)
