# Bakes the text sources of assets/ into the build folder. Each file is redone only when its source changed.
set(ASSET_SOURCES ${CMAKE_SOURCE_DIR}/assets)
set(BAKED_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(baked_files)

# Sets `result` to the asset sources that match the pattern, relative to assets/.
function(find_assets result pattern)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/${pattern})
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Makes one baked file; the rest of the arguments are those of add_custom_command.
function(bake_file output)
    get_filename_component(folder ${BAKED_ASSETS}/${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${BAKED_ASSETS}/${output} ${ARGN} COMMENT "Baking ${output}" VERBATIM)
    set(baked_files ${baked_files} ${BAKED_ASSETS}/${output} PARENT_SCOPE)
endfunction()

find_assets(data_files *.json)
foreach(file ${data_files})
    bake_file(${file} DEPENDS ${ASSET_SOURCES}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${ASSET_SOURCES}/${file} ${BAKED_ASSETS}/${file})
endforeach()

add_custom_target(bake ALL DEPENDS ${baked_files})

# A file whose source is gone would still be found by the game.
file(GLOB_RECURSE leftovers ${BAKED_ASSETS}/*)
list(REMOVE_ITEM leftovers ${baked_files})
if(leftovers)
    file(REMOVE ${leftovers})
endif()
