/*
 * Builds the job panel and runs it from picking a learned job to paying for the change. Awake
 * makes a hidden cell for each job, Start loads the learned list, and opening the panel shows the
 * cells whose job is in that list. Pressing a cell sets NowSelectJob and isSelect, which the skill
 * rows, the confirmation and the purchase read, so the confirmation opens only after a pick. The
 * job given to the player comes from the row that matches the current level, which can differ from
 * the row the cell stands for.
 */
#include "player/change_job_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "core/decimal.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/job_db.h"
#include "data/tables/skill_db.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/gear_links.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

using Prefs = EncryptedPlayerPrefs;

// A cell that does not parse counts as 0, so the stats text still gets a number to show.
float FloatOf(const std::string& cell) {
  return TryCellFloat(cell).value_or(0);
}

// An unreadable rarity counts as 0, which ChangeItemNameColor wraps in white.
std::string ColouredName(const JobDB::Row& row) {
  return Inventory::ChangeItemNameColor(row.Job, TryCellInt(row.JobRare).value_or(0));
}

}  // namespace

// Needs button to be set, which BuildWidgets does before the cell can be refreshed.
void ClassJobSlot::Refresh(const std::vector<int>& HaveJobID) {
  button->SetActive(std::find(HaveJobID.begin(), HaveJobID.end(), Jobnum) != HaveJobID.end());
}

void ChangeJobManager::Awake() {
  BuildWidgets();
}

void ChangeJobManager::Start() {
  LoadHaveJob();
}

void ChangeJobManager::BuildWidgets() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "ChangeJobManager");
  root.Add<engine::Button>("Button_OpenjobPanel", "직업").AddOnClick([this] { Button_OpenjobPanel(); });
  JobPanel = &root.Add<engine::Panel>("JobPanel");
  JobPanel->SetActive(false);
  JobPanel->Add<engine::Button>("Close_OpenjobPanel", "닫기").AddOnClick([this] { Close_OpenjobPanel(); });
  AllJobPanel = &JobPanel->Add<engine::Panel>("AllJobPanel");
  // One cell per job: the rows of level 1 start a job.
  for (const JobDB::Row& row : JobDB::Instance().GetRowList()) {
    // The higher levels are reached later by counting Num upwards from this row, so they get no
    // cell of their own.
    if (row.Lv != "1") continue;
    const auto num = TryCellInt(row.Num);
    // A row without a numeric Num could not be looked up again, so it is skipped.
    if (!num) continue;
    ClassJobSlot& cell = JobSlots.emplace_back();
    cell.Jobnum = *num;
    cell.button = &AllJobPanel->Add<engine::Button>("ClassJobSlot" + row.Num, row.Job);
    // The handler captures a copy of the number. The reference cell points into JobSlots, which
    // can move its elements when the next one is added, so it must not outlive this pass.
    const int jobnum = *num;
    cell.button->AddOnClick([this, jobnum] { Button_ShowJobInfo(jobnum); });
    // Stays hidden until ShowEarnJobPanel finds the job among the learned ones.
    cell.button->SetActive(false);
  }
  InfoPanel = &JobPanel->Add<engine::Panel>("JobInfoPanel");
  InfoPanel->SetActive(false);
  JobnameText = &InfoPanel->Add<engine::Text>("JobnameText");
  JobMainWeaponText = &InfoPanel->Add<engine::Text>("JobMainWeaponText");
  JobMainStatText = &InfoPanel->Add<engine::Text>("JobMainStatText");
  JobStatsText = &InfoPanel->Add<engine::Text>("JobStatsText");
  for (int i = 0; i < kSkillRows; ++i) {
    const std::string n = std::to_string(i);
    const auto at = static_cast<std::size_t>(i);
    JobSkillPanel[at] = &InfoPanel->Add<engine::Panel>("JobSkillPanel" + n);
    JobSkillImage[at] = &JobSkillPanel[at]->Add<engine::Image>("JobSkillImage" + n);
    JobSkillNameText[at] = &JobSkillPanel[at]->Add<engine::Text>("JobSkillNameText" + n);
    JobSkillInfoText[at] = &JobSkillPanel[at]->Add<engine::Text>("JobSkillInfoText" + n);
  }
  InfoPanel->Add<engine::Button>("ShowChangeClassPanel", "직업 변경").AddOnClick([this] {
    ShowChangeClassPanel();
  });
  YesNoClassPanel = &JobPanel->Add<engine::Panel>("YesNoClassPanel");
  YesNoClassPanel->SetActive(false);
  YesNoClassText = &YesNoClassPanel->Add<engine::Text>("YesNoClassText");
  YesNoClassPanel->Add<engine::Button>("Button_PressYes", "예").AddOnClick([this] { Button_PressYes(); });
  // Only the question closes. The selection stays, so the same job can be asked for again.
  YesNoClassPanel->Add<engine::Button>("Button_PressNo", "아니오").AddOnClick([this] {
    YesNoClassPanel->SetActive(false);
  });
}

