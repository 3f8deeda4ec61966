#pragma once
#include <string_view>

#include "platform/backend/param.h"
#include "platform/backend/reply.h"

namespace backend {

// Per-player rows of server tables. Rows in replies stand under "rows", each
// with "inDate" (row id) and "owner_inDate" (owner's account id), values wrapped by type.
class GameDataApi {
 public:
  virtual ~GameDataApi() = default;
  // body "inDate": the new row's id.
  virtual Reply Insert(std::string_view table, const Param& columns) = 0;
  // "403" when the row is another account's, "404" when there is no such row.
  virtual Reply Update(std::string_view table, std::string_view row_in_date, const Param& columns) = 0;
  // Adds each number to its column on the server (a missing column counts as 0).
  virtual Reply UpdateWithAddition(std::string_view table, std::string_view row_in_date,
                                   const Param& amounts) = 0;
  // The caller's own rows (of a private or a public table).
  virtual Reply GetMyPrivateRows(std::string_view table) = 0;
  // A player's rows of a public table; "403" for another player's private rows.
  virtual Reply GetPublicRows(std::string_view table, std::string_view owner_in_date) = 0;
};

}  // namespace backend
