/*
 * Plays music and effects through the one shared SoundManager when the switch for their kind reads
 * open at that moment, while the stop calls skip the switches, so closing one does not by itself
 * silence a running sound.
 */
#include "card/resource/Sounds.h"

#include "ria/utils/managers/SoundManager.h"

namespace card::resource {

namespace {
Sounds::Gate& gate() {
  static Sounds::Gate g;
  return g;
}
}  // namespace

void Sounds::setGate(Gate g) { gate() = std::move(g); }

// An unset function makes the first half true, so the empty std::function is never called.
bool Sounds::isMusicOpen() { return !gate().isMusicOpen || gate().isMusicOpen(); }

bool Sounds::isAudioOpen() { return !gate().isAudioOpen || gate().isAudioOpen(); }

void Sounds::playMusic(const std::string& id, int loop, double volume, double fade) {
  if (!isMusicOpen()) return;
  ria::SoundManager::getInstance().play(id, loop, volume, fade);
}

void Sounds::playSound(const std::string& id, int loop, double volume, double fade) {
  if (!isAudioOpen()) return;
  ria::SoundManager::getInstance().play(id, loop, volume, fade);
}

void Sounds::stopSounds(double fade) { ria::SoundManager::getInstance().stopAll(fade); }

void Sounds::stopMusic(const std::string& id, double fade) { ria::SoundManager::getInstance().stop(id, fade); }

}  // namespace card::resource