bool ChangeJobManager::LearnJob(int JobNum) {
  // Keeps each job in the list once, and the false result tells the caller that nothing was
  // learned.
  if (std::find(HaveJobID.begin(), HaveJobID.end(), JobNum) != HaveJobID.end()) return false;
  HaveJobID.push_back(JobNum);
  SaveHaveJob();
  return true;
}

void ChangeJobManager::LoadHaveJob() {
  const std::string key = SaveAndLoad::Key(kSaveWord);
  // Without a saved list HaveJobID stays as it is. A saved one replaces the whole list instead of
  // adding to it.
  if (Prefs::HasKey(key)) HaveJobID = SaveAndLoad::ParseList(Prefs::GetString(key));
}

void ChangeJobManager::SaveHaveJob() {
  Prefs::SetString(SaveAndLoad::Key(kSaveWord), SaveAndLoad::ListText(HaveJobID));
  // Comes after SetString so that the flush includes the new list.
  GetGame().Service<engine::Prefs>().Flush();
}

void ChangeJobManager::Button_OpenjobPanel() {
  JobPanel->SetActive(true);
  ShowEarnJobPanel();
  InfoPanel->SetActive(false);
  // A job picked during an earlier visit is forgotten, so ShowChangeClassPanel asks for a new
  // pick.
  NowSelectJob = 0;
  isSelect = false;
}

void ChangeJobManager::Close_OpenjobPanel() {
  JobPanel->SetActive(false);
  InfoPanel->SetActive(false);
  NowSelectJob = 0;
  isSelect = false;
}

void ChangeJobManager::ShowEarnJobPanel() {
  for (ClassJobSlot& cell : JobSlots) cell.Refresh(HaveJobID);
}

void ChangeJobManager::Button_ShowJobInfo(int JobNum) {
  const JobDB& jobs = JobDB::Instance();
  const JobDB::Row* a = jobs.Find_Num(Key(JobNum));
  if (a == nullptr) return;
  // The following Num is read as the job's next level. A cell holds the level 1 row, so the gains
  // shown are those from level 1 to level 2, whatever level the character has.
  const JobDB::Row* b = jobs.Find_Num(Key(JobNum + 1));
  if (b == nullptr) b = a;  // a one-row job gains nothing
  // The selection changes only after the row was found, so an unknown number leaves the earlier
  // choice in place.
  NowSelectJob = JobNum;
  isSelect = true;
  InfoPanel->SetActive(true);

  Player& p = Player::Instance();
  p.StringRemove();
  p.StringWrite(ColouredName(*a));
  p.StringEnd(*JobnameText);
  p.StringRemove();
  p.StringWrite("특수무기: ");
  p.StringWrite(a->MainWeapon == "Null" ? std::string("없음") : a->MainWeapon);
  p.StringEnd(*JobMainWeaponText);
  p.StringRemove();
  p.StringWrite("주 스탯: ");
  p.StringWrite(a->BattlePoint);
  p.StringEnd(*JobMainStatText);

  // The next level's value minus this one's. Cells of 10 and 12.5 give 2.5, and the plus sign
  // comes from the surrounding text. When b was set to a, each gain is 0.
  const auto gain = [](const std::string& from, const std::string& to) {
    return core::FormatGeneral(FloatOf(to) - FloatOf(from));
  };
  const auto value = [](const std::string& cell) { return core::FormatGeneral(FloatOf(cell)); };
  p.StringRemove();
  p.StringWrite("공격력: " + value(a->DD) + " (<color=green>+" + gain(a->DD, b->DD) + "</color>)\n");
  p.StringWrite("방어력: " + value(a->PV) + " (<color=green>+" + gain(a->PV, b->PV) + "</color>)\n");
  p.StringWrite("적중력: " + value(a->HIT) + "% (<color=green>+" + gain(a->HIT, b->HIT) + "%</color>)\n");
  p.StringWrite("회피력: " + value(a->DV) + "% (<color=green>+" + gain(a->DV, b->DV) + "%</color>)\n");
  p.StringWrite("생명력: " + value(a->Hp) + " (<color=green>+" + gain(a->Hp, b->Hp) + "</color>)\n");
  p.StringWrite("정신력: " + value(a->Mp) + " (<color=green>+" + gain(a->Mp, b->Mp) + "</color>)");
  p.StringEnd(*JobStatsText);
  // Has to follow the assignment of NowSelectJob, because CheckSkils looks the row up again
  // through it.
  CheckSkils();
}

