#pragma once
// Gear presets: the worn gear of every slot kept under a preset number, and
// put back on from the bag. Each preset's text is kept in the local store.
// A scene object of the main scene: Quickslotmanager::Instance().
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_singleton.h"
#include "player/quickequipslot.h"

namespace game {

class Quickslotmanager : public engine::SceneSingleton<Quickslotmanager> {
 public:
  static constexpr int kPresets = 5;
  static constexpr std::string_view kChoosePreset = "장비 세트 슬릇을 선택해주세요";
  static constexpr std::string_view kEmptyPreset = "저장된 세트가 없습니다.";

  std::vector<std::string> quickstring = std::vector<std::string>(kPresets);
  std::vector<std::unique_ptr<Quickequipslot>> quickslots;
  int quickslotnum = -1;  // the chosen preset, -1 none

  // Start: every preset with a stored text takes it and redraws.
  void GetQuickslotdata();
  void SaveQuickslot();
  void LoadQuickSlot();

  // The stored text of the worn gear, n gear slots in all.
  static std::string PresetText();
  // Player.PlayerName + "quickequip" + n.
  static std::string KeyOf(int preset);

 protected:
  void Start() override { GetQuickslotdata(); }
};

}  // namespace game
