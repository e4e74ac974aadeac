# Assembles the application folder and the server's folder from content/ and art/.
# Every file has a rule of its own, so a change rebuilds only what is made from it.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(IMAGE_MAGICK NAMES magick convert REQUIRED)
find_program(SOX sox REQUIRED)

set(ART ${PROJECT_SOURCE_DIR}/art)
set(CONTENT ${PROJECT_SOURCE_DIR}/content)
set(SHARED_SHAPES ${ART}/backgrounds/lib/shapes.svg ${ART}/backgrounds/bg_night.svg)

# content_file(<output> <arguments of add_custom_command>...) adds one file to the target `content`.
function(content_file output)
    cmake_path(GET output PARENT_PATH folder)
    cmake_path(RELATIVE_PATH output BASE_DIRECTORY ${PROJECT_BINARY_DIR} OUTPUT_VARIABLE shown)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        ${ARGN}
        COMMENT "Making ${shown}" VERBATIM)
    set_property(DIRECTORY APPEND PROPERTY CONTENT_FILES ${output})
endfunction()

function(content_copy source output)
    content_file(${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source})
endfunction()

# content_copy_all(<folder> <pattern> <output folder>) copies the matching files, keeping their subfolders.
function(content_copy_all folder pattern output_folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/${pattern})
    foreach(file IN LISTS files)
        content_copy(${folder}/${file} ${output_folder}/${file})
    endforeach()
endfunction()

# content_names(<variable> <folder> <extension>) lists the names of a folder's files of one kind.
function(content_names variable folder extension)
    file(GLOB names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.${extension})
    list(TRANSFORM names REPLACE "\\.${extension}$" "")
    set(${variable} ${names} PARENT_SCOPE)
endfunction()

# content_render(<svg> <output> ZOOM <factor> | SIZE <width>x<height> [DEPENDS included files...])
# With SIZE the drawing is scaled to that width and cropped about its middle to that height.
function(content_render svg output)
    cmake_parse_arguments(ARG "" "ZOOM;SIZE" "DEPENDS" ${ARGN})
    if(ARG_ZOOM)
        set(scale --zoom ${ARG_ZOOM})
    else()
        string(REGEX MATCH "^[0-9]+" width ${ARG_SIZE})
        set(scale --width ${width} --keep-aspect-ratio)
        set(finish -background none -gravity center -extent ${ARG_SIZE})
    endif()
    if(output MATCHES "\\.jpg$")
        # Halved chroma would fringe the hard edges of flat colours.
        list(APPEND finish -quality 90 -sampling-factor 1x1)
    endif()
    if(finish)
        set(write | ${IMAGE_MAGICK} png:- ${finish} -strip ${output})
    else()
        set(write --output ${output})
    endif()
    content_file(${output} COMMAND ${RSVG_CONVERT} ${scale} ${svg} ${write} DEPENDS ${svg} ${ARG_DEPENDS})
endfunction()

# content_pictures(<group> <extension> SIZES <sd> <md> <hd> [FROM <source group>] [SHIPPED])
# The two smaller sizes of a SHIPPED group also lie in the app, which is then whole without a network.
function(content_pictures group extension)
    cmake_parse_arguments(ARG "SHIPPED" "FROM" "SIZES" ${ARGN})
    if(NOT ARG_FROM)
        set(ARG_FROM ${group})
    endif()
    set(size_names sd md hd)
    content_names(names ${ART}/pictures/${ARG_FROM} svg)
    foreach(name IN LISTS names)
        foreach(size_name size IN ZIP_LISTS size_names ARG_SIZES)
            set(file files/${group}/${size_name}/${name}.${extension})
            content_render(${ART}/pictures/${ARG_FROM}/${name}.svg ${ZOK_SERVER_FOLDER}/${file} SIZE ${size})
            if(ARG_SHIPPED AND NOT size_name STREQUAL "hd")
                content_copy(${ZOK_SERVER_FOLDER}/${file} ${ZOK_APP_FOLDER}/data/images/${file})
            endif()
        endforeach()
    endforeach()
endfunction()

# content_assets(<size folder> <texture zoom> <background zoom>) makes one size of the app's own pictures.
function(content_assets size texture_zoom background_zoom)
    set(textures ${ZOK_APP_FOLDER}/assets/textures/${size})
    content_copy_all(${ART}/textures *.font ${textures})
    content_names(names ${ART}/textures svg)
    foreach(name IN LISTS names)
        content_render(${ART}/textures/${name}.svg ${textures}/${name}.png ZOOM ${texture_zoom})
    endforeach()

    content_names(names ${ART}/backgrounds svg)
    foreach(name IN LISTS names)
        set(file ${name}.jpg)
        if(name STREQUAL "bg_time")
            set(file ${name}.png)
        endif()
        content_render(${ART}/backgrounds/${name}.svg ${ZOK_APP_FOLDER}/assets/bgImages/${size}/${file}
            ZOOM ${background_zoom} DEPENDS ${SHARED_SHAPES})
    endforeach()
endfunction()

# A launch picture is the first background, cropped as the app crops it, so the hand-over cannot be seen.
function(content_launch name size)
    content_render(${ART}/backgrounds/bg_rys.svg ${ZOK_APP_FOLDER}/${name}.png SIZE ${size} DEPENDS ${SHARED_SHAPES})
