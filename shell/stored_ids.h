#pragma once
// A save names ids of the tables it was written with; after a data update some
// of them may be gone. The loads keep what the tables still hold and log the
// rest, so one stale id never stops an account from starting.
#include <string_view>
#include <vector>

#include "data/data_log.h"

namespace game {

enum class StoredIdKind { kItem, kSkill, kRace, kAvatar };

// Where dropped ids are reported: a game service, stderr unless replaced.
struct StoredIdLog {
  DataLog write = LogDataToStderr;
};

// Whether the tables hold `id` of that kind; an id they do not hold is logged
// with `where` (the save's field) and the caller drops it. 0 stands for an
// empty place and is always kept.
bool KeepStoredId(StoredIdKind kind, int id, std::string_view where);

// A list of ids: the unknown ones removed (DropUnknownIds), or, where the
// position matters (slots), turned into an empty 0 (BlankUnknownIds).
void DropUnknownIds(StoredIdKind kind, std::vector<int>& ids, std::string_view where);
void BlankUnknownIds(StoredIdKind kind, std::vector<int>& ids, std::string_view where);

}  // namespace game
