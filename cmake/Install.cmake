# Installing the client as a desktop program: `cmake --install BUILD --prefix DIR`
# puts the program in DIR/bin, its assets in DIR/share/card-client (where the
# client looks for them, from its own folder), a desktop entry in
# DIR/share/applications and the icon in the hicolor theme. The local game
# world is test support and is not installed.

# The installed client reads its assets from bin/../share/card-client, and
# the client in the build folder those of the source tree it was configured
# from: never a folder beside or above either, which anybody may have put
# there.
function(card_c_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()
card_c_string(card_build_tree "${CMAKE_BINARY_DIR}")
card_c_string(card_source_assets "${CMAKE_SOURCE_DIR}/assets")
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/assets/Assets.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  "CARD_BUILD_TREE=${card_build_tree}" "CARD_SOURCE_ASSETS=${card_source_assets}")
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

# The desktop entry, for the prefix of the install (cmake --install
# --prefix), not the one configured: written at install time into the build
# folder, then installed from there.
install(CODE "set(card_desktop_stage [==[${CMAKE_BINARY_DIR}]==])")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake)

# The install test runs this very install into a scratch prefix.
if(CARD_TESTS)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/card/InstallWorldTest.cpp PROPERTIES
    COMPILE_DEFINITIONS "CARD_CMAKE_COMMAND=\"${CMAKE_COMMAND}\";CARD_BINARY_DIR=\"${CMAKE_BINARY_DIR}\";CARD_DESKTOP_ENTRY_SCRIPT=\"${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake\"")
endif()
