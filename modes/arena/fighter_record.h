#pragma once
// One side of an arena duel: 23 numbers and 4 flags, filled from the side's
// battle point and the traits of its loadout; and the loadout texts both
// sides bring (eight trait ids in slot order).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace game {

// ArenaManager.floatenum: the members of a fighter's numbers. Percent-like
// members are fractions except 치명타확률 and 회피율 (percent points).
enum floatenum : int {
  공격력 = 0,
  체력 = 1,
  스턴시간 = 2,
  주는피해증가 = 3,
  받는피해감소 = 4,
  최대체력 = 5,
  치명타확률 = 6,
  치명타피해 = 7,
  스턴확률 = 8,
  스턴지속시간 = 9,
  회피율 = 10,
  검블록확률 = 11,
  검블록수치 = 12,
  철벽블록확률 = 13,
  철벽반사수치 = 14,
  도박확률 = 15,
  이단공격감소수치 = 16,
  버서커체력확률 = 17,
  버서커무적시간 = 18,
  비전체력퍼센트 = 19,
  비전체력회복퍼센트 = 20,
  사신카운트 = 21,
  사신최고카운트 = 22,
};
enum boolenum : int { 이단공격 = 0, 스턴 = 1, 무적중 = 2, 무적사용 = 3 };

inline constexpr int kFloatLength = 23;
inline constexpr int kBoolLength = 4;
using FighterFloats = std::array<float, kFloatLength>;
using FighterBools = std::array<bool, kBoolLength>;

// PVPContent.Specsenum: the loadout's slots.
enum Specsenum : int { 주무기 = 0, 방어구 = 1, 직업 = 2, 주특성 = 3, 보조1 = 4, 보조2 = 5, 보조3 = 6, 보조4 = 7 };
inline constexpr int kLoadoutSlots = 8;
using Loadout = std::vector<std::string>;  // kLoadoutSlots ids, "0" for an empty slot

// Eight "0".
Loadout FreshLoadout();
std::string LoadoutText(const Loadout& loadout);
// The loadout of a text of eight numeric ids joined by ","; none for any
// other text. An id without a trait row reads as an empty slot.
std::optional<Loadout> ReadLoadout(std::string_view text);

// Members 3 to 22 set to 0 (0 to 2 kept) and every flag false.
void ClearTraits(FighterFloats& record, FighterBools& flags);
// Adds the trait's columns to the record (traits stack); nothing for "0" or
// an id without a row.
void AddTrait(FighterFloats& record, std::string_view trait_id);

// The weapon-against-armour bonus of the attacker's slot 0 against the
// target's slot 1, added to 주는피해증가 for one hit.
float CheckArmor(std::string_view weapon, std::string_view enemyarmor);
// A random loadout for an opponent whose row holds none.
Loadout MakeRanSpec(engine::Random& random);

// The trait ids the two rules above name.
inline constexpr std::array<int, 3> kWeaponTraits = {1000, 1001, 1002};
inline constexpr std::array<int, 3> kArmourTraits = {1003, 1004, 1005};
inline constexpr std::array<int, 2> kRandomWeapons = {1000, 1001};
inline constexpr std::array<int, 2> kRandomArmours = {1003, 1004};
inline constexpr std::array<int, 4> kRandomJobs = {1006, 1007, 1008, 1009};
inline constexpr std::array<int, 4> kRandomMainTraits = {1011, 1012, 1013, 1014};
inline constexpr std::array<int, 4> kRandomSubTraits = {1016, 1018, 1020, 1022};

}  // namespace game
