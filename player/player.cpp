/*
 * Holds the character's running state and the rules that change it: spending gold and fire,
 * gaining experience, moving up the level rows, reading the server time and taking over loaded or
 * starting values. Work outside the record, such as redrawing the money, recomputing stats or
 * checking the bag, goes through the PlayerSeams hooks. Experience runs from EarnExp through
 * AddExp into LvUp, and AfterLevelChange does the follow-up of a level change. The loop in AddExp
 * relies on that follow-up, because MaxExp has to belong to the new row before the next pass.
 */
#include "player/player.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/text.h"
#include "data/tables/job_db.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"
#include "shell/game_clock.h"
#include "shell/local_clock.h"
#include "shell/localization_manage.h"
#include "shell/localization_terms.h"
#include "shell/player_seams.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

PlayerSeams& Seams() { return engine::Game::Current().Service<PlayerSeams>(); }

int ParseWhole(std::string_view text, std::string_view what) {
  // The message carries the field's name, so a failed load tells which text did not parse.
  if (auto value = core::TryParseInt(text)) return *value;
  throw std::invalid_argument(std::string(what) + " is not a whole number: " + std::string(text));
}

core::Decimal ParseDecimal(std::string_view text, std::string_view what) {
  if (auto value = core::Decimal::Parse(text)) return *value;
  throw std::invalid_argument(std::string(what) + " is not a decimal: " + std::string(text));
}

}  // namespace

Player& Player::Ensure(engine::Game& game) {
  // Looking for an existing record first keeps a repeated call from creating a second one.
  if (Player* found = game.FindObject<Player>()) return *found;
  return game.Create<Player>("Player");
}

void Player::Awake() {
  SetPersistent(true);
  engine::Game& game = GetGame();
  game.SetTargetFrameRate(80);
  auto& device = game.Service<engine::Device>();
  device.SetTargetFrameRate(80);
  device.SetVSyncCount(0);
  device.SetSleepTimeout(engine::Device::kSleepNever);
  device.SetResolution(480, 800, true);
}

std::string Player::Localization(std::string_view keyname) {
  return engine::Game::Current()
      .Service<LocalizationTerms>()
      .Find(keyname, LocalizationManage::LanguageNumber())
      .value_or("");
}

// ---- Currencies -------------------------------------------------------------------

void Player::SetMoney(const core::Decimal& cost) {
  // The amount is added, so a negative one lowers the balance; the check against the balance is in
  // UsingGold.
  Money += cost;
  Seams().RefreshMoney();
}

void Player::SetFire(int cost) {
  Cash_fire2 += cost;
  Seams().RefreshMoney();
}

bool Player::UsingGold(const core::Decimal& GoldAmmount) {
  // A negative price would pay the player.
  if (GoldAmmount.IsNegative()) return false;
  // A price equal to the balance is accepted and leaves 0.
  if (GoldAmmount <= Money) {
    Money -= GoldAmmount;
    Seams().RefreshMoney();
    return true;
  }
  UIManager::Toast("골드가 부족합니다", false);
  return false;
}

bool Player::UsingFire(int FireAmmount) {
  if (FireAmmount < 0) return false;
  if (core::Decimal(FireAmmount) <= Cash_fire2) {
    Cash_fire2 -= FireAmmount;
    Seams().RefreshMoney();
    return true;
  }
  UIManager::Toast("불꽃이 부족합니다", false);
  return false;
}

void Player::SetInitMoney_ServerOn(const std::optional<std::string>& gold) {
  if (!gold || gold->empty()) return;
  Money = ParseDecimal(*gold, "gold");
}

void Player::SetInitFire_ServerOn(const std::optional<std::string>& fire) {
  if (!fire || fire->empty()) return;
  Cash_fire2 = ParseDecimal(*fire, "fire");
  Seams().RefreshMoney();
}

// ---- Bag checks ---------------------------------------------------------------------

bool Player::HaveItem(int ItemID, int Howmany) const { return Seams().BagHasCell(ItemID, Howmany); }

bool Player::UsingItem(int ItemID, int Howmany) const {
  if (HaveItem(ItemID, Howmany)) return true;
  UIManager::Toast("아이템이 부족합니다", false);
  return false;
}

// ---- Experience and level -------------------------------------------------------------

bool Player::EarnExp(const core::Decimal& MonExp) {
  // Each factor applies to the result of the one before. For 100 with premium and a combined bonus
  // of 0.5: 200, then 200 + 260 = 460, then 460 + 230 = 690.
  core::Decimal gain = MonExp * 2;
  if (isPremium) gain += gain * PremiumBonusExp;
  gain += gain * (Seams().HotTimeExp() + Expp);
  return AddExp(gain);
}

bool Player::EarnExp_Nobonus(const core::Decimal& MonExp) { return AddExp(MonExp); }

// One gain can pass several levels. With 80 of 100 and a gain of 150, the first level-up leaves
// 130; if the next row needs 120, the second leaves 10, which ends up in EXP.
bool Player::AddExp(core::Decimal gain) {
  if (Lv >= kMaxLevel) {
    EXP = 0;
    return false;
  }
  if (gain.IsNegative()) return true;
  const JobDB& jobs = JobDB::Instance();
  while (gain + EXP >= MaxExp) {
    // The last row of the job: the carry stops here, it never walks into rows
    // that are not there.
    const JobDBRow* here = jobs.Find_ID(std::to_string(JobID));
    const JobDBRow* next = jobs.Find_ID(std::to_string(JobID + 1));
    const auto here_level = here == nullptr ? std::nullopt : core::TryParseInt(here->Lv);
    if (next == nullptr || !here_level || *here_level >= kMaxLevel || Lv >= kMaxLevel) {
      EXP = 0;
      Seams().RefreshExpBar(EXP, MaxExp);
      return true;
    }
    // LvUp sets EXP to 0, so the remainder must be moved into gain before the call.
    gain = gain + EXP - MaxExp;
    LvUp();
  }
  EXP += gain;
  Seams().RefreshExpBar(EXP, MaxExp);
  return true;
}

