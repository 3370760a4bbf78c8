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

# Fonts, cut down to the characters that the game shows.
find_program(PYFTSUBSET pyftsubset REQUIRED)
# Not every Python on the path has the font library; the one that runs its tool does.
file(STRINGS ${PYFTSUBSET} bake_python LIMIT_COUNT 1)
string(REGEX REPLACE "^#! *" "" bake_python "${bake_python}")
separate_arguments(bake_python)

function(bake_font name source)
    find_file(FONT_${name} ${source} PATHS /usr/share/fonts/truetype PATH_SUFFIXES vollkorn wqy
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    bake_file(fonts/${name}.ttf DEPENDS ${FONT_${name}}
        COMMAND ${PYFTSUBSET} ${FONT_${name}} --output-file=${BAKED_ASSETS}/fonts/${name}.ttf --no-hinting
            --name-IDs=0,1,2,4,13,14,16,17 ${ARGN})
    set(baked_files ${baked_files} PARENT_SCOPE)
endfunction()

function(bake_latin_font name source)
    set(script ${CMAKE_SOURCE_DIR}/cmake/lining_figures.py)
    bake_font(${name} ${source} --unicodes=20-7e,a0-ff,2013,2014,2018,2019,201c,201d,2022,2026
        --layout-features=kern,lnum
        COMMAND ${bake_python} ${script} ${BAKED_ASSETS}/fonts/${name}.ttf DEPENDS ${script})
    set(baked_files ${baked_files} PARENT_SCOPE)
endfunction()

bake_latin_font(text Vollkorn-Medium.ttf)
bake_latin_font(title Vollkorn-ExtraBold.ttf)
bake_font(chinese wqy-microhei.ttc --font-number=0 --text-file=${ASSET_SOURCES}/fonts/chinese.txt
    --drop-tables+=FFTM DEPENDS ${ASSET_SOURCES}/fonts/chinese.txt)

# Pictures. They are lettered with the baked fonts alone, so they come out the same on every machine.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/fonts.conf CONTENT
    "<fontconfig><dir>${BAKED_ASSETS}/fonts</dir><cachedir>${CMAKE_BINARY_DIR}/font-cache</cachedir></fontconfig>")
# What a picture is baked with, and what all pictures depend on besides their own source.
set(PICTURE_BAKER ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${CMAKE_BINARY_DIR}/fonts.conf ${RSVG_CONVERT})
set(PICTURE_KIT ${ASSET_SOURCES}/pictures/_kit.svg ${BAKED_ASSETS}/fonts/text.ttf ${BAKED_ASSETS}/fonts/title.ttf)
find_assets(pictures pictures/*.svg)
list(FILTER pictures EXCLUDE REGEX "/_")
foreach(file ${pictures})
    string(REGEX REPLACE "svg$" "png" picture ${file})
    bake_file(${picture} DEPENDS ${ASSET_SOURCES}/${file} ${PICTURE_KIT}
        COMMAND ${PICTURE_BAKER} ${ASSET_SOURCES}/${file} --output ${BAKED_ASSETS}/${picture})
endforeach()

# Sounds. Each function sound_<name> of a file of recipes is one sound.
foreach(tool sox oggenc abc2midi fluidsynth)
    find_program(AUDIO_TOOL_${tool} ${tool} REQUIRED)
endforeach()
set(script ${CMAKE_SOURCE_DIR}/cmake/bake_sound.sh)
find_assets(recipe_files sounds/*.sh)
list(TRANSFORM recipe_files PREPEND ${ASSET_SOURCES}/)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipe_files})
foreach(recipes ${recipe_files})
    file(READ ${recipes} text)
    string(REGEX MATCHALL "\nsound_[a-z0-9_]+" names "${text}")
    list(TRANSFORM names REPLACE "\nsound_" "")
    foreach(name ${names})
        bake_file(sounds/${name}.ogg DEPENDS ${recipes} ${ASSET_SOURCES}/sounds/_kit.sh ${script}
            COMMAND bash ${script} ${recipes} ${name} ${BAKED_ASSETS}/sounds/${name}.ogg)
    endforeach()
endforeach()

# Music.
find_file(SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(script ${CMAKE_SOURCE_DIR}/cmake/bake_music.py)
find_assets(scores music/*.abc)
foreach(file ${scores})
    string(REGEX REPLACE "abc$" "ogg" piece ${file})
    bake_file(${piece} DEPENDS ${ASSET_SOURCES}/${file} ${script}
        COMMAND ${bake_python} ${script} ${ASSET_SOURCES}/${file} ${SOUNDFONT} ${BAKED_ASSETS}/${piece})
endforeach()

add_custom_target(bake ALL DEPENDS ${baked_files})

# A file whose source is gone would still be found by the game.
file(GLOB_RECURSE leftovers ${BAKED_ASSETS}/*)
list(REMOVE_ITEM leftovers ${baked_files})
if(leftovers)
    file(REMOVE ${leftovers})
endif()