void ChangeJobManager::CheckSkils() {
  const JobDB::Row* a = JobDB::Instance().Find_Num(Key(NowSelectJob));
  std::vector<int> ids;
  if (a != nullptr) {
    for (const TextCell* cell : {&a->Skill1, &a->Skill2, &a->Skill3}) {
      const int id = TryCellInt(*cell).value_or(0);
      // Zero and unreadable cells are left out, so the remaining skills move up. Cells of 0, 120
      // and 0 give one id, and skill 120 appears in the first row.
      if (id != 0) ids.push_back(id);
    }
  }
  for (std::size_t i = 0; i < JobSkillPanel.size(); ++i) {
    // Rows past the end of ids get no skill and are hidden, which also clears what a previously
    // shown job left there. An id that SkillDB does not know hides its own row, and the later ones
    // do not move up to fill it.
    const SkillDB::Row* row = i < ids.size() ? SkillDB::Instance().Find_Id(Key(ids[i])) : nullptr;
    JobSkillPanel[i]->SetActive(row != nullptr);
    if (row == nullptr) continue;
    JobSkillImage[i]->SetSprite(row->SkillSprite);
    JobSkillNameText[i]->SetText(row->SkilldisplayName);
    JobSkillInfoText[i]->SetText(row->Description);
  }
}

void ChangeJobManager::ShowChangeClassPanel() {
  // No pick and a pick without a table row end in the same toast, and the question is not opened.
  const JobDB::Row* a = isSelect ? JobDB::Instance().Find_Num(Key(NowSelectJob)) : nullptr;
  if (a == nullptr) {
    UIManager::Toast(kPickJob, false);
    return;
  }
  Player& p = Player::Instance();
  p.StringRemove();
  p.StringWrite(ColouredName(*a));
  p.StringWrite("으로 변경하시겠습니까?\n");
  p.StringWrite("<color=red>(습득한 직업은 언제든지 변경이 가능합니다.)</color>");
  p.StringEnd(*YesNoClassText);
  YesNoClassPanel->SetActive(true);
}

void ChangeJobManager::Button_PressYes() {
  // Hidden before the checks, so the question is gone whichever way the method returns.
  YesNoClassPanel->SetActive(false);
  if (const PlayerGears* gears = PlayerGears::TryInstance()) {
    // One non-zero gear id is enough to refuse the change. The check runs only if the scene has a
    // PlayerGears.
    if (std::any_of(gears->Gears.begin(), gears->Gears.end(), [](int id) { return id != 0; })) {
      UIManager::Toast(kTakeOffGear, false);
      return;
    }
  }
  Player& p = Player::Instance();
  const JobDB& jobs = JobDB::Instance();
  const JobDB::Row* target = nullptr;
  // Walks the job's rows from its first Num until one has the player's level. With NowSelectJob
  // 101 and level 3, and levels rising by one per row, it reads 101 and 102 and stops at 103. A
  // gap in Num ends the search, and kRowWalk caps it at 255 rows.
  for (int num = NowSelectJob; num < NowSelectJob + kRowWalk; ++num) {
    const JobDB::Row* row = jobs.Find_Num(Key(num));
    if (row == nullptr) break;
    // An unreadable level becomes -1, so it does not match a real character level.
    if (TryCellInt(row->Lv).value_or(-1) == p.Lv) {
      target = row;
      break;
    }
  }
  if (target == nullptr) return;
  // Parsed before the payment, so a row with an unusable ID costs no gold.
  const auto id = TryCellInt(target->ID);
  if (!id) return;
  // The last condition, because a successful call spends the gold. On false the job is left alone.
  if (!p.UsingGold(core::Decimal(kChangePrice))) return;
  p.JobID = *id;
  // Runs after JobID is set so that the stats are computed for the new job. During a fight it
  // takes the path that does not refill HP and MP.
  gear_links::SetStatKeepingFight();
  // The new job is kept at once, with the gold it cost.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) {
    save->SavePlayerStat();
    GetGame().Service<engine::Prefs>().Flush();
  }
}

}  // namespace game
