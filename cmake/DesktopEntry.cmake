# Installs the desktop entry of a client installed under card_prefix into
# the folder card_apps; an install (which runs it) installs that of its own
# prefix, the one given to cmake --install --prefix, which nothing knows
# before. A test may run it alone:
#   cmake -Dcard_prefix=DIR -Dcard_apps=DIR -P cmake/DesktopEntry.cmake
#
# The entry is written into a folder of its own under card_desktop_stage
# (the build folder, for an install) and installed from there with
# file(INSTALL), as install(FILES) installs every other file: so it is
# listed in install_manifest.txt, and removing what the manifest lists
# removes the menu entry too. Each run writes a folder of its own, since two
# installs into different prefixes may run at once.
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
  # file(INSTALL) puts DESTDIR in front itself.
  set(card_prefix "${CMAKE_INSTALL_PREFIX}")
  set(card_apps "${CMAKE_INSTALL_PREFIX}/share/applications")
endif()
if(NOT DEFINED card_prefix OR NOT DEFINED card_apps)
  message(FATAL_ERROR "DesktopEntry.cmake needs card_prefix and card_apps")
endif()
if(NOT DEFINED card_desktop_stage)
  set(card_desktop_stage "${card_apps}")
endif()
set(card_program "${card_prefix}/bin/card-client")
card_desktop_argument(card_exec "${card_program}")
card_desktop_string(card_exec "${card_exec}")
card_desktop_string(card_try "${card_program}")
string(RANDOM LENGTH 16 card_stage_name)
set(card_stage "${card_desktop_stage}/.desktop-entry-${card_stage_name}")
file(WRITE "${card_stage}/card-client.desktop"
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
# file(INSTALL) takes a file of the same second as the one installed for
# up to date, and a run for another prefix may come within that second:
# the entry is always installed anew.
file(REMOVE "$ENV{DESTDIR}${card_apps}/card-client.desktop")
file(INSTALL DESTINATION "${card_apps}" TYPE FILE FILES "${card_stage}/card-client.desktop")
file(REMOVE_RECURSE "${card_stage}")
