/*
 * Builds the HUD's texts, bars and icons in Awake and copies the player's numbers into them on
 * request. Awake has to run first, since the refresh methods use the widget pointers unchecked.
 * SetStat is the full pass, from totals through sheets and labels to refilled bars, while the
 * smaller methods redraw one part. The same class picks the load path at start-up and runs the
 * two-press quit, which saves before it leaves.
 */
#include "shell/game_managers.h"

#include <cstddef>
#include <string>

#include "core/number_format.h"
#include "core/text.h"
#include "data/tables/job_db.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/stat_sheets.h"
#include "shell/bar_colors.h"
#include "shell/backend_in_game.h"
#include "shell/backend_manager.h"
#include "shell/save_and_load.h"
#include "shell/start_up_seams.h"
#include "shell/ui_manager.h"
#include "shell/overlay_stack.h"

namespace game {
namespace {

// A bar's fill; an empty maximum gives an empty bar.
float Fraction(float cur, float max) {
  // There is no upper clamp here; RefreshHPMP cuts the current values to their maxima before it
  // calls this.
  return max > 0 ? cur / max : 0.0F;
}

}  // namespace

// The highest band is tested first, and each band counts from 1 again: 1000 shows LV.1000, 1001
// shows a red LV.1, 1200 a red LV.200, and 1201 starts the last band at 1.
std::string GameManagers::LevelLabel(int level) {
  if (level >= 1201) return "<color=magenta>선구자 " + std::to_string(level - 1200) + "</color>";
  if (level >= 1001) return "<color=red>LV." + std::to_string(level - 1000) + "</color>";
  return "LV." + std::to_string(level);
}

std::string GameManagers::MoneyLabel(const core::Decimal& amount) {
  return core::FormatN0(amount);
}

std::string GameManagers::HealthLabel(float cur, float max) {
  return core::FormatN0(cur) + "/" + core::FormatN0(max);
}

void GameManagers::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "GameManagers");
  IDTEXT = &root.Add<engine::Text>("IDTEXT");
  Gameversion =
      &root.Add<engine::Text>("Gameversion", "ver." + GetGame().Service<engine::Device>().Version());
  engine::Panel& stats = root.Add<engine::Panel>("MainStat");
  // Creation order fixes the indexes WriteStatSheets relies on: 12 to 14 go to the inventory
  // sheet, the others up to 16 to the main one. The count must therefore stay at 17 or more.
  for (int i = 0; i < kMainStatTexts; ++i)
    MainStatText.push_back(&stats.Add<engine::Text>("MainStatText" + std::to_string(i)));
  for (int i = 0; i < 3; ++i) StatText.push_back(&root.Add<engine::Text>("StatText" + std::to_string(i)));
  for (int i = 0; i < 4; ++i) InfoText.push_back(&root.Add<engine::Text>("InfoText" + std::to_string(i)));
  LvText_Inven = &root.Add<engine::Text>("LvText_Inven");
  MoneyText = &root.Add<engine::Text>("MoneyText");
  FireText = &root.Add<engine::Text>("FireText");
  ExpText = &root.Add<engine::Text>("ExpText");
  GameInfo = &root.Add<engine::Panel>("GameInfo");
  GameInfo->SetActive(false);
  PlayerHealth = &root.Add<engine::Image>("PlayerHealth");
  PlayerHealth->SetColor(bar_colors::kHealth);
  PlayerHealthText = &root.Add<engine::Text>("PlayerHealthText");
  PlayerShield = &root.Add<engine::Image>("PlayerShield");
  PlayerShield->SetColor(bar_colors::kShield);
  PlayerShield->SetFillAmount(0);  // no shield until one is cast
  PlayerMana = &root.Add<engine::Image>("PlayerMana");
  PlayerMana->SetColor(bar_colors::kMana);
  PlayerExp = &root.Add<engine::Image>("PlayerExp");
  PlayerExp->SetColor(bar_colors::kExp);
  PremiumIcon = &root.Add<engine::Panel>("PremiumIcon");
  PremiumIcon->SetActive(false);
  // A child of the icon, so SetPremiumService switches only the icon and writes the text when
  // premium is on.
  PreminumLeftTimeText = &PremiumIcon->Add<engine::Text>("PreminumLeftTimeText");
  LvAni = &root.Add<engine::Animator>("LvAni");
}

void GameManagers::WriteStatSheets() {
  Player& p = Player::Instance();
  ShowStateText(p, StatText[0], StatText[1], StatText[2]);
  ShowInvenStateText(p, MainStatText[12], MainStatText[13], MainStatText[14]);
  MainStatTexts texts;
  texts.AtkText = MainStatText[0];
  texts.S_AtkText = MainStatText[1];
  texts.HitText = MainStatText[2];
  texts.DodgeText = MainStatText[3];
  texts.DefText = MainStatText[4];
  texts.CritText = MainStatText[5];
  texts.CritPText = MainStatText[6];
  texts.HealthText = MainStatText[7];
  texts.ManaText = MainStatText[8];
  texts.AttackspeedText = MainStatText[9];
  texts.GatherText = MainStatText[10];
  texts.ReduceManaText = MainStatText[11];
  texts.DotDmgText = MainStatText[15];
  texts.PVignoreText = MainStatText[16];
  ShowMainStatText(p, texts);
}

