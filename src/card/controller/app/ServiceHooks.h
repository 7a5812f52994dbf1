#pragma once

namespace card::app {

// Points the services of the application core at the parts of the client
// they need but may not depend on: the sounds at the player's settings, the
// device ids at the local store, the advertising events at the profile's
// player id, the utility extension and the passport calls at the busy
// overlay, the dialogs and the text lookup, and the static-data layer at
// the login. The entry class installs them first thing, before anything
// can use them; installing again only replaces them with the same.
class ServiceHooks {
 public:
  static void install();

 private:
  // The hooks between features whose two ends have landed, wired last.
  static void installFeatureSeams();
  // The pending-award box, the achievements and the two events' entrances.
  static void installRewardEvents();
  // The faction battle's lobby row, chats, ranks and shop.
  static void installFactionBattle();
  // The friend duel: its relay, lobby pieces and replays.
  static void installLiveDuels();
  // The peak war: its socket proxy, its battle hooks and its test entrance.
  static void installPeakWar();
  // The cross-server battle's lobby row and what the castle map, the arena
  // list screen and the replays ask of it.
  static void installTeamServerBattle();
};

}  // namespace card::app
