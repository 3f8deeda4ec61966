/*
 * Drives the skill window: it builds the widgets, moves skills between the bag list and the equip
 * cells, and describes the selected skill. A tap on a cell calls Showinfo, which sets NowSkillID;
 * the window's buttons then act on that id at once or turn on a mode in which the next tap on an
 * equip cell finishes the move. StopEquipSkill_Button ends both modes and clears NowSkillID.
 * RefreshAllSkillInven redraws the bag and also updates the fight buttons and saves. In
 * Equip_Skills a 0 is an empty cell, while skills leaving InventorySkills are erased from it.
 */
#include "player/skill.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/skill_db.h"
#include "platform/engine/game.h"
#include "player/gear_links.h"
#include "player/player.h"
#include "player/pvespecsystem.h"
#include "player/skill_button.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr engine::Color kGaugeFull{0, 1, 1, 1};
constexpr engine::Color kGaugeFilling{1, 0.92F, 0.016F, 1};

bool Holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

Skill::Skill(SkillHolder& held)
    : Equip_Skills(held.Equip_Skills), InventorySkills(held.InventorySkills), skillusemax(held.skillusemax) {}

void Skill::Awake() {
  BuildWidgets();
}

void Skill::BuildWidgets() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "Skill");
  root.Add<engine::Button>("Bt_OpenSkillPanel", "스킬").AddOnClick([this] { OpenSkillPanel(); });
  SkillPanel = &root.Add<engine::Panel>("SkillPanel");
  SkillPanel->SetActive(false);
  SkillPanelAni = &SkillPanel->Add<engine::Animator>("SkillPanelAni");
  SkillPanel->Add<engine::Button>("Bt_CloseSkillPanel", "닫기").AddOnClick([this] { CloseSkillPanel(); });

  engine::Panel& equip = SkillPanel->Add<engine::Panel>("EquipSkillSlots");
  EquipSkillSlot.resize(kEquipCells);
  for (int i = 0; i < kEquipCells; ++i) {
    const std::string n = std::to_string(i);
    SkillEquipSlot& cell = EquipSkillSlot[static_cast<std::size_t>(i)];
    engine::Panel& panel = equip.Add<engine::Panel>("EquipSkillSlot" + n);
    cell.EquipNum = i;
    cell.EquipSkillInfoButton = &panel.Add<engine::Button>("EquipSkillInfoButton" + n);
    cell.SkillImage = &cell.EquipSkillInfoButton->Add<engine::Image>("EquipSkillImage" + n);
    cell.SkillType_Image[0] = &cell.EquipSkillInfoButton->Add<engine::Image>("EquipSkillPhysic" + n);
    cell.SkillType_Image[1] = &cell.EquipSkillInfoButton->Add<engine::Image>("EquipSkillMagic" + n);
    // The index is captured by value, so each button keeps the number of its own cell after the
    // loop moves on.
    cell.EquipSkillInfoButton->AddOnClick([this, i] { EquipCellTapped(i); });
    cell.DisableEquip();
  }

  ScrollRect = &SkillPanel->Add<engine::ScrollView>("SkillInvenScroll");
  SkillInvenSlot.resize(kBagCells);
  for (int i = 0; i < kBagCells; ++i) {
    const std::string n = std::to_string(i);
    SkillSlot& cell = SkillInvenSlot[static_cast<std::size_t>(i)];
    engine::Panel& panel = ScrollRect->Content().Add<engine::Panel>("SkillInvenSlot" + n);
    cell.Skillinvennum = i;
    cell.InvenSkillButton = &panel.Add<engine::Button>("InvenSkillButton" + n);
    cell.SkillImage = &cell.InvenSkillButton->Add<engine::Image>("InvenSkillImage" + n);
    cell.DisAbleImage = &panel.Add<engine::Image>("InvenSkillDisable" + n);
    cell.InvenSkillButton->AddOnClick([this, i] { InvenCellTapped(i); });
    cell.DisableInven();
  }

  SkillPutBlackPanel = &SkillPanel->Add<engine::Panel>("SkillPutBlackPanel");
  SkillPutBlackPanel->SetActive(false);
  SkillPutBlackPanel->Add<engine::Button>("Bt_StopEquipSkill", "취소").AddOnClick([this] {
    StopEquipSkill_Button();
  });

  InfoWindow = &SkillPanel->Add<engine::Panel>("SkillInfoWindow");
  InfoWindow->SetActive(false);
  Info_SkillImage = &InfoWindow->Add<engine::Image>("Info_SkillImage");
  Info_SkillTypeImage = &InfoWindow->Add<engine::Image>("Info_SkillTypeImage");
  Info_SkillNameText = &InfoWindow->Add<engine::Text>("Info_SkillNameText");
  Info_SkillDescriptionText = &InfoWindow->Add<engine::Text>("Info_SkillDescriptionText");
  Info_SkillDamageText = &InfoWindow->Add<engine::Text>("Info_SkillDamageText");
  Info_CoolTime = &InfoWindow->Add<engine::Text>("Info_CoolTime");
  Info_Requires = &InfoWindow->Add<engine::Text>("Info_Requires");
  EquipButton = &InfoWindow->Add<engine::Button>("EquipButton", "장착");
  EquipButton->AddOnClick([this] { EquipSkill_Button(); });
  RemoveSkillButton = &InfoWindow->Add<engine::Button>("RemoveSkillButton", "삭제");
  RemoveSkillButton->AddOnClick([this] { RemoveSkillFromInven(); });
  UnEquipButton = &InfoWindow->Add<engine::Button>("UnEquipButton", "해제");
  UnEquipButton->AddOnClick([this] { Unequip_button(); });
  ChangeButton = &InfoWindow->Add<engine::Button>("ChangeButton", "교체");
  ChangeButton->AddOnClick([this] { ExchangeEquipSkillButton(); });
  InfoWindow->Add<engine::Button>("Bt_CloseSkillInfo", "닫기").AddOnClick([this] {
    StopEquipSkill_Button();
  });

  SuperSkillGauge = &root.Add<engine::Image>("SuperSkillGauge");
  SuperSkillGauge->SetFillAmount(0);
}

