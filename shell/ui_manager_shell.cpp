// The UI hub's shell: loading veil, stat tooltips, enchant label, options,
// review prompt, addresses and tab buttons.
#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/job_db.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backdrop.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_settings.h"
#include "shell/save_and_load.h"
#include "shell/screen_layers.h"
#include "shell/ui_manager.h"
#include "shell/ui_text.h"

namespace game {
namespace {

// The threshold each slider sets, in slider order.
float UIManager::*const kThresholds[4] = {&UIManager::PotionPercent_HP1, &UIManager::PotionPercent_HP2,
                                          &UIManager::PotionPercent_MP1, &UIManager::PotionPercent_MP2};

// The player's name leads the key, so characters with different names keep separate settings:
// slider 2 of a player "Abc" is stored under "AbcPPMP1". The index must be 0 to 3.
std::string OptionKey(int slider) {
  return Player::Instance().PlayerName + std::string(UIManager::kPotionKeys[static_cast<std::size_t>(slider)]);
}

// Cuts toward zero before the callers multiply: a Str of 10.9 counts as 10 and shows 1500 extra
// health, not 1635.
int Whole(float value) { return static_cast<int>(value); }

}  // namespace

void UIManager::Start() {
  BuildShellWidgets();
  // The options belong to a logged-in character; a hub without one has none.
  if (Player::TryInstance() == nullptr) return;
  // The stored values move the sliders without calling their handlers, so the thresholds stay 0
  // until the timed SetPPHPMP, two seconds later, or an earlier slider move computes them.
  LoadOption();
  Invoke(std::string(kSetPPHPMPTimer), kOptionRefreshDelay, [this] { SetPPHPMP(); });
}

// Many methods here call this first, because they may run before Start. Repeats must return at
// once, since the lists below are appended to and handlers are added. Without a root nothing is
// built and the flag stays false, so a later call can still do it.
void UIManager::BuildShellWidgets() {
  if (shell_built_ || root_ == nullptr) return;
  // Set before the building, so a handler that calls back into this method meanwhile returns at
  // once.
  shell_built_ = true;
  // The shell's panels hang apart from the toasts, which draw above everything.
  engine::Panel& shell = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "UIShell");
  shell.SetRect(engine::Rect{0, 0, 480, 800});
  shell.SetLayered(true);
  LoadingPanel = &shell.Add<engine::Panel>("LoadingPanel");
  LoadingPanel->SetScreenRect(engine::Rect{0, 0, 480, 800});
  LoadingPanel->SetLayer(screen_layers::kFullScreen);
  LoadingPanel->SetLayered(true);
  AddBackdrop(*LoadingPanel, "LoadingVeil", engine::Rect{0, 0, 480, 800}, kDimmed);
  auto& loading = LoadingPanel->Add<engine::Text>("LoadingText", UiText("Loading"));
  loading.SetRect(engine::Rect{40, 370, 400, 60});
  loading.SetFontSize(22);
  LoadingPanel->SetActive(false);

  ReviewPanel = &shell.Add<engine::Panel>("ReviewPanel");
  ReviewPanel->Add<engine::Text>("ReviewText", "리뷰를 남겨주시면 보상을 드립니다.");
  ReviewPanel->Add<engine::Button>("Bt_GoReview", "리뷰하기").AddOnClick([this] { GoReview(); });
  ReviewPanel->SetActive(false);

  engine::Panel& stats = shell.Add<engine::Panel>("Inven_StatInfo");
  // Index i in both lists belongs to case i of Button_ShowStat, so the lists, kStatInfoCount and
  // that switch must stay in step.
  for (int i = 0; i < kStatInfoCount; ++i) {
    engine::Panel& panel = stats.Add<engine::Panel>("Inven_StatInfoPanel" + std::to_string(i));
    Inven_StatInfoText.push_back(&panel.Add<engine::Text>("Inven_StatInfoText" + std::to_string(i)));
    Inven_StatInfoPanel.push_back(&panel);
    panel.SetActive(false);
  }

