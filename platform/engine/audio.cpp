/*
 * Finds sound sources by name, making them on demand, and keeps the listener's volume in bounds.
 */
#include "platform/engine/audio.h"

#include <algorithm>

namespace engine {

// Sources sit behind unique_ptr, so the reference stays good while others are added.
AudioSource& Audio::Source(std::string_view name) {
  auto it = sources_.find(name);
  if (it == sources_.end()) {
    it = sources_.emplace(std::string(name), std::make_unique<AudioSource>(*this, std::string(name))).first;
  }
  return *it->second;
}

const AudioSource* Audio::FindSource(std::string_view name) const {
  auto it = sources_.find(name);
  return it == sources_.end() ? nullptr : it->second.get();
}

void Audio::SetListenerVolume(float volume) { listener_volume_ = std::clamp(volume, 0.0F, 1.0F); }

}  // namespace engine