// ---- Bag and equip cells -------------------------------------------------------------------

void Skill::AwakeSkillInven() {
  // Reads the number of cells, so BuildWidgets has to run first; with no cells the limit would be
  // 0 and isInvenfull(1) would hold even for an empty bag.
  MaxSkillInvenNum = static_cast<int>(SkillInvenSlot.size());
}

void Skill::LoadPrefSkils() {
  RefreshAllSkillInven();
  RefreshEquipSkillSlot();
  CancelInvoke(kButtonRefreshTimer);
  Invoke(std::string(kButtonRefreshTimer), kButtonRefreshDelay, [this] { ShowActiveSkillRefresh(); });
}

// A skill exists once, either in the bag or on an equip cell, so adding one already owned does
// nothing.
void Skill::AddSkillToS_Inventory(int SkillID) {
  if (CheckSameSkill(SkillID)) return;
  InventorySkills.push_back(SkillID);
  RefreshAllSkillInven();
}

bool Skill::CheckSameSkill(int SkillID) const {
  return Holds(InventorySkills, SkillID) || Holds(Equip_Skills, SkillID);
}

// Filling the last cell is allowed: with a limit of 50, 48 skills and 2 more make 50 and fit,
// while 49 and 2 make 51 and do not.
bool Skill::isInvenfull(int Howmany) const {
  return Howmany + static_cast<int>(InventorySkills.size()) > MaxSkillInvenNum;
}

bool Skill::CheckCanEquipSkill(int SkillID) const {
  const std::string& weapon = Player::Instance().WeaponType;
  // This weapon type accepts every skill, even an id without a table row.
  if (weapon == "복합") return true;
  const SkillDB::Row* row = SkillDB::Instance().Find_Id(Key(SkillID));
  return row != nullptr && row->CheckType == weapon;
}

// Returns a skill the current weapon does not allow to the bag. With a full bag it stays equipped,
// since moving it would push the list past the last cell.
void Skill::CheckWeaponTypeEquipSkill(int skillid) {
  if (CheckCanEquipSkill(skillid) || isInvenfull(1)) return;
  if (!Holds(Equip_Skills, skillid)) return;
  InventorySkills.push_back(skillid);
  // The entry becomes 0 instead of being erased, so the other skills keep their cell numbers.
  std::replace(Equip_Skills.begin(), Equip_Skills.end(), skillid, 0);
  RefreshEquipSkillSlot();
  RefreshAllSkillInven();
  StopEquipSkill_Button();
}

void Skill::ShowActiveSkillRefresh() {
  ShowRefrshCheckdmg();
  SaveSkills();
}

void Skill::ShowRefrshCheckdmg() {
  // Limited to the shorter list. Empty entries are passed on as 0, so a button is told when its
  // cell has no skill.
  const std::size_t n = std::min(Equip_Skills.size(), UsingSkillButton.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (UsingSkillButton[i] != nullptr) UsingSkillButton[i]->RefreshSkill(Equip_Skills[i]);
  }
}

