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

set(site_files)
foreach(file index.html page.css page.js manifest.webmanifest)
    configure_file(${web}/page/${file} ${file} COPYONLY)
    list(APPEND site_files ${file})
endforeach()

# The icons of the installed game. They are not among the game's own pictures, which would carry them in its data.
set(icon ${ASSET_SOURCES}/pictures/icon.svg)
foreach(size 192 512)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon-${size}.png DEPENDS ${icon} ${PICTURE_KIT}
        COMMAND ${PICTURE_BAKER} ${icon} --width ${size} --height ${size} --output ${CMAKE_BINARY_DIR}/icon-${size}.png
        COMMENT "Baking icon-${size}.png" VERBATIM)
    list(APPEND site_files icon-${size}.png)
endforeach()

# The worker that keeps the site offline names every other file of it, with what each holds.
set(worker ${CMAKE_BINARY_DIR}/service-worker.js)
set(script ${CMAKE_SOURCE_DIR}/cmake/service_worker.cmake)
list(TRANSFORM site_files PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE site_paths)
# The link writes all three, but only the first is known to the build as its output.
set(linked lanternfall.js lanternfall.wasm lanternfall.data)
add_custom_command(OUTPUT ${worker}
    COMMAND ${CMAKE_COMMAND} "-DFILES=${linked};${site_files}" -DSITE=${CMAKE_BINARY_DIR}
        -DTEMPLATE=${web}/page/service-worker.js -DOUTPUT=${worker} -P ${script}
    DEPENDS lanternfall ${site_paths} ${web}/page/service-worker.js ${script}
    COMMENT "Writing the service worker" VERBATIM)
add_custom_target(site ALL DEPENDS ${worker})
