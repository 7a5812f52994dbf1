#pragma once

namespace card::guide {

// Where the rest of the client reaches the dungeon tutorial, the scripted
// guides (arena, maze, in-battle), the story guides and the skill
// explanation: the profile model's check order, the dungeon, the map and
// the maze, the battle screen, the reward slideshow, the arena's list
// screen and the lobby's arena entrance. Start-up installs it once;
// installing again replaces the same hooks.
class ScriptedGuides {
 public:
  static void install();
};

}  // namespace card::guide
