/*
 * Turns the chosen level into the panel's texts, the Infi_ values, and the drop group and
 * collection entry of the level's band. The plus and minus buttons both go through Step, which
 * checks the limits and then updates the texts and the values together so that they agree.
 */
#include "modes/infinity_field.h"

#include <string>

#include "combat/new_battle_manager.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {

void InfinityField::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "InfinityField");
  InfinityFieldPanel = &root.Add<engine::Panel>("InfinityFieldPanel");
  InfinityLvText = &InfinityFieldPanel->Add<engine::Text>("InfinityLvText");
  MonsterLeveltext = &InfinityFieldPanel->Add<engine::Text>("MonsterLeveltext");
  BonusLvText = &InfinityFieldPanel->Add<engine::Text>("BonusLvText");
  InfinityFieldPanel->Add<engine::Button>("Bt_InfiUp", "+").AddOnClick([this] { Uplevel(); });
  InfinityFieldPanel->Add<engine::Button>("Bt_InfiDown", "-").AddOnClick([this] { Downlevel(); });
  InfinityFieldPanel->Add<engine::Button>("Bt_InfiInfo", "?").AddOnClick([this] { ShowInfo(); });
  InfinityFieldPanel->Add<engine::Button>("Bt_InfiCollection", UiText("Collection")).AddOnClick([this] {
    OpenDungeonCorrect();
  });
  InfinityFieldPanel->SetActive(false);
  // The field's bar opens the level panel beside its hunting button.
  if (engine::Widget* bar = GetGame().Ui().Find("MapButtons9")) {
    engine::Panel* panel = InfinityFieldPanel;
    bar->Add<engine::Button>("Bt_OpenInfinityField", UiText("InfinityLevel")).AddOnClick([panel] {
      panel->SetActive(true);
    });
  }
}

// Refused while CantBattle is set, though a missing battle manager does not block it. The callers
// pass 1 or -1, so testing the limit before adding keeps the level within 1 to 30. Only the upper
// limit is announced with a toast.
void InfinityField::Step(int by) {
  const NewBattleManager* battle = NewBattleManager::TryInstance();
  if (battle != nullptr && battle->CantBattle) return;
  if (by > 0 && InfinityLevel >= kMaxLevel) {
    UIManager::Toast(kTopToast, false);
    return;
  }
  if (by < 0 && InfinityLevel <= 1) return;
  InfinityLevel += by;
  RefreshPanel();
  SetInfiStat();
}

void InfinityField::Uplevel() { Step(1); }
void InfinityField::Downlevel() { Step(-1); }

void InfinityField::RefreshPanel() {
  InfinityLvText->SetText(std::to_string(InfinityLevel));
  // Level 1 shows 470 and level 30 shows 1050.
  MonsterLeveltext->SetText("몬스터 레벨:" + std::to_string(InfinityLevel * 20 + 450));
  BonusLvText->SetText("항마력:" + std::to_string(Player::Instance().LevelBonus));
}

// Every value grows in proportion to the level: level 10 gives 1,500,000 for Infi_HP, 0.2 for
// Infi_Resist and 6,000 for Infi_EXP.
void InfinityField::SetInfiStat() {
  const auto L = static_cast<float>(InfinityLevel);
  Infi_HP = L * 150'000;
  Infi_DD = L * 3'000;
  Infi_PV = L * 100;
  Infi_Resist = L * 0.02F;
  Infi_DotResist = L * 0.03F;
  Infi_EXP = core::Decimal(InfinityLevel * 600);
}

// Bands run from 0 to 9, so the groups are 5097 to 5106. Level 7 is band (7 - 1) / 3 = 2, which
// gives 5099.
void InfinityField::InfiReward() {
  if (NewBattleManager* battle = NewBattleManager::TryInstance()) {
    battle->GiveDropToInvenTory_Lobby(kFirstDropGroup + Band());
  }
}

void InfinityField::ShowInfo() {
  UIManager::Toast(Player::Localization("SystemMassage/항마력설명"), false);
}

// Uses the same band as the drops, counted from entry 12: level 30 is band 9 and opens entry 21.
void InfinityField::OpenDungeonCorrect() {
  if (DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance()) {
    collection->Bt_SetCorrectionPanel(kFirstCollectionEntry + Band());
  }
}

}  // namespace game
