# What `cmake --install` puts under its prefix, and the Debian package CPack makes of it (the target `package`,
# which scripts/package builds with the distribution's flags, and tests). The game finds its assets in
# share/quoits beside the folder it is installed in, so these places are fixed rather than taken from
# GNUInstallDirs.

install(TARGETS quoits RUNTIME DESTINATION bin)
# The tree's test driver takes the game's name when installed: nothing with a generic name stands on a
# player's PATH.
install(PROGRAMS $<TARGET_FILE:playtest> DESTINATION bin RENAME quoits-playtest)
install(DIRECTORY assets/ DESTINATION share/quoits)

set(application_id invalid.quoits.quoits)
install(FILES packaging/quoits.desktop DESTINATION share/applications)
install(FILES packaging/${application_id}.metainfo.xml DESTINATION share/metainfo)

# The icon is the one the game gives its window, drawn in the sizes a menu asks for.
set(icon ${PROJECT_SOURCE_DIR}/assets/art/window_icon.svg)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pictures)
foreach(pixels IN ITEMS 16 22 24 32 48 64 128 256)
  set(picture ${CMAKE_CURRENT_BINARY_DIR}/icons/${pixels}/quoits.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${pixels}
    COMMAND ${RSVG_CONVERT} --width ${pixels} --height ${pixels} --output ${picture} ${icon}
    DEPENDS ${icon}
    VERBATIM)
  list(APPEND icon_pictures ${picture})
  install(FILES ${picture} DESTINATION share/icons/hicolor/${pixels}x${pixels}/apps)
endforeach()
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME quoits.svg)

# Debian wants the changelog and the manual pages compressed, without a time stamp.
set(compressed)
foreach(file IN ITEMS changelog quoits.6 quoits-playtest.6)
  set(archive ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
  add_custom_command(OUTPUT ${archive}
    COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/${file} > ${archive}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${file}
    VERBATIM)
  list(APPEND compressed ${archive})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${icon_pictures} ${compressed})
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION share/doc/quoits)
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME quoits)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quoits.6.gz ${CMAKE_CURRENT_BINARY_DIR}/quoits-playtest.6.gz
  DESTINATION share/man/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quoits)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# package_layout.cmake strips the programs as Debian's tools do.
set(CPACK_QUOITS_STRIP ${CMAKE_STRIP})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-sorting puzzle with a thousand levels")
# Debian shows the description as it stands, so its lines are broken here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Tap a tower to pick up its top rings, and another to put them down: rings go"
  "onto the same colour or onto an empty tower. The level is won when each colour"
  "has a tower of its own. Each of the thousand levels is proved winnable, and"
  "every colour has an emblem, so the hues need not be told apart. It plays"
  "offline.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quoits maintainers <maintainers@quoits.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the game opens by name at run time, which the linked libraries cannot tell: its font, and SDL2_image
# for the pictures that it has not kept.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, libsdl2-image-2.0-0")
# It opens links with xdg-open, and fetches with curl only when a remote address is configured; it plays on
# without either.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcurl4, xdg-utils")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_layout.cmake)
include(CPack)
