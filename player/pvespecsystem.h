#pragma once
// The PVE spec panel: one pick per tier out of ten tiers, five presets of
// picks, and the bonus sums of the picks read by the stat formula, the battle
// skill buttons and the battle controller. The presets are the
// PveSpecHolder's own texts (the cloud save uploads them); the sums are
// written into SpecBonus for the stat formula.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "player/pve_spec_holder.h"
#include "player/spec_bonus.h"

namespace game {

// One spec cell of the panel.
struct SpecSlot {
  std::string SpecId;     // its spec row id
  std::string SpecLvnum;  // its tier (the row's lvtypenum)
  int specslotnum = 0;    // index in specslots
  int requirelv = 0;
  engine::Image* specImage = nullptr;
  engine::Image* specselectImage = nullptr;  // the selection frame
  engine::Panel* Lockpanel = nullptr;
  engine::Button* button = nullptr;
  bool selected = false;

  static constexpr const char* isselect = "UI/SpecSelect";
  static constexpr const char* isnotselect = "UI/SpecNotSelect";

  void Refresh(std::string_view specid);
};

class pvespecsystem : public engine::SceneSingleton<pvespecsystem> {
 public:
  static constexpr int kTiers = 10;
  static constexpr int kPresets = 5;
  static constexpr int kNineSlotMode = 3;
  static constexpr std::string_view kFightLocked = "전투중 변경 불가능.";
  static constexpr std::string_view kLowLevel = "레벨이 부족합니다.";
  static constexpr std::string_view kSaved = "저장이 완료되었습니다.";

  pvespecsystem(PveSpecHolder& held, SpecBonus& bonus);

  std::array<std::string, kTiers> SelectSpec;
  std::array<std::string, kPresets>& savespecs;
  int nowspecnum = 0;
  std::vector<std::string> NowPlayerSpec;

  float atkpercent = 0, matkpercent = 0, crit = 0, critdmg = 0, atkspd = 0, manause = 0, hit = 0;
  float Def_Ignore = 0, dotdmgup = 0, physicdmgup = 0, magicdmgup = 0, strpup = 0, dexpup = 0, intpup = 0;
  float maxatkspd = 0, maxcritdmg = 0, dotcountup = 0, skillcooldown = 0, potionup = 0;
  float skills = 0;  // the special mode, 0 none or 1..5

  // The open info.
  int specslotnum = 0;
  std::string specselectid;
  int RequireLv = 0;

  // ---- Widgets (made in Awake under the root "pvespecsystem") ---------------------
  engine::Panel* specpanel = nullptr;
  engine::Panel* specinfopanel = nullptr;
  engine::Text* specinfotext = nullptr;
  engine::Image* specinfoimage = nullptr;
  std::vector<SpecSlot> specslots;
  // Cell size of the skill panel's equip grid and of the battle buttons' grid.
  engine::Rect skillequipgrid;
  engine::Rect skillusegrid;

  void InitSpec();
  void LoadLocalSpec();
  void SaveLocalSpec();
  void RefreshSpecStat();
  void Bt_NowpickSpec(int num);
  void SetSpec();
  void Bt_SaveSpec();
  void ShowSpecInfo(int specslot, std::string_view id, int requirelv);
  // SpecSlot.Bt_battleOne: a spec cell's tap.
  void Bt_battleOne(int specslot);
  int Mode() const { return static_cast<int>(skills); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void BuildWidgets();
  SpecBonus& bonus_;
};

}  // namespace game
