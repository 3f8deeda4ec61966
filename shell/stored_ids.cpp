/*
 * Checks ids from a save against the tables; both list functions send each id through
 * KeepStoredId, which decides and logs, so three stale ids give three log lines.
 */
#include "shell/stored_ids.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "data/cell.h"
#include "data/tables/avarta_db.h"
#include "data/tables/item_db.h"
#include "data/tables/race_db.h"
#include "data/tables/skill_db.h"
#include "platform/engine/game.h"

namespace game {
namespace {

bool TablesHold(StoredIdKind kind, int id) {
  const std::string key = Key(id);
  switch (kind) {
    case StoredIdKind::kItem:
      return ITEMDB::Instance().Find_Id(key) != nullptr;
    case StoredIdKind::kSkill:
      return SkillDB::Instance().Find_Id(key) != nullptr;
    case StoredIdKind::kRace:
      return RaceDB::Instance().Find_RaceID(key) != nullptr;
    case StoredIdKind::kAvatar:
      return AvartaDB::Instance().Find_id(key) != nullptr;
  }
  // Reached only by a value outside the four kinds, which then counts as unknown.
  return false;
}

}  // namespace

bool KeepStoredId(StoredIdKind kind, int id, std::string_view where) {
  // The zero test comes first, so an empty place is neither looked up nor logged.
  if (id == 0 || TablesHold(kind, id)) return true;
  engine::CurrentService<StoredIdLog>().write(
      fmt::format("save: {} holds id {}, which the tables no longer have; dropped", where, id));
  return false;
}

// Later ids move up: {5, 0, 9} with 5 unknown becomes {0, 9}.
void DropUnknownIds(StoredIdKind kind, std::vector<int>& ids, std::string_view where) {
  std::erase_if(ids, [kind, where](int id) { return !KeepStoredId(kind, id, where); });
}

// The length stays: {5, 0, 9} with 5 unknown becomes {0, 0, 9}.
void BlankUnknownIds(StoredIdKind kind, std::vector<int>& ids, std::string_view where) {
  for (int& id : ids) {
    if (!KeepStoredId(kind, id, where)) id = 0;
  }
}

}  // namespace game
