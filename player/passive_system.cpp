/*
 * Draws a random passive for gold or fire, stores its id in the player record and publishes its
 * bonuses for the stat formula. The buy buttons all go through Buy, which picks a row, takes the
 * payment, locks further draws for a moment and hands the id to StartChange to save and show.
 * Refresh writes the texts and then calls RefreshStat, which copies the row's cells into
 * PassiveBonus before the stats are recomputed.
 */
#include "player/passive_system.h"

#include <vector>

#include "data/cell.h"
#include "data/tables/passive_db.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/gear_links.h"
#include "player/inventory.h"
#include "player/passive_bonus.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/start_up_seams.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

float F(const std::string& cell) { return TryCellFloat(cell).value_or(0); }

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

}  // namespace

void PassiveSystem::Awake() {
  // The hook captures nothing and looks the instance up when it is called, so it does nothing
  // while no PassiveSystem exists.
  GetGame().Service<StartUpSeams>().RefreshPassive = [] {
    if (PassiveSystem* passive = TryInstance()) passive->RefreshPassive();
  };
}

std::string PassiveSystem::TierOf(int roll) {
  // Checked from the top, so each limit is the lowest roll of its tier. Of the 100 rolls the tiers
  // get 45, 25, 16, 10 and 4; a roll of 29 gives tier 3.
  if (roll >= 55) return "1";
  if (roll >= 30) return "2";
  if (roll >= 14) return "3";
  if (roll >= 4) return "4";
  return "5";
}

int PassiveSystem::GetReward() {
  engine::Random& random = GetGame().Service<engine::Random>();
  const std::string tier = TierOf(random.Range(0, 100));
  const PassiveDB& table = PassiveDB::Instance();
  // The tier is rolled before the row, so the number of rows in a tier does not change how often
  // that tier comes up. Rows whose ID is not a number are left out.
  std::vector<int> candidates;
  for (int num = 0; num < table.NumRows(); ++num) {
    const PassiveDB::Row* row = table.Find_Num(Key(num));
    if (row == nullptr || row->Rare != tier) continue;
    if (auto id = TryCellInt(row->ID)) candidates.push_back(*id);
  }
  if (candidates.empty()) return 0;
  return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

void PassiveSystem::Bt_ChangePassiveUsingGold() { Buy(Draw::kGold); }
void PassiveSystem::Bt_ChangePassiveUsingGold_Double() { Buy(Draw::kDoubleGold); }
void PassiveSystem::Bt_ChangePassiveUsingFire() { Buy(Draw::kFire); }

void PassiveSystem::Buy(Draw draw) {
  if (isanimate) return;
  BackendInGame* backend = BackendInGame::TryInstance();
  if (backend == nullptr || !backend->CheckIsRealID()) return;
  // The draw is made before the payment, so a tier without rows costs nothing.
  const int reward = GetReward();
  if (reward == 0) {
    UIManager::Toast(kNoDraw, false);
    return;
  }
  Player& player = Player::Instance();
  // Either call deducts the price only when it returns true. At the default GoldCost a double draw
  // takes 2 x 5,000,000 = 10,000,000.
  const bool paid = draw == Draw::kFire ? player.UsingFire(FireCost)
                                        : player.UsingGold(core::Decimal(GoldCost) * (draw == Draw::kGold ? 1 : 2));
  if (!paid) return;
  isanimate = true;
  Invoke(std::string(kLockTimer), kLockSeconds, [this] { isanimate = false; });
  // Must run before StartChange, which overwrites PassiveID. A plain gold draw offers no way back,
  // so it leaves this field alone.
  if (draw != Draw::kGold) PreviousPassive = player.PassiveID;
  StartChange(reward);
  if (draw != Draw::kGold) ShowChoice(true);
}

void PassiveSystem::Bt_ReturnPassive() {
  Player::Instance().PassiveID = PreviousPassive;
  Refresh();
  SavePassive();
  ShowChoice(false);
}

void PassiveSystem::Bt_KeepPassive() { ShowChoice(false); }

void PassiveSystem::ShowChoice(bool shown) const {
  // The two swap places: while the keep-or-return choice is open, the buy button is hidden.
  if (FireYesNoButton != nullptr) FireYesNoButton->SetActive(shown);
  if (BuyPassiveButton != nullptr) BuyPassiveButton->SetActive(!shown);
}

void PassiveSystem::StartChange(int Reward) {
  Player::Instance().PassiveID = Reward;
  SavePassive();
  Refresh();
  if (PassiveAniamtor != nullptr) PassiveAniamtor->SetTrigger("show");
}

void PassiveSystem::SavePassive() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAllLocal();
}

void PassiveSystem::Refresh() {
  const int id = Player::Instance().PassiveID;
  // Id 0 means no passive. It and an id without a row both show the kNone text and, through
  // RefreshStat, give zero bonuses.
  const PassiveDB::Row* row = id == 0 ? nullptr : PassiveDB::Instance().Find_ID(Key(id));
  if (row != nullptr) {
    const std::string name = Inventory::ChangeItemNameColor(row->Name, TryCellInt(row->Rare).value_or(0));
    SetText(NowPassiveText, name);
    SetText(BuyPassiveText, name);
    SetText(NowPassiveInfoText, row->Description);
    SetText(BuyPassiveInfoText, row->Description);
  } else {
    SetText(NowPassiveText, std::string(kNone));
    SetText(BuyPassiveText, std::string(kNone));
    SetText(NowPassiveInfoText, "");
    SetText(BuyPassiveInfoText, "");
  }
  RefreshStat();
}

void PassiveSystem::RefreshStat() {
  const int id = Player::Instance().PassiveID;
  const PassiveDB::Row* row = id == 0 ? nullptr : PassiveDB::Instance().Find_ID(Key(id));
  // A missing row or a cell that is not a number reads as 0, so no bonus of the previous passive
  // lingers.
  const auto v = [row](TextCell PassiveDB::Row::*field) { return row == nullptr ? 0.0F : F(row->*field); };
  using R = PassiveDB::Row;
  DrainHPP = v(&R::DrainHPP);
  DD = v(&R::DD);
  PV = v(&R::PV);
  DV = v(&R::DV);
  HIT = v(&R::HIT);
  HP = v(&R::HP);
  MP = v(&R::MP);
  PVIGNORE = v(&R::PVIGNORE);
  CRIT = v(&R::CRIT);
  CRITP = v(&R::CRITP);
  GATHER = v(&R::GATHER);
  STR = v(&R::STR);
  DEX = v(&R::DEX);
  INT = v(&R::INT);
  ATTACKSPPED = v(&R::ATTACKSPPED);
  PassiveStats& out = GetGame().Service<PassiveBonus>().values;
  // The values go in by position, so their order must follow the fields of PassiveStats, not the
  // assignments above. They are stored before the stat call below so that it can use the new
  // bonuses.
  out = {STR, DEX, INT, DD, PV, DV, HIT, CRIT, CRITP, HP, MP, GATHER, ATTACKSPPED, DrainHPP, PVIGNORE};
  // A draw during a fight must not refill HP and MP.
  gear_links::SetStatKeepingFight();
}

}  // namespace game