  engine::Panel& options = shell.Add<engine::Panel>("OptionPanel");
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const std::string name(kPotionKeys[at]);
    PotionPercentSlider[at] = &options.Add<engine::Slider>("PotionPercentSlider_" + name, 0.0F, 100.0F, 50.0F);
    PotionPercentText[at] = &options.Add<engine::Text>("PotionPercentText_" + name);
    // Attached after the slider and its text are both stored, because ChangePotionValue uses the
    // two. The loop index is captured by value, so each slider keeps its own number.
    PotionPercentSlider[at]->AddOnValueChanged([this, i](float) { ChangePotionValue(i); });
  }
  // The order is that of Optical_Bool: each toggle writes the switch with its own index, and the
  // isOptical methods use the same numbers.
  static constexpr const char* kOptical[4] = {"Optical_PlayerEffect", "Optical_PlayerText", "Optical_MonsterEffect",
                                              "Optical_MonsterText"};
  for (std::size_t i = 0; i < 4; ++i) {
    Optical_Select[i] = &options.Add<engine::Toggle>(kOptical[i], false);
    Optical_Select[i]->AddOnValueChanged([this, i](bool) { Optical_Bool[i] = Optical_Select[i]->IsOn(); });
  }
  Toggle_vibrate = &options.Add<engine::Toggle>("Toggle_vibrate", false);
  Toggle_vibrate->AddOnValueChanged([this](bool) { CheckDungeonVibrate(); });
  options.Add<engine::Button>("Bt_LocalSaveOption", "로컬 저장").AddOnClick([this] { LocalSave(); });
  options.SetActive(false);

  ButtonTabAni = &shell.Add<engine::Animator>("ButtonTabAni");
  GearButtonTabAni = &shell.Add<engine::Animator>("GearButtonTabAni");
}

// ---- Loading veil -----------------------------------------------------------------------

void UIManager::LoadingStart() {
  BuildShellWidgets();
  LoadingPanel->SetActive(true);
  // Raised at the start, so a single call hides the veil after one round of 1.3 seconds.
  isfinishLoading = true;
  StartSequence(LoadingSequence());
}

// A later call sets the flag again, so the earlier round sees it and hides the veil
// while the later one keeps waiting for a further call.
engine::Sequence UIManager::LoadingSequence() {
  for (;;) {
    co_await engine::Wait(kLoadingRound);
    // With calls at 0 and 1.0 seconds, the first round hides the veil at 1.3 and clears the flag;
    // the second finds it false at 2.3 and goes on looping.
    if (isfinishLoading) {
      LoadingPanel->SetActive(false);
      isfinishLoading = false;
      co_return;
    }
  }
}

// ---- Stat tooltips ------------------------------------------------------------------------

