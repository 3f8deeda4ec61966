// The arena duel: two fighter records, a repeating attack round, hits that
// wait 0.2 seconds before they land, and the traits each hit can set off.
#include <algorithm>
#include <cstddef>
#include <string>

#include "core/number_format.h"
#include "modes/arena/arena_manager.h"
#include "modes/arena/arena_tier.h"
#include "modes/pvp_content.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "shell/game_managers.h"

namespace game {
namespace {

// EndDuel cancels the rounds by this name, so starting and cancelling must use the same one.
constexpr std::string_view kRoundTimer = "DmgStart";
constexpr std::string_view kFinishTimer = "finishgame";

ArenaManager::Side Other(ArenaManager::Side side) {
  return side == ArenaManager::kMine ? ArenaManager::kEnemy : ArenaManager::kMine;
}

float& At(FighterFloats& f, floatenum member) { return f[static_cast<std::size_t>(member)]; }
bool& At(FighterBools& b, boolenum member) { return b[static_cast<std::size_t>(member)]; }

std::string Term(std::string_view key) { return Player::Localization(key); }

// The first meter line not showing takes the text; none free: it is dropped.
void WriteMeter(const std::vector<engine::Text*>& lines, std::string text) {
  for (engine::Text* line : lines) {
    if (line == nullptr || line->ActiveSelf()) continue;
    line->SetText(std::move(text));
    // Being active is what marks a line as taken. No timer hides it again; RemoveDmg frees the
    // lines.
    line->SetActive(true);
    return;
  }
}

}  // namespace

DuelRolls& ArenaManager::Rolls() {
  // Made on first use, unless SetRolls has already supplied one. Scripted rolls depend on the
  // order in which Attack and TakeHit draw, so moving a roll changes their outcome.
  if (!rolls_) rolls_ = SharedRandomRolls(GetGame().Service<engine::Random>());
  return *rolls_;
}

std::string ArenaManager::FighterName(Side side) const {
  if (side == kEnemy) return enemyname;
  const GameManagers* managers = GameManagers::TryInstance();
  return managers != nullptr ? managers->getnickname() : std::string();
}

float ArenaManager::BattlePointOf(Side side) const {
  return side == kMine ? Player::Instance().BattlePoint : enemybp;
}

void ArenaManager::ResetRecords() {
  myplayerfloat.fill(0);
  enemyplayerfloat.fill(0);
  myplayerbool.fill(false);
  enemyplayerbool.fill(false);
}

void ArenaManager::ShowLoadout(const Loadout& loadout, std::array<engine::Image*, kLoadoutSlots>& icons) {
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (icons[i] == nullptr) continue;
    // A slot beyond the end of the loadout is drawn as id "0".
    icons[i]->SetSprite(PVPContent::SlotSprite(static_cast<int>(i), i < loadout.size() ? loadout[i] : "0"));
  }
}