void Skill::CheckAutoSkills() {
  const std::size_t n = std::min(Equip_Skills.size(), UsingSkillButton.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (Equip_Skills[i] != 0 && UsingSkillButton[i] != nullptr) UsingSkillButton[i]->CheckAutoSkill();
  }
}

void Skill::AutoPress(bool isAuto) {
  const std::size_t n =
      std::min({Equip_Skills.size(), UsingSkillButton.size(), static_cast<std::size_t>(skillusemax)});
  for (std::size_t i = 0; i < n; ++i) {
    if (Equip_Skills[i] != 0 && UsingSkillButton[i] != nullptr) UsingSkillButton[i]->AutoStart(isAuto);
  }
}

// Cell i shows entry i of the list, and cells past its end are disabled. Removing an entry
// therefore moves the later skills up one cell.
void Skill::RefreshAllSkillInven() {
  for (std::size_t i = 0; i < SkillInvenSlot.size(); ++i) {
    if (i < InventorySkills.size()) {
      SkillInvenSlot[i].RefreshInvenSkill(*this, static_cast<int>(i));
    } else {
      SkillInvenSlot[i].DisableInven();
    }
  }
  ShowActiveSkillRefresh();
}

void Skill::RefreshEquipSkillSlot() {
  const std::size_t n = std::min(Equip_Skills.size(), EquipSkillSlot.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (Equip_Skills[i] != 0) {
      EquipSkillSlot[i].RefreshImage(*this);
    } else {
      EquipSkillSlot[i].DisableEquip();
    }
  }
}

// Replaces the whole list without redrawing; RefreshAllSkillInven has to follow before the cells
// show it.
void Skill::AddInvenTorySkillList(std::vector<int> list) {
  InventorySkills = std::move(list);
}

// Entries past skillusemax are not counted: {5, 0, 7, 9} with a limit of 3 gives 2.
int Skill::CheckEquipHowmany() const {
  const auto end = Equip_Skills.begin() +
                   std::min<std::ptrdiff_t>(skillusemax, static_cast<std::ptrdiff_t>(Equip_Skills.size()));
  return static_cast<int>(std::count_if(Equip_Skills.begin(), end, [](int id) { return id != 0; }));
}

void Skill::EarnGauge(float num) {
  Cur_SuperSkillNum += num;
  // Clamping keeps the fill from exceeding 1: 95 plus 10 with a maximum of 100 becomes 100.
  if (Cur_SuperSkillNum > Max_SuperSkillNum) {
    Cur_SuperSkillNum = Max_SuperSkillNum;
    SuperSkillGauge->SetColor(kGaugeFull);
  } else {
    SuperSkillGauge->SetColor(kGaugeFilling);
  }
  SuperSkillGauge->SetFillAmount(Cur_SuperSkillNum / Max_SuperSkillNum);
}

void Skill::SetScrollTransformSize() {
  ScrollRect->SetScrollPosition(1);
}

void Skill::SaveSkills() {
  // Written by the store's own flush within a second: a skill refresh runs in every fight.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveSkill();
}

// ---- Panel handlers --------------------------------------------------------------------------

void Skill::OpenSkillPanel() {
  SkillPanel->SetActive(true);
  SkillPanelAni->SetInteger("Isopen", 1);
}

void Skill::CloseSkillPanel() {
  SkillPanelAni->SetInteger("Isopen", 0);
  SkillPanel->SetActive(false);
}

