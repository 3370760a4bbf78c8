# Each file of fuzz/ is one libFuzzer program.
file(GLOB fuzzers CONFIGURE_DEPENDS fuzz/*.cpp)
foreach(source ${fuzzers})
    get_filename_component(name ${source} NAME_WE)
    add_executable(fuzz-${name} ${source})
    target_link_libraries(fuzz-${name} PRIVATE content -fsanitize=fuzzer)
    add_dependencies(fuzz-${name} bake)
endforeach()
