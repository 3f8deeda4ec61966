/*
 * Turns the loosely shaped values in the service's answers into plain C++ values for the player
 * screens. LevelAndName rests on LevelOfRow's table lookup, and WholeList reads its entries
 * through AnyText. What can't be read ends as an empty optional, a 0, a null or a "?", not as an
 * error.
 */
#include "social/players/player_rows.h"

#include <fmt/format.h>

#include "data/cell.h"
#include "data/tables/job_db.h"
#include "platform/backend/typed_value.h"
#include "social/players/rich_literal.h"

namespace game {

std::optional<int> LevelOfRow(std::int64_t id) {
  const JobDBRow* row = JobDB::Instance().Find_ID(std::to_string(id));
  if (row == nullptr) return std::nullopt;
  return CellInt(*row, &JobDBRow::Lv);
}

std::string LevelAndName(std::optional<std::int64_t> level_row, std::string_view name) {
  const std::optional<int> lv = level_row ? LevelOfRow(*level_row) : std::nullopt;
  return fmt::format("<color=orange>Lv.{}</color> {}", lv ? std::to_string(*lv) : "?", RichLiteral(name));
}

std::optional<std::string> AnyText(const backend::Json* value) {
  if (value == nullptr) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (auto text = backend::ReadText(value)) return text;
  return backend::ReadNumberText(value);
}

std::vector<std::int64_t> WholeList(const backend::Json& row, std::string_view column) {
  std::vector<std::int64_t> out;
  const backend::Json* list = backend::ReadList(row, column);
  if (list == nullptr) return out;
  for (const backend::Json& entry : *list) {
    const auto text = AnyText(&entry);
    // An entry that can't be read becomes 0 and is not dropped, so out[i] still stands for entry i
    // of the list.
    out.push_back(text ? backend::ParseInt(*text).value_or(0) : 0);
  }
  return out;
}

const backend::Json* FirstRow(const backend::Json& body) {
  auto rows = body.find("rows");
  if (rows == body.end() || !rows->is_array() || rows->empty()) return nullptr;
  // The result points into body, so the body must outlive it.
  return &rows->front();
}

}  // namespace game