void UIManager::Button_ShowStat(int Num) {
  BuildShellWidgets();
  // A number out of range returns before the panels are hidden, so an open tooltip stays as it
  // was.
  if (Num < 0 || Num >= static_cast<int>(Inven_StatInfoPanel.size())) return;
  for (engine::Panel* panel : Inven_StatInfoPanel) panel->SetActive(false);
  Player& p = Player::Instance();
  const JobDBRow* job = JobDB::Instance().Find_ID(Key(p.JobID));
  // A missing job row and a cell that is not a whole number both count as 0, so the tooltip still
  // gets a line.
  const auto job_whole = [job](TextCell JobDBRow::*field) {
    return job != nullptr ? TryCellInt(job->*field).value_or(0) : 0;
  };
  // Unlike the values read through job_whole, this cell is shown as its raw text, and a missing
  // row leaves it empty.
  const std::string job_dd = job != nullptr ? job->DD : std::string();
  p.StringRemove();
  switch (Num) {
    case 0:
      p.StringWrite("추가 생명력 +");
      p.StringWrite(Whole(p.Str) * 150);
      p.StringWrite("\n추가 공격력 +");
      p.StringWrite(Whole(p.Str) * 3);
      break;
    case 1:
      p.StringWrite("추가 생명력 +");
      p.StringWrite(Whole(p.Dex) * 30);
      p.StringWrite("\n추가 공격력 +");
      p.StringWrite(Whole(p.Dex) * 5);
      break;
    case 2:
      p.StringWrite("추가 생명력 +");
      p.StringWrite(Whole(p.Int) * 18);
      p.StringWrite("\n추가 정신력 +");
      p.StringWrite(Whole(p.Int) * 120);
      p.StringWrite("\n추가 마법 공격력 +");
      p.StringWrite(core::FormatN1(core::Decimal(Whole(p.Int) * 10)));
      break;
    case 3:
      p.StringWrite("장비 공격력 +");
      p.StringWrite(Whole(p.GearAtks));
      p.StringWrite("\n기본 공격력 +");
      p.StringWrite(job_dd);
      break;
    case 4:
      p.StringWrite("장비 마법력 +");
      p.StringWrite(Whole(p.GearMAtks));
      p.StringWrite("\n기본 마법력 +");
      p.StringWrite(job_dd);
      break;
    case 5:
      p.StringWrite("적중력 +");
      p.StringWrite(p.Hit);
      p.StringWrite("%");
      break;
    case 6:
      p.StringWrite("회피력 +");
      p.StringWrite(core::FormatN0(p.Dodge));
      p.StringWrite("%");
      break;
    case 7:
      p.StringWrite("장비 방어력 +");
      p.StringWrite(Whole(p.GearDefs));
      p.StringWrite("\n기본 방어력 +");
      p.StringWrite(job_whole(&JobDBRow::PV));
      break;
    case 8:
      p.StringWrite("치명타 확률 +");
      p.StringWrite(core::FormatN0(p.CritPercent));
      p.StringWrite("%");
      break;
    case 9:
      p.StringWrite("치명타 피해 +");
      // CritDmgUpPercent is a fraction, so 0.5 shows as 50%; CritPercent in the case above is
      // already in percent and is not multiplied.
      p.StringWrite(core::FormatN0(p.CritDmgUpPercent * 100));
      p.StringWrite("%");
      break;
    case 10:
      p.StringWrite("장비 생명력 +");
      p.StringWrite(Whole(p.MaxGearHealth));
      p.StringWrite("\n기본 생명력 +");
      p.StringWrite(job_whole(&JobDBRow::Hp));
      break;
    case 11:
      p.StringWrite("장비 정신력 +");
      p.StringWrite(Whole(p.MaxGearMana));
      p.StringWrite("\n기본 정신력 +");
      p.StringWrite(job_whole(&JobDBRow::Mp));
      break;
    case 12:
      p.StringWrite("공격속도 ");
      // Only the plus has to be written, as a negative number brings its own sign.
      if (p.AttackSpeed >= 0) p.StringWrite("+");
      p.StringWrite(core::FormatN0(p.AttackSpeed));
      p.StringWrite("%\n<color=cyan>(마법 재사용시간 감소: ");
      // The speed is cut to a whole number before the factor: 25.6 counts as 25 and gives 17.5.
      p.StringWrite(static_cast<float>(Whole(p.AttackSpeed)) * 0.7F);
      p.StringWrite("%)</color>");
      break;
    case 13:
      p.StringWrite("채집 속도 +");
      p.StringWrite(Whole(p.GatherAtk));
      break;
    case 14:
      p.StringWrite("정신력 사용 ");
      // ReduceMana, like AddDotDmg and AddDefIgnore in the next two cases, is a fraction turned
      // into percent.
      p.StringWrite(p.ReduceMana * 100);
      p.StringWrite("%");
      break;
    case 15:
      p.StringWrite("상태이상피해 ");
      p.StringWrite(p.AddDotDmg * 100);
      p.StringWrite("%");
      break;
    case 16:
      p.StringWrite("방어력 관통 ");
      p.StringWrite(p.AddDefIgnore * 100);
      p.StringWrite("%");
      break;
    default:
      break;
  }
  const auto at = static_cast<std::size_t>(Num);
  // The text is finished before the panel is shown, so the tooltip does not open with the previous
  // contents.
  if (Num < kStatInfoCount) p.StringEnd(*Inven_StatInfoText[at]);
  Inven_StatInfoPanel[at]->SetActive(true);
}

// Entries of PlayerStatInfo may be null and are skipped. All panels are hidden before the range
// test, so a number such as -1 closes them all, unlike in Button_ShowStat.
void UIManager::SelectStatInfo(int Infonum) {
  for (engine::Panel* panel : PlayerStatInfo) {
    if (panel != nullptr) panel->SetActive(false);
  }
  if (Infonum >= 0 && Infonum < static_cast<int>(PlayerStatInfo.size()) && PlayerStatInfo[Infonum] != nullptr) {
    PlayerStatInfo[static_cast<std::size_t>(Infonum)]->SetActive(true);
  }
}

