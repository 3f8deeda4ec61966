/*
 * Plays the background track of the player's map and the effect clips, with one mute switch for
 * the music and one for all effects. Awake fetches the audio sources and builds the two switch
 * pictures; Start relies on those pointers to choose the track and apply the stored switches. A
 * press flips a flag, stores both flags, then mutes the sources and swaps the picture.
 */
#include "shell/sound_manager.h"

#include <optional>

#include "core/text.h"
#include "data/cell.h"
#include "data/tables/map_db.h"
#include "platform/engine/audio.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"

namespace game {
namespace {

// The name is read at each call, so the switches belong to the account whose name is set at that
// moment.
std::string Key(std::string_view word) { return Player::Instance().PlayerName + std::string(word); }

// A stored switch: "True"/"False" in any case; none when missing or unreadable.
std::optional<bool> StoredSwitch(std::string_view word) {
  const std::string key = Key(word);
  if (!EncryptedPlayerPrefs::HasKey(key)) return std::nullopt;
  return core::ParseBoolText(EncryptedPlayerPrefs::GetString(key));
}

}  // namespace

void SoundManager::Awake() {
  engine::Audio& audio = GetGame().Service<engine::Audio>();
  audios_inven = &audio.Source("audios_inven");
  audios_Player = &audio.Source("audios_Player");
  audios_Mon = &audio.Source("audios_Mon");
  audios_Background = &audio.Source("audios_Background");
  audios_Background->SetLoop(true);
  audios_ClickSound = &audio.Source("audios_ClickSound");
  audios_SlideSound = &audio.Source("audios_SlideSound");
  audios_SucessSound = &audio.Source("audios_SucessSound");
  audios_DropSound = &audio.Source("audios_DropSound");
  audios_EnchantSound = &audio.Source("audios_EnchantSound");
  audios_EnchantSound2 = &audio.Source("audios_EnchantSound2");

  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "SoundManager");
  Setting_SoundImage[0] = &root.Add<engine::Image>("Setting_MusicImage");
  Setting_SoundImage[1] = &root.Add<engine::Image>("Setting_EffectImage");
  // Both pictures begin as sound on. That stands when nothing is stored, because LoadSoundSetting
  // then refreshes nothing.
  for (engine::Image* image : Setting_SoundImage) image->SetSprite(SoundImage[0]);
}

void SoundManager::Start() {
  ChangeBackground();
  LoadSoundSetting();
}

// Every source fetched in Awake except the music's. A new effect source must be added here too, or
// the effects switch will not mute it.
std::array<engine::AudioSource*, 9> SoundManager::EffectSources() const {
  return {audios_inven,       audios_Player,    audios_Mon,          audios_ClickSound,   audios_SlideSound,
          audios_SucessSound, audios_DropSound, audios_EnchantSound, audios_EnchantSound2};
}

void SoundManager::PlayMusic(std::size_t track) {
  // A map whose track the scene lacks keeps the music that plays.
  if (track >= BackGround_Sounds.size()) return;
  audios_Background->SetClip(BackGround_Sounds[track]);
  audios_Background->Play();
}

// A missing map row, an unreadable Soundnum or a negative one leaves the current music playing.
// With the default clips, 3 plays "Music/Dungeon", while 8 passes the checks here and is dropped
// by PlayMusic.
void SoundManager::ChangeBackground() {
  const MapDBRow* map = MapDB::Instance().Find_mapID(game::Key(Player::Instance().NowLocate));
  if (map == nullptr) return;
  const std::optional<int> track = TryCellInt(map->Soundnum);
  if (!track || *track < 0) return;
  PlayMusic(static_cast<std::size_t>(*track));
}

// The map's own track comes back only with another call of ChangeBackground.
void SoundManager::GoCashShop() { PlayMusic(1); }

// The stored value means muted, not enabled. Each switch is read by itself: one that is missing or
// unreadable keeps its flag, its sources and its picture as they are.
void SoundManager::LoadSoundSetting() {
  if (auto muted = StoredSwitch(kMusicKey)) {
    isBMusicPause = *muted;
    RefreshBMusic(isBMusicPause);
  }
  if (auto muted = StoredSwitch(kEffectsKey)) {
    isHMusicPause = *muted;
    RefreshHMusic(isHMusicPause);
  }
}

void SoundManager::SaveSoundSetting() const {
  EncryptedPlayerPrefs::SetString(Key(kMusicKey), core::BoolText(isBMusicPause));
  EncryptedPlayerPrefs::SetString(Key(kEffectsKey), core::BoolText(isHMusicPause));
}

void SoundManager::PressBackMusicPause() {
  isBMusicPause = !isBMusicPause;
  SaveSoundSetting();
  RefreshBMusic(isBMusicPause);
}

void SoundManager::PressHitMusicPause() {
  isHMusicPause = !isHMusicPause;
  SaveSoundSetting();
  RefreshHMusic(isHMusicPause);
}

void SoundManager::RefreshBMusic(bool isPause) {
  audios_Background->SetMute(isPause);
  Setting_SoundImage[0]->SetSprite(SoundImage[isPause ? 1 : 0]);
}

void SoundManager::RefreshHMusic(bool isPause) {
  for (engine::AudioSource* source : EffectSources()) source->SetMute(isPause);
  Setting_SoundImage[1]->SetSprite(SoundImage[isPause ? 1 : 0]);
}

void SoundManager::PlayInventory(std::size_t clip) {
  if (clip >= Inventory_Sounds.size()) return;
  audios_inven->SetClip(Inventory_Sounds[clip]);
  audios_inven->Play();
}

void SoundManager::PlayChoppingSound() {
  if (Chopping_Sounds.empty()) return;
  // The pick is used as an index without a further check, so this relies on Range leaving out its
  // upper bound. The empty list has returned above, as it has no index to pick.
  const int pick = GetGame().Service<engine::Random>().Range(0, static_cast<int>(Chopping_Sounds.size()));
  audios_Mon->PlayOneShot(Chopping_Sounds[static_cast<std::size_t>(pick)]);
}

// The sign is tested before the cast, because a negative number would turn into a huge unsigned
// one.
void SoundManager::PlayPlayerAttackSound(int num) {
  if (num < 0 || static_cast<std::size_t>(num) >= AttackSound.size()) return;
  audios_Player->PlayOneShot(AttackSound[static_cast<std::size_t>(num)]);
}

// Shares the AttackSound list with the player's attacks but plays on audios_Mon, the source the
// chopping sounds use as well.
void SoundManager::PlayMonsterAttackSound(int num) {
  if (num < 0 || static_cast<std::size_t>(num) >= AttackSound.size()) return;
  audios_Mon->PlayOneShot(AttackSound[static_cast<std::size_t>(num)]);
}

}  // namespace game