// An unknown id returns before anything changes, so NowSkillID and the window keep the previous
// skill.
void Skill::Showinfo(int SkillID) {
  const SkillDB::Row* row = SkillDB::Instance().Find_Id(Key(SkillID));
  if (row == nullptr) return;
  Player& p = Player::Instance();
  NowSkillID = SkillID;
  InfoWindow->SetActive(true);
  isSkillInfoShown = true;
  Info_SkillImage->SetSprite(row->SkillSprite);
  // All labels share the player's one text builder, so each finishes its StringRemove, writes and
  // StringEnd before the next begins.
  p.StringRemove();
  p.StringWrite(row->SkilldisplayName);
  p.StringEnd(*Info_SkillNameText);
  p.StringRemove();
  p.StringWrite(row->Description);
  p.StringEnd(*Info_SkillDescriptionText);

  const std::string& kind = row->CheckType;
  // These four kinds have a cooldown and cost to show; for others both labels are blanked so that
  // the previous skill's text does not remain.
  if (kind == "물리" || kind == "마법" || kind == "지능회복" || kind == "정신쉴드") {
    p.StringRemove();
    p.StringWrite("쿨타임: ");
    if (kind == "마법") {
      const pvespecsystem* spec = pvespecsystem::TryInstance();
      const float c = TryCellFloat(row->Cooltime).value_or(0);
      // The reduction is the spec bonus plus attack speed times kSpeedReduction, capped at
      // kMaxMagicReduction. A cooldown of 10 with a reduction of 0.3 shows 10 * 0.7 = 7 seconds,
      // followed by the table's 10 in yellow.
      const float r = std::min(
          ShowActiveSkillInfo::kMaxMagicReduction,
          (spec == nullptr ? 0 : spec->skillcooldown) + p.AttackSpeed * ShowActiveSkillInfo::kSpeedReduction);
      p.StringWrite(core::FormatN2(c * (1 - r)));
      p.StringWrite("s");
      p.StringWrite("(<color=yellow>" + row->Cooltime + "s</color>)");
    } else {
      p.StringWrite(row->Cooltime);
      p.StringWrite("s");
    }
    p.StringEnd(*Info_CoolTime);
    const int hp = TryCellInt(row->RequiredHP).value_or(0);
    const int mp = TryCellInt(row->RequiredMP).value_or(0);
    p.StringRemove();
    if (mp < hp) {
      p.StringWrite("생명력: ");
      p.StringWrite(hp);
    } else if (hp < mp) {
      p.StringWrite("정신력: ");
      p.StringWrite(mp);
    } else {
      p.StringWrite("소모없음");
    }
    p.StringEnd(*Info_Requires);
  } else {
    Info_CoolTime->SetText("");
    Info_Requires->SetText("");
  }
  p.StringRemove();
  if (TryCellInt(row->SkillDamage).value_or(0) > 0) {
    p.StringWrite("고정 피해: ");
    p.StringWrite(row->SkillDamage);
  }
  p.StringEnd(*Info_SkillDamageText);
  if (kind == "물리") {
    Info_SkillTypeImage->SetActive(true);
    Info_SkillTypeImage->SetSprite(std::string(Info_SkillTypes[kTypePhysic]));
  } else if (kind == "마법") {
    Info_SkillTypeImage->SetActive(true);
    Info_SkillTypeImage->SetSprite(std::string(Info_SkillTypes[kTypeMagic]));
  }
}

// A bag skill can be put on or deleted. InfoButton_FromEquip sets the opposite four states, so
// reopening the window from the other side leaves no stale button.
void Skill::InfoButton_FromInven() {
  EquipButton->SetActive(true);
  RemoveSkillButton->SetActive(true);
  UnEquipButton->SetActive(false);
  ChangeButton->SetActive(false);
}

void Skill::InfoButton_FromEquip() {
  EquipButton->SetActive(false);
  RemoveSkillButton->SetActive(false);
  UnEquipButton->SetActive(true);
  ChangeButton->SetActive(true);
}

void Skill::InvenCellTapped(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= InventorySkills.size()) return;
  InfoButton_FromInven();
  Showinfo(InventorySkills[static_cast<std::size_t>(n)]);
}

void Skill::EquipCellTapped(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= Equip_Skills.size()) return;
  // An active mode takes the tap before the info window does. During a fight the tap is swallowed
  // and the mode stays on, so the choice can be finished afterwards.
  if (isChangingSkill) {
    if (!gear_links::IsFight()) AddSkilltoEquip(n);
    return;
  }
  if (isExchangeEquipSkills) {
    if (!gear_links::IsFight()) ExchangeEquipSkills(n);
    return;
  }
  if (Equip_Skills[static_cast<std::size_t>(n)] == 0) return;
  InfoButton_FromEquip();
  Showinfo(Equip_Skills[static_cast<std::size_t>(n)]);
}

// With onlyFilled false, empty cells accept taps as well, since they are valid targets for a move.
// With true, taps are limited to cells holding a skill. Cells from skillusemax on are left as they
// were.
void Skill::MakeEquipCellsTappable(bool onlyFilled) {
  const std::size_t n =
      std::min({EquipSkillSlot.size(), Equip_Skills.size(), static_cast<std::size_t>(skillusemax)});
  for (std::size_t i = 0; i < n; ++i) {
    if (!onlyFilled || Equip_Skills[i] != 0) {
      EquipSkillSlot[i].ShowEquippedInfo();
    } else {
      EquipSkillSlot[i].HIdeEquippedInfo();
    }
  }
}

// Moves nothing yet: it turns on isChangingSkill, and the next tapped equip cell reaches
// AddSkilltoEquip with NowSkillID still set.
void Skill::EquipSkill_Button() {
  if (gear_links::BattleState() || gear_links::IsFight()) {
    UIManager::Toast(Player::Localization(kFightLocked), false);
    return;
  }
  if (!CheckCanEquipSkill(NowSkillID)) {
    UIManager::Toast(Player::Localization(kCannotEquip), false);
    return;
  }
  MakeEquipCellsTappable(false);
  SkillPutBlackPanel->SetActive(true);
  isChangingSkill = true;
}

