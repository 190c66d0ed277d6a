# Effects from their recipes and music from its scores, each to sounds/<name>.ogg.

find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_file(QUILLO_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

file(GLOB sound_sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} sounds/*.sound scores/*.score)
foreach(file ${sound_sources})
    cmake_path(GET file STEM name)
    set(output ${QUILLO_ASSETS_DIR}/sounds/${name}.ogg)
    set(instruments "")
    if(file MATCHES "\\.score$")
        set(instruments ${QUILLO_SOUNDFONT})
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLO_ASSETS_DIR}/sounds
        COMMAND quillo-bake-sound ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${output} ${instruments}
        DEPENDS ${file} quillo-bake-sound COMMENT "Baking ${file}")
    list(APPEND baked ${output})
endforeach()
