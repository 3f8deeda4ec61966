#pragma once
// The character record: the one object that lives from the start scene to the
// end of the run. Identity, account handles, level row, derived stats, gold
// and fire, premium time and the shared text builder all hang off it.
//
// Reached as Player::Instance(); class-wide fields of the game's vocabulary
// are plain members of that one object.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "core/decimal.h"
#include "core/text_builder.h"
#include "platform/backend/json.h"
#include "platform/backend/reply.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

class Player : public engine::SceneSingleton<Player> {
 public:
  // The last level row of every job: experience stops there.
  static constexpr int kMaxLevel = 1400;
  // The starting job's first row: level n of it is row 1000 + n - 1.
  static constexpr int kFirstJobRow = 1000;
  static constexpr int kTownMap = 1000;

  // ---- Identity and account handles --------------------------------------
  std::string PlayerName;          // text of the account id; prefix of per-player local keys
  bool isLogout = false;           // logged out in this run; blocks the automatic login
  int CloudTime = 0;               // cloud save counter
  bool isNew = false;              // created since the game started
  backend::Json LoginuserIndate;   // the account id from the member information
  backend::Reply UserData;         // the last reply of a read of the "character" rows
  std::string GameIndate;          // row id of the account's "character" row
  std::string GamePVPIndate;       // row id of the arena rating row
  bool isAdsSkip = false;
  bool isAdsSkip_Reward = false;
  int NowLocate = 0;               // current map id
  bool isPremium = false;          // written by SetPremiumTime only
  core::Decimal PremiumBonusExp = core::Decimal::FromRaw(13 * core::Decimal::kScale / 10);  // 1.3
  float AutoBattleCount = 0;       // seconds before the next automatic fight
  float Battle_Term = 0;
  float Gather_Term = 0;

  // ---- Character --------------------------------------------------------------
  int Racenum = 0;
  int Raceskillnum = 0;
  int SexNum = 0;
  int JobID = 0;                   // row of the job-and-level table
  int Lv = 0;                      // copied from the level row after each stat computation
  core::Decimal EXP;               // experience inside the current level
  core::Decimal MaxExp;            // RequiredExp of row JobID
  int hairNum = 0;
  int BeardNum = 0;
  float BasicStr = 0;
  float BasicDex = 0;
  float BasicInt = 0;
  std::string WeaponType = "물리";

  // ---- Derived stats (written by the stat formula and combat) -------------------
  float Str = 0;
  float Dex = 0;
  float Int = 0;
  float Atk = 0;
  float S_Atk = 0;
  float Def = 0;
  float GearAtks = 0;
  float GearMAtks = 0;
  float GearDefs = 0;
  float Hit = 0;
  float Dodge = 0;
  float CritPercent = 0;
  float CritDmgUpPercent = 0;
  float AttackSpeed = 0;
  float GatherAtk = 0;
  float ReduceMana = 0;
  float AddDotDmg = 0;
  float AddDefIgnore = 0;
  float dmgUp_Magic = 0;
  float dmgUp_Physic = 0;
  float Debuff_BloodyDmg = 0;
  float Debuff_PoisonDmg = 0;
  float Debuff_Infect_Dmg = 0;
  float Debuff_Fired_Dmg = 0;
  float Dot_count = 0;
  core::Decimal Expp;              // experience bonus factor
  int LevelBonus = 0;
  float BattlePoint = 0;
  float PotionPercent = 0;
  float Craftingtime = 0;
  float MaxHealth = 0;
  float MaxMana = 0;
  float MaxGearHealth = 0;
  float MaxGearMana = 0;
  float CurHp = 0;
  float CurMp = 0;
  float CurSh = 0;
  float Atk_reduce = 0;
  bool Crit_Must = false;
  float ItemAttackSpeed = 0;
  float ItemdmgUp_Physic = 0;
  float ItemHealthUp = 0;
  float ItemManaUp = 0;
  float ItemReduceMana = 0;
  float ItemDotdmg = 0;
  std::vector<int> Recipes;
  // Clears the in-fight item bonuses (every spawn rebuilds them).
  void ResetItemBonuses();

