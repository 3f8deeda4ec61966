#pragma once
// The local save: the player's whole progress in the local store, under keys
// of the logged-in account (Player.PlayerName + a fixed word). Lists are
// stored as decimal elements each followed by ",".
//
// A part that does not parse never stops a load: a bad list element is
// skipped, a bad number keeps the value the record had.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_singleton.h"

namespace game {

class SaveAndLoad : public engine::SceneSingleton<SaveAndLoad> {
 public:
  static constexpr double kStartSaveFirst = 10;
  static constexpr double kStartSavePeriod = 300;
  static constexpr std::string_view kSaveOtherTimer = "SaveOther";

  // Working texts of the bag save (locks are not saved).
  std::string Strinven;
  std::string StrinvenStack;
  std::string StrinvenLock;

  // ---- Saves -----------------------------------------------------------------
  // A save writes the store in memory and leaves it dirty: the frame hook
  // writes the file within a real second, between two handlers, never in the
  // middle of one. The whole save writes it at once.
  void SaveInven();
  // The bag save of the scene's SaveAndLoad; none in a scene without one.
  static void SaveBag();
  // While one lives, bag saves wait and are made once, when the last one
  // ends: a kill pays its drops and its event drops in one save.
  class OneBagSave {
   public:
    OneBagSave();
    ~OneBagSave();
    OneBagSave(const OneBagSave&) = delete;
    OneBagSave& operator=(const OneBagSave&) = delete;
  };
  void SaveGear();
  void SavePlayerStat();
  void SaveAvarta();
  void SaveQuest();
  void SaveMoney();
  void SaveSkill();
  void SavePremiumTime();
  void SavePassive();
  void SaveTotemLv();
  void SaveDungeonCorrect();
  // False when the file could not be written (the player has been told).
  bool SaveAllLocal();
  // The whole save, with its cyan toast only once the file is written.
  void SaveOther();
  void StartSave();

  // ---- Loads -----------------------------------------------------------------
  // False (nothing loaded) when the device holds no save of this account.
  bool LoadAllLocal();
  void LoadStat();
  void LoadAvarta();
  void LoadEquipGears();
  void LoadTotem();
  void LoadDungeonCorrect();
  void LoadPassive();
  void LoadSkill();
  void LoadInven();
  void LoadQuest();

  // The key of this account for a fixed word.
  static std::string Key(std::string_view word);
  // Every element followed by ",".
  static std::string ListText(const std::vector<int>& values);
  // The non-empty parts of a list text that are whole numbers, in order.
  static std::vector<int> ParseList(std::string_view text);
  // Every part but the last (the empty one after the final ","), by position;
  // a part that is no whole number is none.
  static std::vector<std::optional<int>> ParsePositions(std::string_view text);

 private:
  // Key(word), kept while the account's name stays: saves made at every kill
  // build no key text.
  const std::string& SavedKey(std::string_view word);

  std::string keyName_;
  std::deque<std::pair<std::string, std::string>> keys_;  // word, key; a deque keeps handed-out keys in place
  // The bag as Strinven and StrinvenStack last wrote it: an unchanged bag is not written out again.
  std::vector<int> textInven_;
  std::vector<int> textStack_;
  bool textValid_ = false;
};

}  // namespace game
