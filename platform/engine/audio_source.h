#pragma once
// One sound source of a scene: a current clip, its volume, mute and loop.
// Headless, every play and stop lands in the audio log in call order.
#include <string>
#include <string_view>

namespace engine {

class Audio;

class AudioSource {
 public:
  AudioSource(Audio& audio, std::string name) : audio_(&audio), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  const std::string& Clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // kept within 0 to 1
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool IsPlaying() const { return playing_; }

  // Plays the current clip from the start, replacing what this source played.
  void Play();
  void Stop();
  // Plays a clip over whatever the source plays; its own clip and state stay.
  void PlayOneShot(std::string_view clip, float volume_scale = 1.0F);

 private:
  Audio* audio_;
  std::string name_;
  std::string clip_;
  float volume_ = 1.0F;
  bool mute_ = false;
  bool loop_ = false;
  // Headless there is no clip length, so a played source stays playing until stopped.
  bool playing_ = false;
};

}  // namespace engine