// GetTotalStats comes first because the sheets, labels and bars below all draw on the player's
// values. This pass also refills health and mana and clears the shield, so it does not suit a
// change that must keep the current values.
void GameManagers::SetStat() {
  Player& p = Player::Instance();
  p.GetTotalStats();
  WriteStatSheets();
  if (UIManager* ui = UIManager::TryInstance()) ui->FollowPotionMaxima();
  SetInfo();
  // The bag window's label follows the level SetInfo just refreshed.
  LvText_Inven->SetText(LevelLabel(p.Lv));
  ResetHPMP();
  RefreshHPMP();
  ResetHPMP();
  GetGame().Service<StartUpSeams>().ShowRefrshCheckdmg();
  RefreshExpBar(p.EXP, p.MaxExp);
}

// Shares SetStat's first steps but leaves out SetInfo, ResetHPMP and the experience bar, so it
// does not itself refill health or mana.
void GameManagers::SetBattleStat() {
  Player::Instance().GetTotalStats();
  WriteStatSheets();
  if (UIManager* ui = UIManager::TryInstance()) ui->FollowPotionMaxima();
}

void GameManagers::SetInfo() {
  Player& p = Player::Instance();
  // An index outside the name table, negative ones included, gives an empty label instead of
  // reading past the end.
  const auto pick = [](const auto& names, int at) {
    return at >= 0 && static_cast<std::size_t>(at) < names.size() ? names[static_cast<std::size_t>(at)]
                                                                  : std::string();
  };
  p.StringRemove();
  p.StringWrite(pick(Races_string, p.Racenum));
  p.StringEnd(*InfoText[0]);
  p.StringRemove();
  p.StringWrite(pick(Sex_string, p.SexNum));
  p.StringEnd(*InfoText[1]);
  p.StringRemove();
  p.StringWrite(core::FormatGeneral(p.BattlePoint));
  p.StringEnd(*InfoText[2]);
  // The job's table row decides the level: p.Lv is overwritten when the row exists and its text
  // parses, and otherwise keeps its value. This must precede the level label below, and SetStat's
  // bag label depends on it too.
  if (const JobDBRow* row = JobDB::Instance().Find_ID(std::to_string(p.JobID))) {
    if (auto lv = core::TryParseInt(row->Lv)) p.Lv = *lv;
  }
  p.StringRemove();
  p.StringWrite(LevelLabel(p.Lv));
  p.StringEnd(*InfoText[3]);
  // Runs before the next StringRemove, while the level label is still the text last written.
  if (p.Lv >= 1201) p.StringEnd(*LvText_Inven);
  p.StringRemove();
  p.StringWrite(MoneyLabel(p.GetMoney()));
  p.StringEnd(*MoneyText);
  p.StringRemove();
  p.StringWrite(MoneyLabel(p.GetFire()));
  p.StringEnd(*FireText);
}

// Fills up to the maxima as they stand now, so new totals have to be worked out before this is
// called.
void GameManagers::ResetHPMP() const {
  Player& p = Player::Instance();
  p.CurSh = 0;
  p.CurHp = p.MaxHealth;
  p.CurMp = p.MaxMana;
  RefreshHPMP();
}

void GameManagers::SetHPMP() const {
  ResetHPMP();
  RefreshHPMP();
}

void GameManagers::RefreshHPMP() const {
  Player& p = Player::Instance();
  // The clamps write back to the player, not just to the display: 120 health with a maximum of 100
  // becomes 100, and the bar is full. The shield is capped by maximum health, having no maximum of
  // its own here.
  if (p.CurHp > p.MaxHealth) p.CurHp = p.MaxHealth;
  if (p.CurMp > p.MaxMana) p.CurMp = p.MaxMana;
  if (p.CurSh > p.MaxHealth) p.CurSh = p.MaxHealth;
  PlayerHealth->SetFillAmount(Fraction(p.CurHp, p.MaxHealth));
  PlayerHealthText->SetText(HealthLabel(p.CurHp, p.MaxHealth));
  PlayerMana->SetFillAmount(Fraction(p.CurMp, p.MaxMana));
}

void GameManagers::RefreshExpBar(const core::Decimal& curexp, const core::Decimal& maxexp) const {
  // A zero or negative maximum must not reach the division below; it shows an empty bar and a zero
  // percentage.
  if (maxexp <= core::Decimal()) {
    PlayerExp->SetFillAmount(0);
    ExpText->SetText(core::FormatN1(core::Decimal()) + "%");
    return;
  }
  // 30 of 120 gives 0.25: the bar takes the ratio itself, the text the ratio times 100.
  const core::Decimal ratio = curexp / maxexp;
  PlayerExp->SetFillAmount(static_cast<float>(ratio.ToDouble()));
  ExpText->SetText(core::FormatN1(ratio * core::Decimal(100)) + "%");
}

