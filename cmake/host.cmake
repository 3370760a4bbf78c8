# The renderer and the sound output, and the program of the host that is being built.
add_layer(host FOLDERS src/host/graphics src/host/sound LINKS platform)
file(GLOB shared_sources CONFIGURE_DEPENDS src/host/*.cpp)
target_sources(host PRIVATE ${shared_sources})

if(EMSCRIPTEN)
    include(cmake/web.cmake)
    return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET glesv2 egl openal stb)
target_sources(host PRIVATE src/host/offscreen/offscreen.cpp)
target_link_libraries(host PUBLIC PkgConfig::DEVICES)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
find_sources(desktop_sources src/host/desktop)
add_executable(lanternfall ${desktop_sources})
target_link_libraries(lanternfall PRIVATE content host PkgConfig::SDL2)
add_dependencies(lanternfall bake)
