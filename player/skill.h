#pragma once
// The character's skills: the skill bag (owned, not in use), the equip cells
// (in use; the first skillusemax count), the skill panel with its info window
// and its two-tap equip and exchange modes, and the special gauge.
//
// The lists are the SkillHolder's own, so the saves, the cloud row and the
// stat formula read what the bag holds.
#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "player/skill_cells.h"
#include "player/skill_holder.h"

namespace game {

class ShowActiveSkillInfo;

class Skill : public engine::SceneSingleton<Skill> {
 public:
  static constexpr int kBagCells = 30;
  static constexpr int kEquipCells = SkillHolder::kEquipSlots;
  static constexpr float kMaxSuperSkill = 170;
  static constexpr double kButtonRefreshDelay = 0.5;
  static constexpr std::string_view kButtonRefreshTimer = "ShowActiveSkillRefresh";
  static constexpr std::string_view kFightLocked = "SystemMassage/전투중스킬변경불가";
  static constexpr std::string_view kCannotEquip = "SystemMassage/스킬장착불가";
  // Kind marks of the type image (Info_SkillTypes), by kind index.
  static constexpr int kTypePhysic = 2;
  static constexpr int kTypeMagic = 3;

  explicit Skill(SkillHolder& held);

  std::vector<int>& Equip_Skills;     // one entry per equip cell, 0 empty
  std::vector<int>& InventorySkills;  // the bag, in order of arrival
  int& skillusemax;                   // equip cells in use
  int MaxSkillInvenNum = 0;
  int NowSkillID = 0;
  bool isSkillInfoShown = false;
  bool isChangingSkill = false;
  bool isExchangeEquipSkills = false;
  float Cur_SuperSkillNum = 0;
  float Max_SuperSkillNum = kMaxSuperSkill;

  // ---- Widgets (made in Awake under the root "Skill") ------------------------------
  engine::Panel* SkillPanel = nullptr;
  engine::Animator* SkillPanelAni = nullptr;
  std::vector<SkillSlot> SkillInvenSlot;
  std::vector<SkillEquipSlot> EquipSkillSlot;
  std::vector<ShowActiveSkillInfo*> UsingSkillButton;  // set by the scene, same order as Equip_Skills
  engine::Panel* InfoWindow = nullptr;
  engine::Panel* SkillPutBlackPanel = nullptr;
  engine::Image* Info_SkillImage = nullptr;
  engine::Text* Info_SkillNameText = nullptr;
  engine::Text* Info_SkillDescriptionText = nullptr;
  engine::Text* Info_SkillDamageText = nullptr;
  engine::Text* Info_CoolTime = nullptr;
  engine::Text* Info_Requires = nullptr;
  engine::Image* Info_SkillTypeImage = nullptr;
  std::array<const char*, 4> Info_SkillTypes = {nullptr, nullptr, "UI/SkillType_Physic",
                                                "UI/SkillType_Magic"};
  engine::Button* EquipButton = nullptr;
  engine::Button* RemoveSkillButton = nullptr;
  engine::Button* UnEquipButton = nullptr;
  engine::Button* ChangeButton = nullptr;
  engine::ScrollView* ScrollRect = nullptr;
  engine::Image* SuperSkillGauge = nullptr;

  // ---- Bag and equip cells -----------------------------------------------------------
  void AwakeSkillInven();
  void LoadPrefSkils();
  void AddSkillToS_Inventory(int SkillID);
  bool CheckSameSkill(int SkillID) const;
  bool isInvenfull(int Howmany) const;
  void CheckWeaponTypeEquipSkill(int skillid);
  bool CheckCanEquipSkill(int SkillID) const;
  void ShowActiveSkillRefresh();
  void ShowRefrshCheckdmg();
  void CheckAutoSkills();
  void AutoPress(bool isAuto);
  void RefreshAllSkillInven();
  void RefreshEquipSkillSlot();
  void AddInvenTorySkillList(std::vector<int> list);
  int CheckEquipHowmany() const;
  void EarnGauge(float num);
  void SetScrollTransformSize();

  // ---- Panel handlers ----------------------------------------------------------------
  void OpenSkillPanel();
  void CloseSkillPanel();
  void Showinfo(int SkillID);
  void InfoButton_FromInven();
  void InfoButton_FromEquip();
  void EquipSkill_Button();
  void Unequip_button();
  void ExchangeEquipSkillButton();
  void RemoveSkillFromInven();
  void StopEquipSkill_Button();
  void AddSkilltoEquip(int SelectEquipNum);
  void ExchangeEquipSkills(int Equipnum);
  // A tap on equip cell n: placement, exchange, or the info of its skill.
  void EquipCellTapped(int n);
  // A tap on bag cell n: the info of its skill.
  void InvenCellTapped(int n);

 protected:
  void Awake() override;

 private:
  void BuildWidgets();
  // Removes every bag entry of the skill (only while the info shows one).
  void RemoveFromInven(int SkillID);
  void MakeEquipCellsTappable(bool onlyFilled);
  void SaveSkills();
};

}  // namespace game
