#pragma once

#include "platform/display/Sprite.h"

namespace card::platformServer {

// The new player's server confirmation, mc_createCharacterView: the
// buttons btn_selectedServer and btn_createChar and the text
// txt_serverName.
class CreateCharacterViewMc : public platform::Sprite {
 public:
  CreateCharacterViewMc();
  const char* className() const override { return "mc_createCharacterView"; }
};

}  // namespace card::platformServer
