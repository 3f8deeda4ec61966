/*
 * Drives named audio sources and checks the log of play and stop events along with the state left
 * on each source. Audio owns the sources and hands out references, so a test holds several at once
 * while their events land in one shared log.
 */
#include "platform/engine/audio.h"

#include <gtest/gtest.h>

namespace {

using engine::Audio;
using engine::AudioAction;
using engine::AudioEvent;

TEST(AudioTest, CallsAreLoggedInOrderWithTheSourceStateAtTheCall) {
  Audio audio;
  auto& music = audio.Source("audios_Background");
  auto& hits = audio.Source("audios_Mon");
  music.SetClip("town");
  music.SetLoop(true);
  music.Play();
  hits.SetVolume(0.5F);
  hits.PlayOneShot("chop1", 0.5F);
  music.SetMute(true);
  music.SetClip("shop");
  music.Play();
  music.Stop();

  // Only Play, PlayOneShot and Stop leave entries; setters show up through the state copied into
  // later ones. The one-shot's volume is the source's times its own: 0.5 * 0.5 = 0.25.
  const std::vector<AudioEvent> expected = {
      {"audios_Background", AudioAction::kPlay, "town", 1.0F, false},
      {"audios_Mon", AudioAction::kPlayOneShot, "chop1", 0.25F, false},
      {"audios_Background", AudioAction::kPlay, "shop", 1.0F, true},
      {"audios_Background", AudioAction::kStop, "shop", 1.0F, true},
  };
  EXPECT_EQ(audio.Log(), expected);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(music.Loop());
}

TEST(AudioTest, OneShotLeavesTheSourceClipAndStateAlone) {
  Audio audio;
  auto& player = audio.Source("audios_Player");
  player.SetClip("idle");
  player.PlayOneShot("attack3");
  EXPECT_EQ(player.Clip(), "idle");
  EXPECT_FALSE(player.IsPlaying());
  player.Play();
  player.PlayOneShot("attack3");
  EXPECT_TRUE(player.IsPlaying());
}

TEST(AudioTest, SourcesAreFoundAgainByName) {
  Audio audio;
  auto& first = audio.Source("audios_inven");
  first.SetMute(true);
  // The same address comes back, so Source makes a source only on first use; FindSource gives null
  // for an unknown name.
  EXPECT_EQ(&audio.Source("audios_inven"), &first);
  ASSERT_NE(audio.FindSource("audios_inven"), nullptr);
  EXPECT_TRUE(audio.FindSource("audios_inven")->Mute());
  EXPECT_EQ(audio.FindSource("never-made"), nullptr);
}

TEST(AudioTest, VolumesStayBetweenZeroAndOne) {
  Audio audio;
  auto& source = audio.Source("s");
  struct Case {
    float set, kept;
  };
  // Out-of-range volumes are clamped, not refused: -0.5 becomes 0 and 4 becomes 1.
  for (const Case c : {Case{-0.5F, 0.0F}, Case{0.3F, 0.3F}, Case{4.0F, 1.0F}}) {
    source.SetVolume(c.set);
    audio.SetListenerVolume(c.set);
    EXPECT_EQ(source.Volume(), c.kept);
    EXPECT_EQ(audio.ListenerVolume(), c.kept);
  }
  audio.SetListenerEnabled(false);
  EXPECT_FALSE(audio.ListenerEnabled());
}

}  // namespace
