/*
 * Drives the sound manager inside the running main scene and checks its effects on audio sources,
 * switch images, saved switches and the audio log. A test first calls EnterWith, which keeps the
 * given switch values and then enters the scene, where BeforeMainScene saves them under the
 * player's name before the manager reads them. After that the tests press switches or play sounds
 * through the singleton and read the result back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/audio.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/sound_manager.h"
#include "tests/shell/shell_services_fixture.h"

namespace game {
namespace {

class SoundManagerTest : public testing::MainSceneTest {
 protected:
  // Left empty so that entering the scene waits for EnterWith; the stored switches differ from
  // test to test and have to be known by then.
  void SetUp() override {}
  void EnterWith(std::vector<std::pair<const char*, const char*>> stored) {
    // Must come before Enter(), since BeforeMainScene reads stored_ while the scene is being
    // entered.
    stored_ = std::move(stored);
    Enter();
  }
  void BeforeMainScene() override {
    for (const auto& [word, value] : stored_) EncryptedPlayerPrefs::SetString(Key(word), value);
  }
  // Keys start with the player's name, so this gives the right key only once that name is set.
  static std::string Key(std::string_view word) { return Player::Instance().PlayerName + std::string(word); }
  SoundManager& Sound() { return SoundManager::Instance(); }
  engine::Audio& Audio() { return T().Game().Service<engine::Audio>(); }
  std::vector<std::pair<const char*, const char*>> stored_;
};

TEST_F(SoundManagerTest, NoStoredKeysPlaysAndTheMusicSwitchStoresBothKeys) {
  EnterWith({});
  EXPECT_FALSE(Sound().isBMusicPause);
  EXPECT_FALSE(Sound().isHMusicPause);
  // The town's track started with the manager.
  EXPECT_TRUE(Sound().audios_Background->IsPlaying());
  EXPECT_EQ(Sound().audios_Background->Clip(), Sound().BackGround_Sounds[0]);
  EXPECT_FALSE(Sound().audios_Background->Mute());

  Sound().PressBackMusicPause();
  EXPECT_TRUE(Sound().audios_Background->Mute());
  EXPECT_EQ(Sound().Setting_SoundImage[0]->Sprite(), Sound().SoundImage[1]);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString(Key(SoundManager::kMusicKey)), "True");
  // Pressing one switch writes both keys: the effects key, absent until now, appears with its
  // current value "False".
  EXPECT_EQ(EncryptedPlayerPrefs::GetString(Key(SoundManager::kEffectsKey)), "False");
  EXPECT_FALSE(Sound().audios_inven->Mute());

  Sound().PressHitMusicPause();
  for (engine::AudioSource* source :
       {Sound().audios_inven, Sound().audios_Player, Sound().audios_Mon, Sound().audios_ClickSound,
        Sound().audios_SlideSound, Sound().audios_SucessSound, Sound().audios_DropSound,
        Sound().audios_EnchantSound, Sound().audios_EnchantSound2}) {
    EXPECT_TRUE(source->Mute()) << source->Name();
  }
  EXPECT_EQ(Sound().Setting_SoundImage[1]->Sprite(), Sound().SoundImage[1]);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString(Key(SoundManager::kEffectsKey)), "True");
}

TEST_F(SoundManagerTest, StoredSwitchesAreReadInAnyCase) {
  struct Case {
    const char* music;
    const char* effects;
    bool music_muted;
    bool effects_muted;
  };
  // Letter case is ignored, and a word that is not "true" counts as false: "tRuE" mutes the music
  // while "nonsense" leaves the effects audible.
  for (const Case& c : {Case{"false", "TRUE", false, true}, Case{"True", "False", true, false},
                        Case{"tRuE", "nonsense", true, false}}) {
    SCOPED_TRACE(c.music);
    EnterWith({{"BSoundSetting", c.music}, {"HSoundSetting", c.effects}});
    EXPECT_EQ(Sound().isBMusicPause, c.music_muted);
    EXPECT_EQ(Sound().isHMusicPause, c.effects_muted);
    EXPECT_EQ(Sound().audios_Background->Mute(), c.music_muted);
    EXPECT_EQ(Sound().audios_Mon->Mute(), c.effects_muted);
  }
}

TEST_F(SoundManagerTest, EffectClips) {
  EnterWith({});
  struct Case {
    void (SoundManager::*play)();
    // Index into Inventory_Sounds. Both rune actions expect clip 5, so equal indexes in the table
    // are intended.
    std::size_t clip;
  };
  const std::vector<Case> cases = {
      {&SoundManager::EquipIronWeaponSound, 0}, {&SoundManager::UnEquipIronWeaponSound, 1},
      {&SoundManager::EquipIronArmorSound, 2},  {&SoundManager::UnEquipIronArmorSound, 3},
      {&SoundManager::EquipIronRuneSound, 5},   {&SoundManager::UnEquipIronRuneSound, 5},
  };
  for (const Case& c : cases) {
    // Emptied on each round so that the size check of 1 and Log()[0] concern this call alone.
    Audio().ClearLog();
    (Sound().*c.play)();
    ASSERT_EQ(Audio().Log().size(), 1U);
    EXPECT_EQ(Audio().Log()[0], (engine::AudioEvent{"audios_inven", engine::AudioAction::kPlay,
                                                     Sound().Inventory_Sounds[c.clip], 1.0F, false}));
  }
  Audio().ClearLog();
  Sound().PlayPlayerAttackSound(2);
  Sound().PlayMonsterAttackSound(3);
  Sound().PlayPlayerAttackSound(99);  // no such clip: nothing
  Sound().PlayChoppingSound();
  // Four calls but three events, because attack index 99 has no clip; the chopping sound is
  // therefore at index 2.
  ASSERT_EQ(Audio().Log().size(), 3U);
  EXPECT_EQ(Audio().Log()[0].source, "audios_Player");
  EXPECT_EQ(Audio().Log()[0].clip, Sound().AttackSound[2]);
  EXPECT_EQ(Audio().Log()[1].source, "audios_Mon");
  EXPECT_EQ(Audio().Log()[1].action, engine::AudioAction::kPlayOneShot);
  EXPECT_EQ(Audio().Log()[2].source, "audios_Mon");
  // Any clip of the chopping set is accepted, so the test does not depend on which one gets
  // played.
  EXPECT_NE(std::find(Sound().Chopping_Sounds.begin(), Sound().Chopping_Sounds.end(), Audio().Log()[2].clip),
            Sound().Chopping_Sounds.end());
}

TEST_F(SoundManagerTest, MusicFollowsTheMapAndTheShop) {
  EnterWith({});
  Player::Instance().NowLocate = 2001;  // a map of track 3
  Sound().ChangeBackground();
  EXPECT_EQ(Sound().audios_Background->Clip(), Sound().BackGround_Sounds[3]);
  Sound().GoCashShop();
  EXPECT_EQ(Sound().audios_Background->Clip(), Sound().BackGround_Sounds[1]);
  Player::Instance().NowLocate = 424242;  // no such map: the music goes on
  Sound().ChangeBackground();
  // Still clip 1, the shop's music, and not clip 3 of the last known map.
  EXPECT_EQ(Sound().audios_Background->Clip(), Sound().BackGround_Sounds[1]);
}

}  // namespace
}  // namespace game
