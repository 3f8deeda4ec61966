#pragma once
// The arena's trait loadouts: three loadouts of eight slots, one picked for
// fighting, edited in the loadout panel, kept in the local store and in the
// cloud row (whose save and load read PlayerSpec).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "modes/arena/fighter_record.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class PVPContent : public engine::SceneSingleton<PVPContent> {
 public:
  static constexpr int kLoadouts = 3;
  static constexpr std::string_view kSaved = "저장이 완료되었습니다.";

  std::array<std::string, kLoadouts> PlayerSpec;
  int NowPickSpec = 0;
  Loadout NowPlayerSpec;
  int NowSpecNumber = 0;
  std::array<int, kLoadoutSlots> SelectSpec{};
  int nowSetSpecnum = 0;
  int nowsetSpec = 0;

  // Scene widgets.
  std::array<engine::Image*, kLoadoutSlots> SpecImage{};
  std::array<engine::Image*, kLoadoutSlots> SpecUIImage{};
  engine::Panel* SpecTotalPanel = nullptr;
  std::array<engine::Panel*, kLoadoutSlots> SpecPanel{};
  engine::Panel* info_panel = nullptr;
  engine::Image* info_image = nullptr;
  engine::Text* info_name = nullptr;
  engine::Text* info_description = nullptr;

  // SpecImage_noChoice: the empty picture of a slot.
  static std::string SpecImage_noChoice(int slot);
  // A slot's picture: the trait's, or the slot's empty one for "0" or an unknown id.
  static std::string SlotSprite(int slot, std::string_view trait_id);
  // The picked loadout as it fights (a text not of eight ids reads as empty slots).
  Loadout PickedLoadout() const;

  void InitSpec();
  void LoadLocalSpec();
  void SaveLocalSpec();
  void RefreshSpecUI();
  void Bt_openSpecPanel();
  void ButtonChangeSpecNum(int num);
  void RefreshSpecPanel();
  void ChooseSpecPanel(int num);
  void Bt_Selectspec(std::string_view Specid);
  void Bt_ChooseSpec();
  void Bt_SaveSpec();
  void Bt_NowpickSpec(int num);

 protected:
  void Awake() override;

 private:
  void BuildWidgets();
  static Loadout Read(const std::string& text);
};

// PVPEffect: kept with the arena; its attack hook does nothing.
class PVPEffect : public engine::SceneSingleton<PVPEffect> {
 public:
  void Attack(const std::vector<float>&, const std::vector<float>&, const std::vector<std::string>&,
              const std::vector<float>&) {}
};

}  // namespace game
