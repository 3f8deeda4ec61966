/*
 * Reads, writes and draws loadouts, and turns their trait ids into a fighter's numbers. A loadout
 * from outside passes ReadLoadout, or MakeRanSpec supplies one. ClearTraits has to run before a
 * loadout's AddTrait calls, because these add to what the record holds.
 */
#include "modes/arena/fighter_record.h"

#include <cstddef>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/text.h"
#include "data/cell.h"
#include "data/tables/pvp_spec_db.h"
#include "platform/engine/random.h"

namespace game {
namespace {

float Cell(const std::string& text) { return TryCellFloat(text).value_or(0.0F); }

template <std::size_t N>
std::string Draw(engine::Random& random, const std::array<int, N>& ids) {
  return std::to_string(ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))]);
}

}  // namespace

Loadout FreshLoadout() { return Loadout(kLoadoutSlots, "0"); }

// Joined with no separator after the last id (core::JoinList ends with one).
std::string LoadoutText(const Loadout& loadout) { return fmt::format("{}", fmt::join(loadout, ",")); }

// Refuses the whole text for a wrong count or a malformed id, but only empties the slot for a
// well-formed id with no trait row.
std::optional<Loadout> ReadLoadout(std::string_view text) {
  Loadout ids = core::SplitList(text);
  if (ids.size() != kLoadoutSlots) return std::nullopt;
  Loadout read = FreshLoadout();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const auto number = TryCellInt(ids[i]);
    // Turning the number back into text accepts one spelling per id: "01000" parses as 1000, whose
    // key "1000" differs, so the text is refused.
    if (!number || Key(*number) != ids[i]) return std::nullopt;
    if (Pvpspecdb::Instance().Find_ID(ids[i]) != nullptr) read[i] = std::move(ids[i]);
  }
  return read;
}

void ClearTraits(FighterFloats& record, FighterBools& flags) {
  // Starts at member 3, so attack, health and stun time survive.
  for (int i = 주는피해증가; i < kFloatLength; ++i) record[static_cast<std::size_t>(i)] = 0;
  flags.fill(false);
}

void AddTrait(FighterFloats& record, std::string_view trait_id) {
  if (trait_id == "0") return;
  const Pvpspecdb::Row* row = Pvpspecdb::Instance().Find_ID(trait_id);
  if (row == nullptr) return;
  struct Feed {
    floatenum member;
    TextCell Pvpspecdb::Row::*column;
  };
  // The hp column feeds 체력, which ClearTraits keeps, so it adds to the current health. 최대체력 and
  // 사신카운트 have no column here.
  static constexpr Feed kFeeds[] = {
      {체력, &Pvpspecdb::Row::hp},
      {주는피해증가, &Pvpspecdb::Row::atk},
      {받는피해감소, &Pvpspecdb::Row::def},
      {치명타확률, &Pvpspecdb::Row::crit},
      {치명타피해, &Pvpspecdb::Row::critdmg},
      {스턴확률, &Pvpspecdb::Row::stunpercent},
      {스턴지속시간, &Pvpspecdb::Row::stuntime},
      {회피율, &Pvpspecdb::Row::dodge},
      {검블록확률, &Pvpspecdb::Row::dmgignorpercent},
      {검블록수치, &Pvpspecdb::Row::dmgignorreducepercent},
      {철벽블록확률, &Pvpspecdb::Row::dmgreflectpercent},
      {철벽반사수치, &Pvpspecdb::Row::dmgreflect},
      {도박확률, &Pvpspecdb::Row::randomeffectpercent},
      {이단공격감소수치, &Pvpspecdb::Row::doubleattackreduce},
      {버서커체력확률, &Pvpspecdb::Row::berserkerpercent},
      {버서커무적시간, &Pvpspecdb::Row::berserkercount},
      {비전체력퍼센트, &Pvpspecdb::Row::visionhppercent},
      {비전체력회복퍼센트, &Pvpspecdb::Row::visionrecoverpercent},
      {사신최고카운트, &Pvpspecdb::Row::reapercount},
  };
  for (const Feed& f : kFeeds) record[static_cast<std::size_t>(f.member)] += Cell((*row).*f.column);
}

// Weapon 1001 against armour 1004 is row 1, column 1 and gives 0.1; weapon 1000 against the same
// armour gives -0.1. Unreadable or other ids, such as "0" for an empty slot, give 0.
float CheckArmor(std::string_view weapon, std::string_view enemyarmor) {
  // Rows: weapons 1000..1002; columns: armours 1003..1005.
  static constexpr float kBonus[3][3] = {{0, -0.1F, 0.1F}, {-0.1F, 0.1F, 0}, {0.1F, 0, -0.1F}};
  const auto w = TryCellInt(weapon);
  const auto a = TryCellInt(enemyarmor);
  if (!w || !a) return 0;
  const int row = *w - kWeaponTraits[0];
  const int column = *a - kArmourTraits[0];
  if (row < 0 || row >= 3 || column < 0 || column >= 3) return 0;
  return kBonus[row][column];
}

// The pushes follow the slot order of Specsenum. The first four slots are drawn; the last four are
// fixed ids.
Loadout MakeRanSpec(engine::Random& random) {
  Loadout ids;
  ids.reserve(kLoadoutSlots);
  ids.push_back(Draw(random, kRandomWeapons));
  ids.push_back(Draw(random, kRandomArmours));
  ids.push_back(Draw(random, kRandomJobs));
  ids.push_back(Draw(random, kRandomMainTraits));
  for (int id : kRandomSubTraits) ids.push_back(std::to_string(id));
  return ids;
}

}  // namespace game
