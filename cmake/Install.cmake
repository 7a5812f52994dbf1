# Installing the client as a desktop program: `cmake --install BUILD --prefix DIR`
# puts the program in DIR/bin, its assets in DIR/share/card-client (where the
# client looks for them, from its own folder), a desktop entry in
# DIR/share/applications and the icon in the hicolor theme. The local game
# world is test support and is not installed.

# The client finds its assets at bin/../share/card-client.
install(TARGETS card-client RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/card-client)

# The icon is the client's own drawing (the logo's crossed cards), written by
# the client each time it is built, so that whatever has the client has the
# icon to install. A sanitized build's leak check would stop the build for
# what the drawing libraries keep until the end.
# (A fuzzing build is never installed, and its client is not run.)
set(CARD_ICON_PNG ${CMAKE_BINARY_DIR}/card-client.png)
if(NOT CARD_FUZZ)
  add_custom_command(TARGET card-client POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:card-client> --write-icon ${CARD_ICON_PNG}
    COMMENT "Drawing the program's icon"
    VERBATIM)
endif()
install(FILES ${CARD_ICON_PNG} DESTINATION share/icons/hicolor/256x256/apps)

# The desktop entry names the installed program by its full path, so that
# a prefix outside PATH works too; the prefix is the one of the install
# (cmake --install --prefix), not the one configured.
install(CODE [[
  set(card_apps "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
  file(MAKE_DIRECTORY "${card_apps}")
  file(WRITE "${card_apps}/card-client.desktop"
"[Desktop Entry]
Type=Application
Name=CARD BATTLE
GenericName=Card battle game
Comment=Collect cards, build decks and battle online
Exec=${CMAKE_INSTALL_PREFIX}/bin/card-client
TryExec=${CMAKE_INSTALL_PREFIX}/bin/card-client
Icon=card-client
Terminal=false
Categories=Game;CardGame;
StartupWMClass=card-client
")
  message(STATUS "Installing: ${card_apps}/card-client.desktop")
]])

# The install test runs this very install into a scratch prefix.
if(CARD_TESTS)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/card/InstallWorldTest.cpp PROPERTIES
    COMPILE_DEFINITIONS "CARD_CMAKE_COMMAND=\"${CMAKE_COMMAND}\";CARD_BINARY_DIR=\"${CMAKE_BINARY_DIR}\"")
endif()