// Fills the player's side and picks savetemp, which SetPVPStat turns into traits; SetPVPStat
// therefore has to run after this.
void ArenaManager::SetMyPlayer() {
  Player& p = Player::Instance();
  const PlayerVisualManager* visual = PlayerVisualManager::TryInstance();
  const PlayerGears* gears = PlayerGears::TryInstance();
  if (visual != nullptr) {
    // The avatar body replaces the normal one only when an avatar is worn and its picture exists.
    const bool avatar = gears != nullptr && gears->Avarta != 0 && visual->Avarta_Body != nullptr;
    const engine::Image* body = avatar ? visual->Avarta_Body : visual->PlayerBody;
    if (body != nullptr && myplayer[몸] != nullptr) myplayer[몸]->SetSprite(body->Sprite());
    for (int slot : {무기, 보조무기}) {
      const engine::Image* gear = visual->PlayerGearImage[static_cast<std::size_t>(slot)];
      if (gear != nullptr && myplayer[static_cast<std::size_t>(slot)] != nullptr) {
        myplayer[static_cast<std::size_t>(slot)]->SetSprite(gear->Sprite());
        myplayer[static_cast<std::size_t>(slot)]->SetActive(gear->ActiveSelf() && gear->Sprite().has_value());
      }
    }
  }
  if (myPlayertext[이름] != nullptr) myPlayertext[이름]->SetText(FighterName(kMine));
  // For example, 1000 battle points with 최대체력 at 0.1 give 1000 * 35 * 1.1 = 38500 health.
  mymaxhp = p.BattlePoint * PVPPercent * (1 + At(myplayerfloat, 최대체력));
  At(myplayerfloat, 체력) = mymaxhp;
  if (myplayer[체력바] != nullptr) myplayer[체력바]->SetFillAmount(1);
  GetTier(MyRating, myplayer[티어], myPlayertext[티어텍스트]);
  if (myplayer[씨씨게이지] != nullptr) myplayer[씨씨게이지]->SetFillAmount(0);
  if (myPlayertext[씨씨종류] != nullptr) myPlayertext[씨씨종류]->SetText("");
  At(myplayerfloat, 스턴시간) = 0;
  if (mybptext != nullptr) mybptext->SetText("전투력 " + core::FormatN0(p.BattlePoint));
  const PVPContent* content = PVPContent::TryInstance();
  savetemp = content != nullptr ? content->PickedLoadout() : FreshLoadout();
  ShowLoadout(savetemp, MySpecImage);
}

void ArenaManager::SetPVPStat() {
  // Both records are cleared before traits are added, so an earlier duel's traits do not carry
  // over.
  ClearTraits(myplayerfloat, myplayerbool);
  ClearTraits(enemyplayerfloat, enemyplayerbool);
  // The loadout the icons show is the one that fights.
  for (const std::string& id : savetemp) AddTrait(myplayerfloat, id);
  At(myplayerfloat, 사신카운트) = 0;
  At(enemyplayerfloat, 사신카운트) = 0;
  for (const std::string& id : stringdata) AddTrait(enemyplayerfloat, id);
}

void ArenaManager::RefreshHP() {
  for (Side side : {kMine, kEnemy}) {
    const float hp = At(Floats(side), 체력);
    const float max = MaxHp(side);
    if (engine::Text* text = Texts(side)[체력텍스트]) text->SetText(core::FormatN0(hp));
    // The text shows the health as it is, but the bar is held to 0..1, since healing can lift
    // health above the maximum. A maximum of 0 gives an empty bar instead of a division by zero.
    if (engine::Image* bar = Images(side)[체력바]) bar->SetFillAmount(max > 0 ? std::clamp(hp / max, 0.0F, 1.0F) : 0);
  }
}

void ArenaManager::StartBattle() {
  InvokeRepeating(std::string(kRoundTimer), kFirstRound, damagetimeterm, [this] { DmgStart(); });
}

// Both fighters attack in the same round, each in its own sequence, so their waits overlap.
void ArenaManager::DmgStart() {
  StartSequence(Attack(kMine));
  StartSequence(Attack(kEnemy));
}

