# The game as a static site: index.html and the files beside it that it names.

# The preset puts this folder on the include path. The system's own would bring the wrong C library with it.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/include)
foreach(library glm nlohmann stb)
    file(CREATE_LINK /usr/include/${library} ${CMAKE_BINARY_DIR}/include/${library} SYMBOLIC)
endforeach()

set(web ${CMAKE_SOURCE_DIR}/src/host/web)
find_sources(web_sources src/host/web)
add_executable(lanternfall ${web_sources})
target_link_libraries(lanternfall PRIVATE content host openal)
target_link_options(lanternfall PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
    -sMODULARIZE=1 -sEXPORT_NAME=createLanternfall -sEXPORTED_RUNTIME_METHODS=ccall
    "SHELL:--js-library ${web}/browser.js" "SHELL:--preload-file ${BAKED_ASSETS}@/assets")
add_dependencies(lanternfall bake)
set_target_properties(lanternfall PROPERTIES
    LINK_DEPENDS "${web}/browser.js;${baked_files}"
    # The optimiser looks for acorn, which Debian keeps among its own Node modules.
    CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")

foreach(file index.html page.css page.js)
    configure_file(${web}/page/${file} ${file} COPYONLY)
endforeach()
add_custom_command(TARGET lanternfall POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${BAKED_ASSETS}/pictures/icon.png ${CMAKE_BINARY_DIR}/icon.png)