// ---- Enchant label -------------------------------------------------------------------------

std::string UIManager::EnchantLabel(int enchantnum) {
  static constexpr const char* kRoman[5] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ"};
  if (enchantnum >= 1 && enchantnum <= 10) return "+" + std::to_string(enchantnum);
  // The table starts at 0, so 13 reads entry 2, "Ⅲ".
  if (enchantnum >= 11 && enchantnum <= 15) return kRoman[enchantnum - 11];
  return {};
}

void UIManager::ShowEnchantNum(engine::Text& text, int enchantnum) { text.SetText(EnchantLabel(enchantnum)); }

// ---- Options -----------------------------------------------------------------------------------

void UIManager::ChangePotionValue(int slider) {
  // The common path of all four sliders: it sets the threshold in points, marks it as set, writes
  // the percent label and saves the percent. It runs on each slider move and from SetPPHPMP.
  BuildShellWidgets();
  const auto at = static_cast<std::size_t>(slider);
  const float value = PotionPercentSlider[at]->Value();
  this->*kThresholds[at] = ThresholdOf(slider);
  // From now on FollowPotionMaxima may recompute this threshold.
  threshold_set_[at] = true;
  core::TextBuilder label;
  label.Write(value).Write("%");
  PotionPercentText[at]->SetText(label.End());
  // SaveOption numbers the sliders HP1, MP1, HP2, MP2.
  static constexpr int kSaveSlot[4] = {0, 2, 1, 3};
  // Slider 1 (HP2) becomes save number 2, which SaveOption turns back into slider 1. This table
  // and kSlider there must stay inverse to each other, or a value would be saved under another
  // slider's key.
  SaveOption(kSaveSlot[at]);
}

float UIManager::ThresholdOf(int slider) const {
  const Player& player = Player::Instance();
  // Sliders 0 and 1 are the HP pair, 2 and 3 the MP pair.
  const float max = slider < 2 ? player.MaxHealth : player.MaxMana;
  // The result is in points: a maximum of 2000 with the slider at 30 gives 600.
  return max * PotionPercentSlider[static_cast<std::size_t>(slider)]->Value() * 0.01F;
}

void UIManager::FollowPotionMaxima() {
  // A threshold no handler has set yet stays 0 (the start-up refresh may not have run).
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // The percent stays and the points follow: at 30%, a maximum that grows from 2000 to 2500
    // moves the threshold from 600 to 750. Label and saved option hold the percent, so neither
    // needs a rewrite.
    if (threshold_set_[at]) this->*kThresholds[at] = ThresholdOf(i);
  }
}

void UIManager::ChangeValue_PPHP1() { ChangePotionValue(0); }
void UIManager::ChangeValue_PPHP2() { ChangePotionValue(1); }
void UIManager::ChangeValue_PPMP1() { ChangePotionValue(2); }
void UIManager::ChangeValue_PPMP2() { ChangePotionValue(3); }

void UIManager::SaveOption(int saveopt) {
  BuildShellWidgets();
  static constexpr int kSlider[4] = {0, 2, 1, 3};
  if (saveopt < 0 || saveopt > 3) return;
  // The argument is a save number (HP1, MP1, HP2, MP2), not a slider index. Numbers outside 0 to 3
  // were turned away above and store nothing.
  const int slider = kSlider[saveopt];
  EncryptedPlayerPrefs::SetFloat(OptionKey(slider), PotionPercentSlider[static_cast<std::size_t>(slider)]->Value());
}

void UIManager::LoadOption() {
  BuildShellWidgets();
  for (int i = 0; i < 4; ++i) {
    const std::string key = OptionKey(i);
    // A missing key leaves the slider at the 50 it was built with; testing the key keeps a stored
    // 0 apart from no stored value.
    if (!EncryptedPlayerPrefs::HasKey(key)) continue;
    // With a notification the handler would compute the threshold and save again the value just
    // read.
    PotionPercentSlider[static_cast<std::size_t>(i)]->SetValueWithoutNotify(EncryptedPlayerPrefs::GetFloat(key));
  }
}

// Brings thresholds and labels in line with the loaded sliders and the current maxima. As it goes
// through the slider handlers, it also writes all four percents back to the preferences.
void UIManager::SetPPHPMP() {
  ChangeValue_PPHP1();
  ChangeValue_PPHP2();
  ChangeValue_PPMP1();
  ChangeValue_PPMP2();
}

