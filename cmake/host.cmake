# The renderer and the sound output, and the program of the host that is being built.
file(GLOB host_sources CONFIGURE_DEPENDS src/host/*.cpp)
add_layer(host FOLDERS src/host/graphics src/host/sound LINKS platform)
target_sources(host PRIVATE ${host_sources})

find_package(PkgConfig REQUIRED)
pkg_check_modules(HOST_LIBRARIES REQUIRED IMPORTED_TARGET glesv2 egl openal stb)
target_sources(host PRIVATE src/host/offscreen/offscreen.cpp)
target_link_libraries(host PUBLIC PkgConfig::HOST_LIBRARIES)
