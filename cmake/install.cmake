# `cmake --install` lays out a game that runs from its prefix: the program in bin/, which finds its assets in
# share/quillo/, with a desktop entry, an icon and the notices of what others made.

include(GNUInstallDirs)

# The installed game carries no debugging information, which would more than double its size.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)" COMPONENT game)
install(TARGETS quillo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)

# The build's asset folder also holds what the bakers worked from: the icons' single pictures and CMake's own files.
install(DIRECTORY ${QUILLO_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quillo COMPONENT game
    PATTERN CMakeFiles EXCLUDE
    PATTERN *.cmake EXCLUDE
    REGEX "/icons/[^/.]+$" EXCLUDE)

set(logo ${PROJECT_SOURCE_DIR}/assets/icons/interface/logo.svg)
set(icon ${PROJECT_BINARY_DIR}/packaging/quillo.png)
set(icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
add_custom_command(OUTPUT ${icon}
    COMMAND ${RSVG_CONVERT} --width 256 --height 256 --output ${icon} ${logo}
    DEPENDS ${logo} COMMENT "Rendering the program's icon")
add_custom_target(quillo_icon ALL DEPENDS ${icon})
install(FILES ${icon} DESTINATION ${icons}/256x256/apps COMPONENT game)
install(FILES ${logo} RENAME quillo.svg DESTINATION ${icons}/scalable/apps COMPONENT game)

# The entry names the program and the icon by their full installed paths, so that it works in any prefix, whether or
# not that prefix is on the search paths.
install(CODE "
    set(QUILLO_INSTALLED_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillo\")
    set(QUILLO_INSTALLED_ICON \"\${CMAKE_INSTALL_PREFIX}/${icons}/256x256/apps/quillo.png\")
    configure_file(${PROJECT_SOURCE_DIR}/packaging/quillo.desktop.in
        ${PROJECT_BINARY_DIR}/packaging/quillo.desktop @ONLY)
    " COMPONENT game)
install(FILES ${PROJECT_BINARY_DIR}/packaging/quillo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
    COMPONENT game)

install(FILES packaging/NOTICES.txt packaging/LGPL-2.txt DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillo
    COMPONENT game)