void GameManagers::RefreshMoney() const {
  const Player& p = Player::Instance();
  MoneyText->SetText(MoneyLabel(p.GetMoney()));
  FireText->SetText(MoneyLabel(p.GetFire()));
  // More than a redraw: each call also asks for a money save when a SaveAndLoad exists, so change
  // the balances before calling.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveMoney();
}

void GameManagers::SetPremiumService() const {
  Player& p = Player::Instance();
  if (p.isPremium) {
    PremiumIcon->SetActive(true);
    PreminumLeftTimeText->SetText("종료 날짜:\n" + p.PremiumDeleteTime.Format("yyyy년MM월dd일 HH:mm"));
  } else {
    PremiumIcon->SetActive(false);
  }
  p.AutoBattleCount = p.isPremium ? 1 : 3;
  // Called in both cases, once AutoBattleCount is set. The stat sheets are not rewritten here;
  // that takes SetStat or SetBattleStat.
  p.GetTotalStats();
}

void GameManagers::InvokePremium() {
  InvokeRepeating(std::string(kPremiumTimer), kPremiumFirst, kPremiumPeriod, [this] { PreminumInvoke(); });
}

void GameManagers::PreminumInvoke() {
  Player::Instance().SetPremiumTime();
}

void GameManagers::LvAnimatorStart() const {
  LvAni->SetTrigger("Lvup");
}

void GameManagers::GiveGoldFire() {
  Player::Instance().SetFire(GetGame().Service<engine::Random>().Range(50, 120));
  UIManager::Toast("지원 완료", true);
}

// The label itself holds the name, so this is meaningful only after LoadGameManager has written
// it.
std::string GameManagers::getnickname() const {
  return IDTEXT->GetText();
}

void GameManagers::GiveEventItem() {
  if (Inventory* bag = Inventory::TryInstance()) {
    bag->AddtoInventory_Lobby(kGiftItemA, 1);
    bag->AddtoInventory_Lobby(kGiftItemB, 1);
  }
}

// Three starts are told apart. A new player gets the info panel, the town and the gift; a
// returning one is read from the local save; if that read fails, the town is set and the backend
// row is requested. A successful local load leaves the location alone.
void GameManagers::LoadGameManager() {
  Player& p = Player::Instance();
  if (p.isNew) {
    p.isNew = false;
    GameInfo->SetActive(true);
    p.NowLocate = Player::kTownMap;
    // The gift waits for the timer, and GiveEventItem looks up the bag only when it fires; without
    // a bag then, nothing is added.
    Invoke(std::string(kGiftTimer), kGiftDelay, [this] { GiveEventItem(); });
    UIManager::Toast("이벤트 아이템 지급 완료", true);
    if (BackendInGame* backend = BackendInGame::TryInstance()) backend->SetNewplayer();
  } else if (SaveAndLoad* save = SaveAndLoad::TryInstance(); save != nullptr && !save->LoadAllLocal()) {
    p.NowLocate = Player::kTownMap;
    // The row's own save number: this start is a cloud load, and a number one
    // behind the row's would never pass the guard or save again.
    if (BackendInGame* backend = BackendInGame::TryInstance()) backend->GetPlayerMainStat();
  }
  IDTEXT->SetText(BackendManager::GetUserNickname().value_or(std::string()));
}

// ---- Back key and quit -------------------------------------------------------------

void GameManagers::OnBackKey() {
  // An open panel closes first; the quit warning only over the bare view.
  if (OverlayStack* stack = OverlayStack::TryInstance(); stack != nullptr && stack->Back()) return;
  ++exitCountValue;
  // Asked before the Invoke below, which would make it true: the first press shows the warning, a
  // second one while the timer is pending does not.
  if (!IsInvoking(kDoubleClickTimer)) UIManager::Toast("게임을 종료 하시겠습니까?\n(뒤로가기 2번)", true);
  Invoke(std::string(kDoubleClickTimer), kDoubleClickSeconds, [this] { disable_DoubleClick(); });
  // The first press leaves the count at 1; a second before it is reset makes 2. The timer is then
  // cancelled, the count cleared and the local save requested before the quit sequence starts.
  if (exitCountValue == 2) {
    CancelInvoke(kDoubleClickTimer);
    exitCountValue = 0;
    if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAllLocal();
    OutGame();
  }
}

void GameManagers::OutGame() {
  StartSequence(OutGameSequence());
}

// A coroutine: each co_await hands control back to the engine, so the game keeps running and the
// message can be seen before Quit.
engine::Sequence GameManagers::OutGameSequence() {
  co_await engine::Wait(kOutGameFirst);
  UIManager::Toast("2초 뒤 게임이 종료됩니다.", true);
  co_await engine::Wait(kOutGameSecond);
  GetGame().Service<engine::Device>().Quit();
}

}  // namespace game
