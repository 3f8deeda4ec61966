#pragma once
// The arena: the player's rating row ("PVPRANK") with its weekly reset and
// tiers, the opponent search in the real-time ranking, the entry with its
// stake, the duel between the player and a copy of the opponent, and what a
// win or a loss books. The rating side is arena_rating.cpp, the duel
// arena_duel.cpp, the screen arena_screen.cpp.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "modes/arena/duel_rolls.h"
#include "modes/arena/fighter_record.h"
#include "platform/backend/json.h"
#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// A candidate of the opponent search.
struct EnemyPlayer {
  std::string inDate;  // the account id
  std::string Nickname;
  int Score = 0;
  int Rank = 0;
};

class ArenaManager : public engine::SceneSingleton<ArenaManager> {
 public:
  static constexpr int kTicket = 91026;
  static constexpr int kToken = 91014;
  static constexpr int kWinTokens = 18;
  static constexpr int kLossTokens = 3;
  static constexpr int kWinPoints = 25;
  static constexpr int kStake = 10;
  static constexpr int kStartRating = 300;
  static constexpr int kNeighbours = 10;
  static constexpr std::size_t kMostCandidates = 20;
  static constexpr int kDailyCounter = 9;
  static constexpr double kFirstRound = 5.0;
  static constexpr double kHitDelay = 0.2;
  static constexpr double kFloatShown = 1.0;
  static constexpr double kScreenAfterEnd = 3.0;
  static constexpr std::string_view kTable = "PVPRANK";
  static constexpr std::string_view kNoTicket =
      "아레나 PVP 입장권이 부족합니다.\n입장권은 교환소에서 획득이 가능합니다.";
  static constexpr std::string_view kNoFightsLeft = "아레나 가능 횟수가 부족합니다.";

  // ---- Rating (arena_rating.cpp) ---------------------------------------------------
  int MyRating = 0;
  int WinCount = 0;
  int LoseCount = 0;
  int PVPSeason = 0;
  int NowSeason = 1;
  int minuspoint = 0;
  int enemyrating = 0;
  std::string enemyname;
  backend::Json data;  // the opponent's public row
  std::vector<EnemyPlayer> indateList;

  void GetRating();
  void CheckWinLose();
  void Bt_StartMatching();
  std::optional<EnemyPlayer> GetEnemyIndate();
  void SetEnemy(const EnemyPlayer& enemyplayer);
  void WinGame();
  void LoseGame();
  void CheckNewSeason();
  // The Monday after today's date (today plus 8 minus its weekday).
  static core::DateTime NextResetDate(const core::DateTime& today);

  // ---- Duel (arena_duel.cpp) ---------------------------------------------------------
  enum Side : int { kMine = 0, kEnemy = 1 };
  static constexpr float PVPPercent = 35;
  static constexpr float takingdmg = 0.1F;
  FighterFloats myplayerfloat{};
  FighterFloats enemyplayerfloat{};
  FighterBools myplayerbool{};
  FighterBools enemyplayerbool{};
  float mymaxhp = 0;
  float enemymaxhp = 0;
  float enemybp = 0;
  float randomvalue = 0;
  Loadout savetemp;    // the player's loadout
  Loadout stringdata;  // the opponent's
  float damagetimeterm = 2.0F;
  bool ispvpastart = false;
  // The status gauge's animation speed per side (1 / its duration, 0 for none).
  std::array<float, 2> gaugeSpeed{};

  void SetMyPlayer();
  void SetPVPStat();
  void RefreshHP();
  void StartBattle();
  void DmgStart();
  void takedmg_enemy(float dmg) { TakeHit(kEnemy, dmg, false); }
  void takedmg_player(float dmg) { TakeHit(kMine, dmg, false); }
  void BerserkerMode(Side side, float count);
  void StunMode(Side side, float count);
  void Deathcheck();
  void finishgame();
  void floattext(Side side, std::string_view text);
  void floatDamage(Side side, float dmg);
  void ShowDmgMeter(float dmg, std::string_view attacker, std::string_view taker);
  void ShowEffectMeter(std::string_view attacker, std::string_view effect);
  // A result line; nothing calls it.
  void ShowDmgMeter(bool iswin, int rating);
  void RemoveDmg();
  // Scripted rolls for tests; the shared generator otherwise.
  void SetRolls(std::unique_ptr<DuelRolls> rolls) { rolls_ = std::move(rolls); }
  FighterFloats& Floats(Side side) { return side == kMine ? myplayerfloat : enemyplayerfloat; }
  FighterBools& Bools(Side side) { return side == kMine ? myplayerbool : enemyplayerbool; }
  float MaxHp(Side side) const { return side == kMine ? mymaxhp : enemymaxhp; }
  std::string FighterName(Side side) const;

  // ---- Widgets (arena_screen.cpp) ----------------------------------------------------
  // playersprite and playertext: the members of a fighter's pictures and texts.
  enum playersprite : int { 몸 = 0, 무기 = 1, 보조무기 = 2, 체력바 = 3, 씨씨게이지 = 4, 이펙트 = 5, 티어 = 6 };
  enum playertext : int { 이름 = 0, 체력텍스트 = 1, 씨씨종류 = 2, 티어텍스트 = 3 };
  static constexpr int kFloatPool = 5;
  static constexpr int kMeterLines = 10;
  engine::Panel* ArenaPanel = nullptr;
  engine::Panel* PVPPanel = nullptr;
  engine::Image* tier = nullptr;
  engine::Text* tierText = nullptr;
  engine::Text* WinloseText = nullptr;
  engine::Text* ArenaCount = nullptr;
  std::array<engine::Image*, 7> player{};    // the opponent's pictures
  std::array<engine::Image*, 7> myplayer{};  // the player's
  std::array<engine::Text*, 4> Playertext{};
  std::array<engine::Text*, 4> myPlayertext{};
  engine::Animator* playerani = nullptr;
  engine::Animator* enemyrani = nullptr;
  std::vector<engine::Text*> Textdmg_player;
  std::vector<engine::Text*> Textdmg_enemy;
  std::vector<engine::Text*> DmgText;
  std::array<engine::Image*, kLoadoutSlots> MySpecImage{};
  std::array<engine::Image*, kLoadoutSlots> EnemySpecImage{};
  engine::Text* mybptext = nullptr;
  engine::Text* enemybptext = nullptr;

 protected:
  void Awake() override;

 private:
  void BuildWidgets();
  bool LoadRow(int attempt);
  void ApplyWeeklyReset(const core::DateTime& next);
  bool PutRanking();
  void ShowOpponent(const EnemyPlayer& enemyplayer);
  void ShowLoadout(const Loadout& loadout, std::array<engine::Image*, kLoadoutSlots>& icons);
  void ResetRecords();
  engine::Sequence Attack(Side attacker);
  void TakeHit(Side target, float dmg, bool counterHit);
  void EndDuel();
  engine::Sequence FinishBerserker(Side side, float count);
  engine::Sequence FinishStun(Side side, float count);
  void FloatText(Side side, std::string text, engine::Color color);
  engine::Sequence CancelText(engine::Text* text);
  std::array<engine::Text*, 4>& Texts(Side side) { return side == kMine ? myPlayertext : Playertext; }
  std::array<engine::Image*, 7>& Images(Side side) { return side == kMine ? myplayer : player; }
  float BattlePointOf(Side side) const;
  const Loadout& LoadoutOf(Side side) const { return side == kMine ? savetemp : stringdata; }
  DuelRolls& Rolls();

  std::unique_ptr<DuelRolls> rolls_;
};

}  // namespace game