// This and the three methods below can run before the widgets exist: a toggle not yet built counts
// as off, so its display stays visible.
void UIManager::isOptical_PlayerEffectONOFF() { Optical_Bool[0] = Optical_Select[0] != nullptr && Optical_Select[0]->IsOn(); }
void UIManager::isOptical_PlayerTextONOFF() { Optical_Bool[1] = Optical_Select[1] != nullptr && Optical_Select[1]->IsOn(); }
void UIManager::isOptical_MonsterEffectONOFF() {
  Optical_Bool[2] = Optical_Select[2] != nullptr && Optical_Select[2]->IsOn();
}
void UIManager::isOptical_MonsterTextONOFF() { Optical_Bool[3] = Optical_Select[3] != nullptr && Optical_Select[3]->IsOn(); }

void UIManager::CheckDungeonVibrate() { isDungeonVibratorOn = Toggle_vibrate != nullptr && Toggle_vibrate->IsOn(); }

void UIManager::LocalSave() {
  // Without a SaveAndLoad in the scene the button does nothing.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveOther();
}

// ---- Review prompt and addresses ----------------------------------------------------------------

void UIManager::ShowReviewPanel() {
  BuildShellWidgets();
  ReviewPanel->SetActive(true);
  canboolreview = true;
}

void UIManager::GoReview() {
  BuildShellWidgets();
  // The gift is added on the press itself, before the address is opened; without an inventory it
  // is skipped and the rest still runs.
  if (Inventory* bag = Inventory::TryInstance()) bag->AddtoInventory_Lobby(kReviewGiftItem, kReviewGiftCount);
  const GameSettings* settings = GetGame().FindService<GameSettings>();
  // Without the service, the default in GameSettings supplies the address. That temporary lives
  // until the end of this statement, which covers the GoURL call but no longer use of the view.
  GoURL(settings != nullptr ? settings->review_url : GameSettings{}.review_url);
  ReviewPanel->SetActive(false);
  canboolreview = false;
  // The notice waits two seconds on a named timer, and Showa then reports the gift on the main
  // toast line.
  Invoke(std::string(kShowaTimer), kReviewNoticeDelay, [this] { Showa(); });
}

void UIManager::Showa() { AlertChat("지급완료", true); }

void UIManager::GoURL(std::string_view url) { GetGame().Service<engine::Device>().OpenURL(url); }

// ---- Tabs and scroll lists ---------------------------------------------------------------------

void UIManager::ButtonTab_Open() {
  BuildShellWidgets();
  isopenedButtonTab = !isopenedButtonTab;
  // For this animator 2 is open and 1 is closed.
  ButtonTabAni->SetInteger("State", isopenedButtonTab ? 2 : 1);
  ShowButtonTab();
}

// Sets the flag instead of flipping it, so closing a tab that is already closed leaves it closed.
void UIManager::ButtonTab_Close() {
  BuildShellWidgets();
  isopenedButtonTab = false;
  ButtonTabAni->SetInteger("State", 1);
  ShowButtonTab();
}

// The tab's buttons and the dimmed screen behind them follow the flag, so a
// close from travel or a fight folds the tab as the menu button would.
void UIManager::ShowButtonTab() {
  for (std::string_view name : {"ButtonTab", "ButtonTabBackdrop"}) {
    // These widgets are not built here, so they are looked up by name on each call, and one that
    // is absent is skipped.
    if (engine::Widget* row = GetGame().Ui().Find(name)) row->SetActive(isopenedButtonTab);
  }
}

void UIManager::GearButtonTab_Open() {
  BuildShellWidgets();
  isopenedGearButtonTab = !isopenedGearButtonTab;
  // The numbers run the other way round from ButtonTabAni: 1 is open, 2 is closed.
  GearButtonTabAni->SetInteger("State", isopenedGearButtonTab ? 1 : 2);
}

void UIManager::SetRectReset(engine::Widget& rect) {
  // Width and height are kept: {30, 40, 200, 100} becomes {0, 0, 200, 100}. A widget with no rect
  // yet starts from a default one.
  engine::Rect area = rect.GetRect().value_or(engine::Rect{});
  area.x = 0;
  area.y = 0;
  rect.SetRect(area);
}

}  // namespace game