void Skill::RemoveFromInven(int SkillID) {
  // Acts only while the info window is up; StopEquipSkill_Button lowers the flag, so a second
  // press removes nothing.
  if (!isSkillInfoShown) return;
  // The counter lives outside the lambda and is captured by reference, so copies of the predicate
  // made by the algorithm share it. Entries beyond the number of cells are kept even when the id
  // matches.
  std::size_t i = 0;
  InventorySkills.erase(std::remove_if(InventorySkills.begin(), InventorySkills.end(),
                                       [&](int id) { return i++ < SkillInvenSlot.size() && id == SkillID; }),
                        InventorySkills.end());
  StopEquipSkill_Button();
  SaveSkills();
  RefreshAllSkillInven();
}

void Skill::RemoveSkillFromInven() {
  RemoveFromInven(NowSkillID);
}

// Swaps the shown bag skill with whatever the cell holds. With bag {11, 12}, shown 11 and a cell
// holding 20, the bag becomes {12, 20} and the cell 11. One skill leaves before another returns,
// so no test for a full bag is needed.
void Skill::AddSkilltoEquip(int SelectEquipNum) {
  if (SelectEquipNum < 0 || SelectEquipNum >= std::min(skillusemax, static_cast<int>(Equip_Skills.size())))
    return;
  // The shown skill, kept before the removal below ends the modes.
  const int shown = NowSkillID;
  if (shown == 0 || !Holds(InventorySkills, shown)) {
    StopEquipSkill_Button();
    return;
  }
  int& entry = Equip_Skills[static_cast<std::size_t>(SelectEquipNum)];
  const int previous = entry;
  std::erase(InventorySkills, shown);
  if (previous != 0) InventorySkills.push_back(previous);
  entry = shown;
  MakeEquipCellsTappable(true);
  StopEquipSkill_Button();
  RefreshEquipSkillSlot();
  RefreshAllSkillInven();
  gear_links::SetStatKeepingFight();
  ShowActiveSkillRefresh();
}

void Skill::Unequip_button() {
  // Refused: nothing changes, not even a recomputation.
  if (gear_links::IsFight() || isInvenfull(1) || NowSkillID == 0 || !Holds(Equip_Skills, NowSkillID)) return;
  InventorySkills.push_back(NowSkillID);
  std::replace(Equip_Skills.begin(), Equip_Skills.end(), NowSkillID, 0);
  RefreshEquipSkillSlot();
  RefreshAllSkillInven();
  StopEquipSkill_Button();
  SaveSkills();
  // Inside a fight the stats follow without refilling HP and MP.
  gear_links::SetStatKeepingFight();
  ShowActiveSkillRefresh();
}

void Skill::ExchangeEquipSkillButton() {
  MakeEquipCellsTappable(false);
  SkillPutBlackPanel->SetActive(true);
  isExchangeEquipSkills = true;
}

// Exchanges two equip entries, or moves the skill when the target is empty: {5, 0, 7} with 5 shown
// and cell 1 tapped becomes {0, 5, 7}. A target outside the usable cells changes nothing, yet the
// mode still ends.
void Skill::ExchangeEquipSkills(int Equipnum) {
  const auto at = std::find(Equip_Skills.begin(), Equip_Skills.end(), NowSkillID);
  const int limit = std::min(skillusemax, static_cast<int>(Equip_Skills.size()));
  if (NowSkillID != 0 && at != Equip_Skills.end() && Equipnum >= 0 && Equipnum < limit) {
    const auto i = static_cast<std::size_t>(at - Equip_Skills.begin());
    if (i != static_cast<std::size_t>(Equipnum))
      std::swap(Equip_Skills[i], Equip_Skills[static_cast<std::size_t>(Equipnum)]);
  }
  StopEquipSkill_Button();
  RefreshEquipSkillSlot();
  MakeEquipCellsTappable(true);
}

// The common exit from both modes and the info window. Clearing NowSkillID makes AddSkilltoEquip,
// Unequip_button and ExchangeEquipSkills refuse to act, so anything that needs the id must copy or
// use it first.
void Skill::StopEquipSkill_Button() {
  SkillPutBlackPanel->SetActive(false);
  isChangingSkill = false;
  isExchangeEquipSkills = false;
  isSkillInfoShown = false;
  InfoWindow->SetActive(false);
  NowSkillID = 0;
}

}  // namespace game
