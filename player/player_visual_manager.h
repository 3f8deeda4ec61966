#pragma once
// Equipping and taking off gear with its rules, the character's picture
// layers, and the active set and slot-engraving effects, published as lists
// of item-skill ids by kind: the stat formula reads StatsSkillID, the battle
// engine and the skill buttons the others. A scene object of the main scene.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "player/equip_slot.h"
#include "player/player_gears.h"

namespace game {

class PlayerVisualManager : public engine::SceneSingleton<PlayerVisualManager> {
 public:
  static constexpr int kSlots = PlayerGears::kSlots;
  static constexpr std::string_view kCantChange = "장비를 바꿀수 없습니다.";
  static constexpr std::string_view kNoSetEffect = "세트효과가 없습니다.";

  // ---- Effect lists (item-skill ids, rebuilt from scratch) ------------------------
  std::vector<int> UsingMagicSkillID;
  std::vector<int> AttackSkillsID;
  std::vector<int> AttackBuffSkillsID;
  std::vector<int> StatsSkillID;
  std::vector<int> DefenseID;
  std::vector<int> AttackCritSkillsID;
  std::vector<int> MagicAttackPlusID;
  std::vector<int> Weapon1, Weapon2, Weapon3, Weapon4, Weapon5, Weapon7, Weapon8, Weapon9, Weapon10;

  std::vector<int> SetIDS;          // candidate set ids: item-skill ids in row order
  std::vector<int> SetitemSkillid;  // the active effects
  std::array<bool, kSlots> isEquip{};  // per picture slot: shown

  // ---- Widgets (made in Awake; index = gear slot, 0 unused) ---------------------------
  std::array<engine::Image*, kSlots> PlayerGearImage{};
  std::array<EquipSlot, kSlots> GearSlots{};
  std::array<engine::Text*, kSlots> PlayerEquippedGearText{};
  std::array<engine::Animator*, 3> EnchantItemColorAni{};  // slots 1 and 2
  std::array<engine::Image*, 2> PlayerStyleImage{};        // hair, beard
  engine::Image* PlayerBody = nullptr;
  engine::Image* EquipWindow_Playerbody = nullptr;
  engine::Image* Avarta_Body = nullptr;
  std::vector<engine::Widget*> Avarta_Disables;  // hidden while an avatar is worn
  engine::Text* Equipped_Avarta_Name = nullptr;
  engine::Text* Equipped_Avarta_Info = nullptr;
  engine::Panel* SetShowpanel = nullptr;
  engine::Text* SetShowText = nullptr;

  // ---- Start-up --------------------------------------------------------------------
  void InitPlayerVisulalManager();
  void RefreshPlayerVisualManager() { ShowAllPlayerImage(); }
  void ShowAllPlayerImage();

  // ---- Equipping -------------------------------------------------------------------
  // From the bag; false with the toast during a fight, or when the swap cannot
  // go through (the full-bag toast; nothing changed).
  bool EquipGears(int ItemID);
  // While loading: no bag removal, no two-handed rule, no sound.
  void EquipGears_Load(int ItemID);
  // Takes the item off slot ItemType back into the bag.
  void RemoveGear_One(int ItemID, int ItemType);

  // ---- Effects and pictures --------------------------------------------------------
  void CheckSetItem();
  void CheckSkill_type();
  void CheckEquipVisualGear(int Gearnum);
  void PlayerStyle();
  void CheckEquippGearText();
  void EquipAvarta();
  void EquipAvarta_Start();
  void OpenSetShowPanel();
  void ShowPlayerGear(int gearnum);

 protected:
  void Awake() override;

 private:
  void BuildWidgets();
  void GearSelect(int index, int ItemID);
  void ShowAvarta(bool save);
  bool AvatarShown() const;
  std::vector<int>* KindList(std::string_view kind);
  engine::Panel* root_ = nullptr;
};

}  // namespace game
