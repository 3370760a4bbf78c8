# The renderer and the sound output, and the program of the host that is being built.
add_library(host INTERFACE)
target_link_libraries(host INTERFACE platform)
