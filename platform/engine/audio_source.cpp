/*
 * Keeps the source's volume and playing flag, and logs each play, stop and one-shot with the
 * volume and mute held at that moment.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>

#include "platform/engine/audio.h"

namespace engine {

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0F, 1.0F); }

void AudioSource::Play() {
  playing_ = true;
  audio_->Record({name_, AudioAction::kPlay, clip_, volume_, mute_});
}

void AudioSource::Stop() {
  playing_ = false;
  audio_->Record({name_, AudioAction::kStop, clip_, volume_, mute_});
}

void AudioSource::PlayOneShot(std::string_view clip, float volume_scale) {
  // A negative scale counts as 0 and there is no upper cap: volume 0.5 at scale 3 records 1.5.
  audio_->Record({name_, AudioAction::kPlayOneShot, std::string(clip), volume_ * std::max(volume_scale, 0.0F), mute_});
}

}  // namespace engine
