#pragma once
// The main scene's sound: one music track per map, the effect clips, and two
// mute switches (music, effects) stored per player as "True"/"False".
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio_source.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class SoundManager : public engine::SceneSingleton<SoundManager> {
 public:
  // Key words after Player.PlayerName.
  static constexpr std::string_view kMusicKey = "BSoundSetting";
  static constexpr std::string_view kEffectsKey = "HSoundSetting";

  // ---- Clips (scene values) --------------------------------------------------------
  // 0 weapon on, 1 weapon off, 2 armour on, 3 armour off, 5 rune on and off (4 unused).
  std::vector<std::string> Inventory_Sounds{"Sound/EquipWeapon", "Sound/UnEquipWeapon", "Sound/EquipArmor",
                                            "Sound/UnEquipArmor", "Sound/Unused",       "Sound/EquipRune"};
  std::vector<std::string> Chopping_Sounds{"Sound/Chop0", "Sound/Chop1", "Sound/Chop2"};
  // By the map table's Soundnum; track 1 is also the shop's.
  std::vector<std::string> BackGround_Sounds{"Music/Town", "Music/Shop", "Music/Field", "Music/Dungeon",
                                             "Music/Boss", "Music/Tower", "Music/Arena", "Music/Guild"};
  std::vector<std::string> AttackSound{"Sound/Attack0", "Sound/Attack1", "Sound/Attack2", "Sound/Attack3",
                                       "Sound/Attack4", "Sound/Attack5"};

  // ---- Sources (made when the manager is created) -------------------------------------
  engine::AudioSource* audios_inven = nullptr;
  engine::AudioSource* audios_Player = nullptr;
  engine::AudioSource* audios_Mon = nullptr;
  engine::AudioSource* audios_Background = nullptr;
  engine::AudioSource* audios_ClickSound = nullptr;
  engine::AudioSource* audios_SlideSound = nullptr;
  engine::AudioSource* audios_SucessSound = nullptr;
  engine::AudioSource* audios_DropSound = nullptr;
  engine::AudioSource* audios_EnchantSound = nullptr;
  engine::AudioSource* audios_EnchantSound2 = nullptr;

  int playerI = 0;
  int MonsterI = 0;
  bool issoundTerm = false;
  bool isBMusicPause = false;  // music muted
  bool isHMusicPause = false;  // effects muted
  // 0 the music switch, 1 the effects switch; pictures 0 sound on, 1 muted.
  std::array<engine::Image*, 2> Setting_SoundImage{};
  std::array<std::string, 2> SoundImage{"UI/SoundOn", "UI/SoundOff"};

  void ChangeBackground();
  void GoCashShop();
  void LoadSoundSetting();
  void SaveSoundSetting() const;
  void PressBackMusicPause();
  void PressHitMusicPause();
  void RefreshBMusic(bool isPause);
  void RefreshHMusic(bool isPause);
  void EquipIronWeaponSound() { PlayInventory(0); }
  void UnEquipIronWeaponSound() { PlayInventory(1); }
  void EquipIronArmorSound() { PlayInventory(2); }
  void UnEquipIronArmorSound() { PlayInventory(3); }
  void EquipIronRuneSound() { PlayInventory(5); }
  void UnEquipIronRuneSound() { PlayInventory(5); }
  void PlayChoppingSound();
  void PlayPlayerAttackSound(int num);
  void PlayMonsterAttackSound(int num);
  void FalseTerm() { issoundTerm = false; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PlayInventory(std::size_t clip);
  void PlayMusic(std::size_t track);
  std::array<engine::AudioSource*, 9> EffectSources() const;
};

}  // namespace game
