#pragma once
// The fourteen status effects of a monster slot: stacking damage over time
// (poison, bleeding, infection, burn, calamity, haemorrhage, high poison),
// crowd control that runs for a number of ticks (petrification, freeze,
// stun), slower and weaker attacks, the magic-resist cut, and the high-poison
// detonation. The slot's repeating tick counts them down in a fixed order and
// deals the damage over time.
#include <array>
#include <string>
#include <string_view>

namespace engine {
class Game;
}

namespace game {

class Monsterslot;

struct StatusEffects {
  // Slot numbers, in the order of BuffManager::Debuffs.
  static constexpr int kPoison = 0;
  static constexpr int kBloody = 1;
  static constexpr int kInfect = 2;
  static constexpr int kStone = 3;
  static constexpr int kSlow = 4;
  static constexpr int kIce = 5;
  static constexpr int kFired = 6;
  static constexpr int kReduceAttack = 7;
  static constexpr int kStun = 8;
  static constexpr int kIgnisia = 10;
  static constexpr int kReaper = 11;
  static constexpr int kHighPoison = 12;
  static constexpr int kMagicDecrease = 13;

  // ---- Stacking setters: `count` stacks, at most Player.Dot_count; every
  // application sets the duration to Player.Dot_count ticks.
  static void Debuff_Poison(Monsterslot& slot, int count);
  static void Debuff_Bloody(Monsterslot& slot, int count);
  static void Debuff_Infect(Monsterslot& slot, int count);
  static void Debuff_fired(Monsterslot& slot, int count);
  static void Debuff_fired_Ignisia(Monsterslot& slot, int count);
  static void Debuff_ReaperScythe(Monsterslot& slot, int count);
  static void Debuff_HighPoison(Monsterslot& slot, int count);

  // ---- Timed setters: `time` ticks, taken only by an idle slot (a running
  // effect is neither refreshed nor stacked).
  static void Debuff_BecomeStone(Monsterslot& slot, float time);
  static void Debuff_BecomeSlow(Monsterslot& slot, float time);
  static void Debuff_BecomeIce(Monsterslot& slot, float time);
  static void Debuff_BecomeStun(Monsterslot& slot, float time);
  static void Debuff_BecomeReduceAttack(Monsterslot& slot, float time, float Percent);
  static void Debuff_MagicDecrease(Monsterslot& slot, float time, float percent);

  // Detonation: the poison stacks as one hit; high poison cleared.
  static void Boom_HighPoison(Monsterslot& slot);

  // One tick of the slot.
  static void Debuff_TimerStart(Monsterslot& slot);

  // A damage-over-time hit: no armour, evasion or resistance besides the
  // monster's damage-over-time resistance.
  static void TakeDamage_Dot(Monsterslot& slot, const std::string& DotType, float Damage,
                             const std::string& AttackType, bool isCrit, const std::string& EffectID);

  // A whole-number draw from 0 to 100 (excluded) at most Player.CritPercent.
  static bool CheckCrit();

  // The floating-text label in front of a damage-over-time number ("" none).
  static std::string_view DotLabel(std::string_view DotType);

  // Installs the tick and the skills' magic-resist cut on the game's hooks.
  static void InstallHooks(engine::Game& game);
};

}  // namespace game