engine::Sequence ArenaManager::Attack(Side attacker) {
  const Side target = Other(attacker);
  // Stun is read once, at the start: a fighter stunned during its own attack still finishes it.
  if (At(Bools(attacker), 스턴)) co_return;
  // 이단공격감소수치 both turns on the second hit and sets how much each hit loses.
  const int hits = At(Floats(attacker), 이단공격감소수치) != 0 ? 2 : 1;
  for (int hit = 0; hit < hits && ispvpastart; ++hit) {
    FighterFloats& a = Floats(attacker);
    const Loadout& mine = LoadoutOf(attacker);
    const Loadout& theirs = LoadoutOf(target);
    // The attacker's first loadout entry is matched against the target's second, and a missing one
    // counts as "0". The bonuses add up before multiplying: 1000 points with 0.2 and 0.1 make
    // 1300.
    float damage = BattlePointOf(attacker) *
                   (1 + At(a, 주는피해증가) +
                    CheckArmor(!mine.empty() ? mine[0] : "0", theirs.size() > 1 ? theirs[1] : "0"));
    // A full counter replaces the critical roll. With a maximum of 5, the sixth hit is the first
    // to trigger; since that hit itself counts as 1 after the reset, the next trigger comes five
    // hits later.
    if (At(a, 사신최고카운트) != 0 && At(a, 사신카운트) == At(a, 사신최고카운트)) {
      At(a, 사신카운트) = 0;
      damage *= At(a, 치명타피해) + 1.5F;
      floattext(attacker, "<color=red>사신 특성 발동!</color>");
      ShowEffectMeter(FighterName(attacker), "<color=red>사신 특성 발동!</color>");
    } else if (static_cast<float>(Rolls().Percent()) <= At(a, 치명타확률) + 15) {
      damage *= At(a, 치명타피해) + 1.5F;
    }
    // The zero test comes first so that a fighter without this trait draws no roll. The damage is
    // already fixed here, so the outcome changes health or stun but not this hit.
    if (At(a, 도박확률) != 0 && Rolls().Chance() <= At(a, 도박확률)) {
      ShowEffectMeter(FighterName(attacker), "<color=red>도박 특성 발동!</color>");
      switch (Rolls().Pick(4)) {
        case 0:
          randomvalue = Rolls().Amount(MaxHp(attacker) * 0.1F);
          floattext(attacker, "<color=lime>도박 성공: <체력회복>\n" + core::FormatN0(randomvalue) + "</color>");
          // Health is not capped at the maximum, and the change is not drawn until the next
          // RefreshHP.
          At(a, 체력) += randomvalue;
          break;
        case 1:
          randomvalue = Rolls().Amount(MaxHp(attacker) * 0.1F);
          floattext(attacker, "<color=red>도박 실패: <체력감소>\n" + core::FormatN0(randomvalue) + "</color>");
          At(a, 체력) -= randomvalue;
          break;
        case 2:
          StunMode(target, At(a, 스턴지속시간));
          floattext(attacker, "<color=lime>도박 성공: 스턴</color>");
          floattext(target, "스턴");
          break;
        default:
          StunMode(attacker, At(a, 스턴지속시간));
          floattext(attacker, "<color=red>도박 실패: 스턴</color>");
          floattext(attacker, "스턴");
          break;
      }
    }
    // The duel can end during this wait, which is why TakeHit tests ispvpastart again.
    co_await engine::Wait(kHitDelay);
    FighterFloats& after = Floats(attacker);
    // Counted before TakeHit, so evaded and nullified hits count too.
    At(after, 사신카운트) += 1;
    // With 0.3, a hit of 1000 becomes two of 700, 1400 in all; with 0 the single hit keeps its
    // full damage.
    damage -= damage * At(after, 이단공격감소수치);
    TakeHit(target, damage, false);
  }
}