endfunction()

# content_fonts(<Debian package> <its font folder> <files>...) copies fonts and their licence into the app.
function(content_fonts package folder)
    foreach(font IN LISTS ARGN)
        find_file(FONT_${font} ${font} PATHS /usr/share/fonts/${folder} NO_CMAKE_FIND_ROOT_PATH)
        if(NOT FONT_${font})
            message(FATAL_ERROR "The font ${font} is missing: install the package ${package}.")
        endif()
        content_copy(${FONT_${font}} ${ZOK_APP_FOLDER}/assets/fonts/${font})
    endforeach()
    find_file(LICENCE_${package} copyright PATHS /usr/share/doc/${package} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT LICENCE_${package})
        message(FATAL_ERROR "The licence of the fonts is missing: reinstall the package ${package}.")
    endif()
    content_copy(${LICENCE_${package}} ${ZOK_APP_FOLDER}/assets/fonts/${package}.licence.txt)
endfunction()

function(content_ringtones)
    file(GLOB shared CONFIGURE_DEPENDS ${ART}/sounds/lib/*)
    content_names(names ${ART}/sounds sh)
    foreach(name IN LISTS names)
        set(recipe ${ART}/sounds/${name}.sh)
        set(sound ${ZOK_SERVER_FOLDER}/files/ringtones/${name}.mp3)
        content_file(${sound} COMMAND bash ${recipe} ${sound} DEPENDS ${recipe} ${shared})
    endforeach()
endfunction()

# The registries and the language files name the campaign's site by its build setting.
function(content_app)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CONTENT}/app ${CONTENT}/app/*)
    foreach(file IN LISTS files)
        set(source ${CONTENT}/app/${file})
        if(file MATCHES "^xml/")
            configure_file(${source} ${ZOK_GENERATED_FOLDER}/${file} @ONLY)
            set(source ${ZOK_GENERATED_FOLDER}/${file})
        endif()
        content_copy(${source} ${ZOK_APP_FOLDER}/${file})
    endforeach()
endfunction()

# The server offers the app's listing and every module that the app ships, and some modules of its own.
function(content_server)
    content_copy_all(${CONTENT}/server * ${ZOK_SERVER_FOLDER})
    content_names(names ${CONTENT}/app/data/xml xml)
    foreach(name IN LISTS names)
        set(file modules/${name}.xml)
        if(name STREQUAL "version")
            set(file ${name}.xml)
        endif()
        content_copy(${CONTENT}/app/data/xml/${name}.xml ${ZOK_SERVER_FOLDER}/${file})
    endforeach()
endfunction()

# Makes the target, and deletes what earlier builds made from sources that are gone.
function(content_target)
    get_directory_property(wanted CONTENT_FILES)
    add_custom_target(content ALL DEPENDS ${wanted})
    file(GLOB_RECURSE stale ${ZOK_APP_FOLDER}/* ${ZOK_SERVER_FOLDER}/*)
    list(REMOVE_ITEM stale ${wanted})
    if(stale)
        file(REMOVE ${stale})
    endif()
endfunction()

content_app()
content_server()
content_ringtones()

content_fonts(fonts-yanone-kaffeesatz opentype/yanone-kaffeesatz YanoneKaffeesatz-Regular.otf)
content_fonts(fonts-liberation2 truetype/liberation2 LiberationSans-Regular.ttf)
# The display face has only old-style figures, which dance up and down in a counter.
content_fonts(fonts-roboto-unhinted truetype/roboto/unhinted RobotoCondensed-Regular.ttf)

content_assets(sd 0.5 0.75)
content_assets(md 1 1.5)

content_launch(Default 320x480)
content_launch(Default@2x 640x960)
content_launch(Default-568h@2x 640x1136)
content_launch(Default-Portrait 768x1024)
content_launch(Default-Portrait@2x 1536x2048)
content_launch(Default-Landscape 1024x768)
content_launch(Default-Landscape@2x 2048x1536)

content_render(${ART}/screens/map.svg ${ZOK_APP_FOLDER}/assets/screens/map.png
    ZOOM 1.5 DEPENDS ${ART}/screens/map_thumb.svg)
content_render(${ART}/screens/map_thumb.svg ${ZOK_APP_FOLDER}/assets/screens/map_thumb.png ZOOM 0.5)
content_render(${ART}/share.svg ${ZOK_SERVER_FOLDER}/files/share/fb_logo.jpg
    ZOOM 1 DEPENDS ${ART}/textures/logo.svg ${SHARED_SHAPES})

content_pictures(fruits png SIZES 800x448 1000x560 1500x840 SHIPPED)
content_pictures(fishes png SIZES 800x384 1000x480 1500x720 SHIPPED)
content_pictures(cert png SIZES 400x400 600x600 900x900 SHIPPED)
content_pictures(news jpg SIZES 500x360 1000x720 1500x1080)
content_pictures(challenges png SIZES 320x190 640x380 1280x760)
content_pictures(wallpapers jpg SIZES 480x852 960x1704 1440x2556 SHIPPED)
content_pictures(thumbs jpg SIZES 220x220 480x480 660x660 FROM wallpapers SHIPPED)

content_target()
