#pragma once
// The game's sound: named sources, one listener, and a log of every play and
// stop in call order (what a test reads, and what a front end would play).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio_source.h"

namespace engine {

enum class AudioAction { kPlay, kStop, kPlayOneShot };

struct AudioEvent {
  std::string source;
  AudioAction action = AudioAction::kPlay;
  std::string clip;
  float volume = 1.0F;  // source volume times the one-shot scale
  bool muted = false;   // the source was muted at the call
  bool operator==(const AudioEvent&) const = default;
};

class Audio {
 public:
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The source of that name, made on first use; it lives as long as the game.
  AudioSource& Source(std::string_view name);
  const AudioSource* FindSource(std::string_view name) const;

  // The listener hears everything; switching it off silences the game.
  float ListenerVolume() const { return listener_volume_; }
  void SetListenerVolume(float volume);  // kept within 0 to 1
  bool ListenerEnabled() const { return listener_enabled_; }
  void SetListenerEnabled(bool enabled) { listener_enabled_ = enabled; }

  const std::vector<AudioEvent>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }
  void Record(AudioEvent event) { log_.push_back(std::move(event)); }

 private:
  std::map<std::string, std::unique_ptr<AudioSource>, std::less<>> sources_;
  float listener_volume_ = 1.0F;
  bool listener_enabled_ = true;
  std::vector<AudioEvent> log_;
};

}  // namespace engine