// Resolves one hit in a fixed order: invincibility, evasion, reductions, health loss, counter,
// recovery, then berserk or stun, and the death check last. The first two end the hit with no
// further effect.
void ArenaManager::TakeHit(Side target, float dmg, bool counterHit) {
  if (!ispvpastart) return;
  const Side attacker = Other(target);
  FighterFloats& t = Floats(target);
  FighterBools& tb = Bools(target);
  if (At(tb, 무적중)) {
    floattext(target, "<color=yellow>무적</color>");
    return;
  }
  if (static_cast<float>(Rolls().Percent()) <= At(t, 회피율)) {
    floattext(target, "<color=yellow>회피</color>");
    return;
  }
  // The reductions multiply: 1000 with 0.2 here and a block of 0.5 leaves 800, then 400.
  dmg -= dmg * At(t, 받는피해감소);
  if (Rolls().Chance() <= At(t, 검블록확률)) {
    floattext(target, " <color=yellow>무기 막기</color>");
    dmg -= dmg * At(t, 검블록수치);
  }
  At(t, 체력) -= dmg;
  RefreshHP();
  // A counter hit is not countered again: with both chances at 1 the
  // exchange would never end.
  if (!counterHit && At(t, 철벽블록확률) != 0 && Rolls().Chance() <= At(t, 철벽블록확률)) {
    floattext(target, "<color=lime>반격 특성 발동</color>");
    ShowEffectMeter(FighterName(target), "<color=red>반격 특성 발동!</color>");
    // The counter is based on the reduced damage and runs to its end, its own Deathcheck included,
    // before this hit goes on.
    TakeHit(attacker, dmg * At(t, 철벽반사수치), true);
  }
  const float max = MaxHp(target);
  // Judged on this single hit and applied before the death check, so it can save a fighter. With a
  // maximum of 40000, a threshold of 0.2 and a recovery of 0.1, a hit of 8000 on 6000 health
  // leaves -2000 + 4000 = 2000.
  if (At(t, 비전체력퍼센트) != 0 && dmg >= max * At(t, 비전체력퍼센트)) {
    floattext(target, "<color=lime>비전 특성 발동</color>");
    ShowEffectMeter(FighterName(target), "<color=red>비전 특성 발동!</color>");
    At(t, 체력) += max * At(t, 비전체력회복퍼센트);
  }
  // Comes before Deathcheck, which passes over a fighter in 무적중. 무적사용 stays set when the
  // invincibility ends, so the mode starts once per duel.
  if (At(t, 체력) <= max * At(t, 버서커체력확률) && !At(tb, 무적사용)) {
    BerserkerMode(target, At(t, 버서커무적시간));
    floattext(target, "<color=red>광폭화 특성 발동</color>");
    ShowEffectMeter(FighterName(target), "<color=red>광폭화 특성 발동!</color>");
  } else if (Rolls().Chance() <= At(Floats(attacker), 스턴확률) + 0.1F && !At(tb, 스턴)) {
    // The attacker's trait adds to a base chance of 0.1, so 0.15 gives 0.25. A fighter already
    // stunned is not stunned again here.
    StunMode(target, At(Floats(attacker), 스턴지속시간));
    floattext(target, "<color=yellow>스턴</color>");
  }
  Deathcheck();
  floatDamage(target, dmg);
  ShowDmgMeter(dmg, FighterName(attacker), FighterName(target));
  RefreshHP();
}

void ArenaManager::BerserkerMode(Side side, float count) {
  At(Bools(side), 무적사용) = true;
  At(Bools(side), 무적중) = true;
  if (engine::Text* status = Texts(side)[씨씨종류]) status->SetText("무적");
  if (engine::Animator* ani = side == kMine ? playerani : enemyrani) ani->SetTrigger("start");
  // The gauge runs through once in the given time: 4 seconds give a speed of 0.25.
  gaugeSpeed[static_cast<std::size_t>(side)] = count > 0 ? 1 / count : 0;
  StartSequence(FinishBerserker(side, count));
}

void ArenaManager::StunMode(Side side, float count) {
  // A stun lasts one second longer than the trait says: 1.5 becomes 2.5 seconds, at a gauge speed
  // of 0.4.
  const float c = count + 1;
  At(Bools(side), 스턴) = true;
  if (engine::Text* status = Texts(side)[씨씨종류]) status->SetText("스턴");
  if (engine::Animator* ani = side == kMine ? playerani : enemyrani) ani->SetTrigger("start");
  gaugeSpeed[static_cast<std::size_t>(side)] = c > 0 ? 1 / c : 0;
  StartSequence(FinishStun(side, c));
}

engine::Sequence ArenaManager::FinishBerserker(Side side, float count) {
  co_await engine::Wait(count);
  // Only the running state is cleared; 무적사용 is left set.
  At(Bools(side), 무적중) = false;
  if (engine::Text* status = Texts(side)[씨씨종류]) status->SetText("");
}