void Player::AfterLevelChange() const {
  // Rows 1051 and 1101 are levels 52 and 102 of the starting job.
  if (JobID == 1051 || JobID == 1101) Seams().ShowReviewPanel();
  PlayerSeams& seams = Seams();
  // The stats come first, so the bar receives MaxExp as that computation left it. The save comes
  // last, after HP and MP are reset.
  seams.SetStat();
  seams.RefreshExpBar(EXP, MaxExp);
  seams.LvAnimatorStart();
  seams.ResetHPMP();
  seams.SavePlayerStat();
}

void Player::LvUp() {
  // The job's last row: there is no level above it to move to.
  if (JobDB::Instance().Find_ID(std::to_string(JobID + 1)) == nullptr) return;
  JobID += 1;
  EXP = 0;
  AfterLevelChange();
}

void Player::LvUp(int level) {
  // Level 1 is row 1000 and level 50 is row 1049. A target equal to the current row passes the
  // check below and restarts that level with empty experience.
  int target = level + (kFirstJobRow - 1);
  if (JobID > target) {
    UIManager::Toast("레벨을 초과 합니다.", false);
    return;
  }
  // A level past the table stops at the starting job's last row.
  const JobDB& jobs = JobDB::Instance();
  // The cap is 1000 + 1400 - 1 = 2399, where the walk down starts at the latest. If the rows ended
  // at 1199, level 300 (row 1299) would step down to 1199.
  target = std::min(target, kFirstJobRow + kMaxLevel - 1);
  while (target > kFirstJobRow && jobs.Find_ID(std::to_string(target)) == nullptr) --target;
  if (jobs.Find_ID(std::to_string(target)) == nullptr) return;
  JobID = target;
  EXP = 0;
  AfterLevelChange();
}

// ---- Stats and time ---------------------------------------------------------------------

void Player::GetTotalStats() { Seams().GetTotalStats(); }

core::DateTime Player::GetServerTime() {
  engine::Game& game = GetGame();
  // Every hour and day boundary of the game is in the players' zone, whatever the device's zone.
  if (std::optional<core::DateTime> now = GameClock::TryServerNow(game)) {
    Seams().ShowInternetPanel(false);
    return *now;
  }
  GameClock::ReportNoConnection(game);
  // Callers still get a value without the server, but it is the device clock's day in the game
  // zone cut to midnight, so its time of day carries no meaning.
  return GameClock::ToGameZone(game, game.Service<LocalClock>().UtcNow()).Date();
}

void Player::SetPremiumTime() {
  // The comparison is strict, so premium is over at the delete time itself. The flag is a
  // snapshot: it follows the passing of time only when this runs again.
  isPremium = GetServerTime() < PremiumDeleteTime;
  Seams().SetPremiumService();
}

std::string Player::NowLeftPremium_String() { return (PremiumDeleteTime - GetServerTime()).ToString(); }

// ---- Start and load ------------------------------------------------------------------------

void Player::LoadMainStatData(std::string_view jobId, std::string_view racenum, std::string_view sexnum,
                              std::string_view hairnum, std::string_view beardnum,
                              const std::optional<std::string>& money, const std::optional<std::string>& fire,
                              std::string_view exp) {
  // The numbers here must all parse. Gold and fire go through their own setters, because those two
  // may be missing and then keep the current balance.
  JobID = ParseWhole(jobId, "job row");
  Racenum = ParseWhole(racenum, "race");
  SexNum = ParseWhole(sexnum, "sex");
  hairNum = ParseWhole(hairnum, "hair");
  BeardNum = ParseWhole(beardnum, "beard");
  SetInitMoney_ServerOn(money);
  SetInitFire_ServerOn(fire);
  EXP = ParseDecimal(exp, "experience");
}

void Player::GameStartSetting(float str, float dex, float intel, int racenum, int sexnum, int raceskillnum,
                              int hairnum, int beardnum) {
  GameStartSetting_UsingItem(str, dex, intel, racenum, sexnum, raceskillnum, hairnum, beardnum);
  // Only this start resets the job row, the balances and the bag; GameStartSetting_UsingItem on
  // its own changes the look and basic stats and keeps them.
  JobID = kFirstJobRow;
  Money = 0;
  Cash_fire2 = 0;
  isNew = true;
  Seams().ResetInventory();
}

void Player::GameStartSetting_UsingItem(float str, float dex, float intel, int racenum, int sexnum,
                                        int raceskillnum, int hairnum, int beardnum) {
  BasicStr = str;
  BasicDex = dex;
  BasicInt = intel;
  Racenum = racenum;
  Raceskillnum = raceskillnum;
  SexNum = sexnum;
  hairNum = hairnum;
  BeardNum = beardnum;
  NowLocate = kTownMap;
}

void Player::ResetItemBonuses() {
  ItemAttackSpeed = 0;
  ItemdmgUp_Physic = 0;
  ItemHealthUp = 0;
  ItemManaUp = 0;
  ItemReduceMana = 0;
  ItemDotdmg = 0;
}

}  // namespace game
