# The icon atlas and the font.

# An icon is drawn on 128 by 128 units; a larger drawing gives a larger sprite.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE icons CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} icons/*.svg)
foreach(icon ${icons})
    cmake_path(REPLACE_EXTENSION icon png OUTPUT_VARIABLE picture)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --zoom 1.25 --output ${picture} ${CMAKE_CURRENT_SOURCE_DIR}/${icon}
        DEPENDS ${icon} COMMENT "Rendering ${icon}")
    list(APPEND icon_pictures ${picture})
endforeach()

set(atlas ${QUILLO_ASSETS_DIR}/icons/atlas.png ${QUILLO_ASSETS_DIR}/icons/atlas.json)
add_custom_command(OUTPUT ${atlas}
    COMMAND quillo-bake-icons ${atlas} ${icon_pictures}
    DEPENDS quillo-bake-icons ${icon_pictures} COMMENT "Packing the icons")
list(APPEND baked ${atlas})

function(copy_font_file source name)
    add_custom_command(OUTPUT ${QUILLO_ASSETS_DIR}/fonts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${QUILLO_ASSETS_DIR}/fonts/${name}
        DEPENDS ${source} COMMENT "Copying fonts/${name}")
    set(baked ${baked} ${QUILLO_ASSETS_DIR}/fonts/${name} PARENT_SCOPE)
endfunction()

foreach(weight Black ExtraBold)
    find_file(FONT_${weight} LeagueSpartan-${weight}.otf PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
        PATH_SUFFIXES share/fonts/opentype/league-spartan REQUIRED)
    copy_font_file(${FONT_${weight}} LeagueSpartan-${weight}.otf)
endforeach()
find_file(FONT_LICENCE copyright PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
    PATH_SUFFIXES share/doc/fonts-league-spartan NO_DEFAULT_PATH REQUIRED)
copy_font_file(${FONT_LICENCE} LICENCE.txt)
