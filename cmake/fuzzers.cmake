# Each file of fuzz/ is one libFuzzer program, and fuzz/support/ is what they share.
add_layer(fuzz_support FOLDERS fuzz/support LINKS content)
target_include_directories(fuzz_support PUBLIC fuzz)

# The host's readers of pictures, sounds and fonts, and the decoders that they call. These are compiled here
# rather than taken from the system, so that the fuzzers see inside the decoders too.
add_library(file_readers STATIC src/host/graphics/image.cpp src/host/graphics/typeface.cpp
    src/host/graphics/font_check.cpp src/host/sound/ogg_reader.cpp src/host/sound/vorbis_headers.cpp src/host/web/stb.cpp)
target_include_directories(file_readers PUBLIC src)
target_link_libraries(file_readers PUBLIC platform)
target_compile_options(file_readers PRIVATE -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/cmake/fuzz_coverage_ignore.txt)

file(GLOB fuzzers CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(source ${fuzzers})
    get_filename_component(name ${source} NAME_WE)
    add_executable(fuzz-${name} ${source})
    target_link_libraries(fuzz-${name} PRIVATE fuzz_support file_readers -fsanitize=fuzzer)
    add_dependencies(fuzz-${name} bake)
endforeach()
