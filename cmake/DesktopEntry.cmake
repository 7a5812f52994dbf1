# Writes the desktop entry of a client installed under card_prefix into the
# folder card_apps; an install (which runs it) writes that of its own
# prefix. A test may run it alone:
#   cmake -Dcard_prefix=DIR -Dcard_apps=DIR -P cmake/DesktopEntry.cmake
#
# The program is named by its full path, so that a prefix outside PATH
# works too. A prefix may hold anything a folder name can: in Exec the path
# is one double-quoted argument with ", `, $ and \ escaped, and % doubled
# (a field code otherwise); then the whole value, like TryExec, takes the
# backslash escapes of a string value, so that no character of the path can
# end the line or start another argument.

# The backslash escapes of a string value of the entry.
function(card_desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One argument of Exec, quoted, before the string escapes.
function(card_desktop_argument out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "`" "\\`" text "${text}")
  string(REPLACE "$" "\\$" text "${text}")
  string(REPLACE "%" "%%" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

if(NOT DEFINED card_prefix AND DEFINED CMAKE_INSTALL_PREFIX)
  set(card_prefix "${CMAKE_INSTALL_PREFIX}")
  set(card_apps "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
endif()
if(NOT DEFINED card_prefix OR NOT DEFINED card_apps)
  message(FATAL_ERROR "DesktopEntry.cmake needs card_prefix and card_apps")
endif()
set(card_program "${card_prefix}/bin/card-client")
card_desktop_argument(card_exec "${card_program}")
card_desktop_string(card_exec "${card_exec}")
card_desktop_string(card_try "${card_program}")
file(MAKE_DIRECTORY "${card_apps}")
file(WRITE "${card_apps}/card-client.desktop"
"[Desktop Entry]
Type=Application
Name=CARD BATTLE
GenericName=Card battle game
Comment=Collect cards, build decks and battle online
Exec=${card_exec}
TryExec=${card_try}
Icon=card-client
Terminal=false
Categories=Game;CardGame;
StartupWMClass=card-client
")
message(STATUS "Installing: ${card_apps}/card-client.desktop")