engine::Sequence ArenaManager::FinishStun(Side side, float count) {
  co_await engine::Wait(count);
  At(Bools(side), 스턴) = false;
  if (engine::Text* status = Texts(side)[씨씨종류]) status->SetText("");
}

void ArenaManager::Deathcheck() {
  if (!ispvpastart) return;
  // The enemy is tested first, so if both are at 0 or below the player wins. ispvpastart is
  // cleared before anything is booked, so one duel gives one result.
  if (At(enemyplayerfloat, 체력) <= 0 && !At(enemyplayerbool, 무적중)) {
    ispvpastart = false;
    // RefreshHP prints health unclamped, so without this a negative number would show.
    At(enemyplayerfloat, 체력) = 0;
    WinGame();
    EndDuel();
    RefreshHP();
  } else if (At(myplayerfloat, 체력) <= 0 && !At(myplayerbool, 무적중)) {
    ispvpastart = false;
    At(myplayerfloat, 체력) = 0;
    EndDuel();
    LoseGame();
    RefreshHP();
    CheckWinLose();
  }
}

void ArenaManager::EndDuel() {
  CancelInvoke(kRoundTimer);
  // The panel stays for three more seconds, leaving the last hit and the result readable.
  Invoke(std::string(kFinishTimer), kScreenAfterEnd, [this] { finishgame(); });
}

void ArenaManager::finishgame() {
  if (PVPPanel != nullptr) PVPPanel->SetActive(false);
}

void ArenaManager::floattext(Side side, std::string_view text) {
  FloatText(side, std::string(text), engine::Color::White());
}

void ArenaManager::floatDamage(Side side, float dmg) { FloatText(side, core::FormatN0(dmg), engine::Color::Red()); }

// The first text of the side's pool not showing takes it for a second; none free: it is dropped.
void ArenaManager::FloatText(Side side, std::string text, engine::Color color) {
  for (engine::Text* t : side == kMine ? Textdmg_player : Textdmg_enemy) {
    if (t == nullptr || t->ActiveSelf()) continue;
    t->SetText(std::move(text));
    t->SetColor(color);
    t->SetActive(true);
    // Hiding the text after its second is also what returns it to the pool.
    StartSequence(CancelText(t));
    return;
  }
}

engine::Sequence ArenaManager::CancelText(engine::Text* text) {
  co_await engine::Wait(kFloatShown);
  text->SetActive(false);
}

void ArenaManager::ShowDmgMeter(float dmg, std::string_view attacker, std::string_view taker) {
  WriteMeter(DmgText, std::string(attacker) + Term("SystemMassage/이(가)") + std::string(taker) +
                          Term("SystemMassage/에게") + "<color=red>" + core::FormatN0(dmg) + "</color>" +
                          Term("SystemMassage/피해를줌"));
}

void ArenaManager::ShowDmgMeter(bool iswin, int rating) {
  // The token amounts are part of the text keys, so changing kWinTokens or kLossTokens does not
  // change these lines.
  WriteMeter(DmgText, Term(iswin ? "SystemMassage/아레나승리" : "SystemMassage/아레나패배") + std::to_string(rating) +
                          Term(iswin ? "SystemMassage/토큰획득18" : "SystemMassage/토큰획득3"));
}

void ArenaManager::ShowEffectMeter(std::string_view attacker, std::string_view effect) {
  WriteMeter(DmgText, std::string(attacker) + Term("SystemMassage/이(가)") + std::string(effect));
}

void ArenaManager::RemoveDmg() {
  for (engine::Text* line : DmgText) {
    // WriteMeter fills from the front, so the first hidden line marks the end of those in use.
    if (line == nullptr || !line->ActiveSelf()) break;
    line->SetActive(false);
  }
}

}  // namespace game
