/*
 * A picture is drawn at random and placed on a random choice button, and the press is judged by
 * comparing picture indexes. Awake builds the hidden panel, ShwoAutoCheckPanel deals the pictures,
 * and PressButton closes it and either starts the wave or sends the player away. The flag
 * isDoingAutoCheck carries a failed check over to the next start, where DungeonManager reads it.
 */
#include "modes/dungeon/dungeon_auto_check.h"

#include "combat/battle_manager.h"
#include "combat/locate_manager.h"
#include "combat/new_battle_manager.h"
#include "modes/contents_config.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "platform/engine/text.h"
#include "player/player.h"
#include "shell/ui_text.h"

namespace game {

void DungeonAutoCheck::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "DungeonAutoCheck");
  AutoDungeonCheckPanel = &root.Add<engine::Panel>("AutoDungeonCheckPanel");
  AutoDungeonCheckPanel->Add<engine::Text>("AutoCheckPrompt", UiText("AutoCheckPrompt"));
  SelectedItem = &AutoDungeonCheckPanel->Add<engine::Image>("SelectedItem");
  engine::Panel& choices = AutoDungeonCheckPanel->Add<engine::Panel>("AutoCheckChoices");
  for (std::string_view picture : contents_config::kCheckPictures) ItemImages.emplace_back(picture);
  for (int i = 0; i < contents_config::kCheckButtons; ++i) {
    const std::string n = std::to_string(i);
    auto& button = choices.Add<engine::Button>("Bt_AutoCheckChoice" + n);
    // `i` is captured by value, so each button keeps its own index after the loop.
    button.AddOnClick([this, i] { PressButton(i); });
    ChooseItemImage.push_back(&button.Add<engine::Image>("AutoCheckChoiceImage" + n));
  }
  AutoDungeonCheckPanel->SetActive(false);
}

void DungeonAutoCheck::ShwoAutoCheckPanel(bool /*isAuto*/) {
  if (const BattleManager* bm = BattleManager::TryInstance(); bm != nullptr && bm->isdungeonFight) return;
  engine::Random& rng = GetGame().Service<engine::Random>();
  const int n = static_cast<int>(ChooseItemImage.size());
  // One place per button, holding an index into ItemImages and not a button number.
  RandomCheckIndex.assign(static_cast<std::size_t>(n), 0);
  AutoDungeonCheckPanel->SetActive(true);
  NowCheckINDEX = rng.Range(0, static_cast<int>(ItemImages.size()));
  SelectedItem->SetSprite(ItemImages[static_cast<std::size_t>(NowCheckINDEX)]);
  RandomCheckIndex[static_cast<std::size_t>(rng.Range(0, n))] = NowCheckINDEX;
  for (int i = 0; i + 1 < n; ++i) {
    // The draw is later used as an index into ItemImages, so there must be no more buttons than
    // pictures: with 3 buttons it is 0, 1 or 2, all within the 4 pictures.
    const int r = rng.Range(0, n);
    int& shown = RandomCheckIndex[static_cast<std::size_t>(i)];
    if (shown == 0) shown = r;
  }
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    ChooseItemImage[at]->SetSprite(ItemImages[static_cast<std::size_t>(RandomCheckIndex[at])]);
  }
}

void DungeonAutoCheck::PressButton(int Index) {
  // Also covers a press before the first deal, when RandomCheckIndex is still empty.
  if (Index < 0 || static_cast<std::size_t>(Index) >= RandomCheckIndex.size()) return;
  AutoDungeonCheckPanel->SetActive(false);
  // Pictures are compared, not positions, so two buttons showing the wanted picture would both be
  // right.
  if (RandomCheckIndex[static_cast<std::size_t>(Index)] == NowCheckINDEX) {
    if (BattleManager* bm = BattleManager::TryInstance()) bm->dungeonclearCount = 0;
    isDoingAutoCheck = false;
    if (NewBattleManager* battle = NewBattleManager::TryInstance()) battle->SpawnMonster_Dungeon();
    return;
  }
  if (LocateManager* locate = LocateManager::TryInstance()) locate->GoAnotherMap(Player::kTownMap);
  // Makes AutoDungeonSetting_Button ask again on the next start whatever the clear count is; only
  // a right pick lifts it.
  isDoingAutoCheck = true;
}

}  // namespace game