  // ---- Instance state -------------------------------------------------------------
  core::Decimal Money;             // gold
  core::Decimal Cash_fire2;        // fire, always whole
  core::DateTime PremiumBuyTime;
  core::DateTime PremiumDeleteTime;
  core::DateTime eventDateTime;
  int PassiveID = 0;
  std::string GV;                  // latest app version reported by the server
  core::TextBuilder sb;
  float maxattackspeed = 0;
  float maxcritdmg = 3.5F;

  // ---- Shared text builder (one composition at a time) -------------------------------
  void StringRemove() { sb.Remove(); }
  template <class T>
  void StringWrite(const T& value) {
    sb.Write(value);
  }
  // The widget shows the builder's content; the builder keeps it.
  void StringEnd(engine::Text& text) const { text.SetText(sb.End()); }
  std::string StringEnd_NoText() const { return sb.End(); }
  // The localized term of a key ("SystemMassage/..."); "" when the lookup has none.
  static std::string Localization(std::string_view keyname);

  // ---- Currencies (every change refreshes the money display) -------------------------
  core::Decimal GetMoney() const { return Money; }
  core::Decimal GetFire() const { return Cash_fire2; }
  void SetMoney(const core::Decimal& cost);
  void SetFire(int cost);
  // Spends when the balance covers it; else the toast and false.
  bool UsingGold(const core::Decimal& GoldAmmount);
  bool UsingFire(int FireAmmount);
  bool HaveGold(const core::Decimal& GoldAmmount) const { return GoldAmmount <= Money; }
  bool HaveFire(const core::Decimal& FireAmmount) const { return FireAmmount <= Cash_fire2; }
  // Missing or empty text keeps the balance; text that is no decimal throws
  // std::invalid_argument.
  void SetInitMoney_ServerOn(const std::optional<std::string>& gold);
  void SetInitFire_ServerOn(const std::optional<std::string>& fire);

  // ---- Bag checks (nothing removed) -------------------------------------------------
  bool HaveItem(int ItemID, int Howmany) const;
  bool UsingItem(int ItemID, int Howmany) const;

  // ---- Experience and level --------------------------------------------------------
  // Doubled, premium and bonus factors applied, level-ups carry the rest; false
  // (and the experience emptied) at the last level.
  bool EarnExp(const core::Decimal& MonExp);
  bool EarnExp_Nobonus(const core::Decimal& MonExp);
  void LvUp();
  // The level book: the starting job's row of that level.
  void LvUp(int level);

  // ---- Stats and time --------------------------------------------------------------
  // The stat formula (filled in by its subsystem).
  void GetTotalStats();
  // The service's time in device local time; on failure the toast, the
  // no-connection panel and today's local midnight.
  core::DateTime GetServerTime();
  void CheckEventTime() { eventDateTime = GetServerTime(); }
  void SetPremiumTime();
  std::string NowLeftPremium_String();

  // ---- Start and load ----------------------------------------------------------------
  // All texts; throws std::invalid_argument when one does not parse.
  void LoadMainStatData(std::string_view jobId, std::string_view racenum, std::string_view sexnum,
                        std::string_view hairnum, std::string_view beardnum,
                        const std::optional<std::string>& money, const std::optional<std::string>& fire,
                        std::string_view exp);
  void GameStartSetting(float str, float dex, float intel, int racenum, int sexnum, int raceskillnum,
                        int hairnum, int beardnum);
  void GameStartSetting_UsingItem(float str, float dex, float intel, int racenum, int sexnum,
                                  int raceskillnum, int hairnum, int beardnum);

  // The one Player of the current game, created (persistent) when there is none.
  static Player& Ensure(engine::Game& game);

 protected:
  void Awake() override;

 private:
  bool AddExp(core::Decimal gain);
  void AfterLevelChange() const;
};

}  // namespace game
