# Run by CPack on the staged files, before it packs them. Debian keeps a game's programs in /usr/games, and the
# game finds share/quoits from there as from bin; the menu entry then names the program by its place, since only
# players' search paths, not root's, hold /usr/games.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(RENAME ${usr}/bin ${usr}/games)
# As dh_strip does: no symbols, and no section that only names the compiler.
file(GLOB programs ${usr}/games/*)
execute_process(COMMAND ${CPACK_QUOITS_STRIP} --remove-section=.comment --remove-section=.note ${programs}
  COMMAND_ERROR_IS_FATAL ANY)
file(READ ${usr}/share/applications/quoits.desktop entry)
string(REPLACE "\nExec=quoits\n" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/games/quoits\n" placed "${entry}")
if(placed STREQUAL entry)
  message(FATAL_ERROR "the menu entry has no line 'Exec=quoits' to place")
endif()
file(WRITE ${usr}/share/applications/quoits.desktop "${placed}")
