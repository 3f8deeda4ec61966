/*
 * Stores and reads game rows, whose columns are kept as one JSON text in game_rows, and enforces
 * who may touch them. Update and Add share one path: check the columns, find the row through
 * RequireOwnRow, merge into the cache's parsed row, then write it back with Save. The list reads
 * go through Select and parse the stored text directly, without the cache.
 */
#include "platform/backend/row_store.h"

#include <fmt/format.h>

#include "platform/backend/column_rules.h"
#include "platform/backend/param.h"
#include "platform/backend/reply.h"
#include "platform/backend/row_cache.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/text_rules.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

void CheckRowColumn(std::string_view name, const Json& value) {
  CheckColumn(name, value, "column");
  // ToReplyRow puts the row id and owner beside the columns under these keys; a column of the same
  // name would overwrite them in the reply.
  if (name == kRowIdKey || name == kOwnerKey) ThrowBadParameter(fmt::format("column '{}' is reserved", name));
}

void CheckRowColumns(const Json& columns) {
  if (!columns.is_object()) ThrowBadParameter("columns must be named values");
  for (const auto& [name, value] : columns.items()) CheckRowColumn(name, value);
}

void CheckRowColumns(const Param& columns) {
  for (const auto& [name, value] : columns.Entries()) CheckRowColumn(name, value);
}

// Adds as 64-bit integers when both texts are whole numbers, else as doubles: 5 and 3 give 8, 5
// and 0.5 give 5.5. The integer path keeps sums exact above 2^53, where a double would round
// 9007199254740993.
Json AddNumbers(const Json* current, const Json& amount, const std::string& name) {
  auto amount_text = ReadNumberText(&amount);
  if (!amount_text || !ParseDouble(*amount_text)) {
    ThrowBadParameter(fmt::format("the amount for '{}' is not a number", name));
  }
  const std::string current_text = current != nullptr ? ReadNumberText(current).value_or("") : "0";
  if (!ParseDouble(current_text)) ThrowBadParameter(fmt::format("column '{}' does not hold a number", name));
  auto a = ParseInt(current_text);
  auto b = ParseInt(*amount_text);
  if (a && b) {
    std::int64_t sum = 0;
    // 9223372036854775807 plus 1 is refused here; it does not fall through to the double sum.
    if (__builtin_add_overflow(*a, *b, &sum))
      ThrowBadParameter(fmt::format("column '{}' would overflow", name));
    return WrapNumber(sum);
  }
  return WrapNumber(*ParseDouble(current_text) + *ParseDouble(*amount_text));
}

}  // namespace

void RowStore::DefineTable(std::string_view name, TableVisibility visibility) {
  CheckName("table name", name, kMaxTableNameBytes);
  // Defining a known table again changes its visibility alone; its rows stay.
  auto stmt = db_.Prepare(
      "INSERT INTO game_tables(name, is_private) VALUES(?1, ?2) "
      "ON CONFLICT(name) DO UPDATE SET is_private = excluded.is_private");
  stmt.Bind(1, name).Bind(2, std::int64_t{visibility == TableVisibility::kPrivate ? 1 : 0}).Run();
}

std::optional<TableVisibility> RowStore::FindTable(std::string_view name) {
  auto stmt = db_.Prepare("SELECT is_private FROM game_tables WHERE name = ?1");
  stmt.Bind(1, name);
  if (!stmt.Step()) return std::nullopt;
  return stmt.Int(0) != 0 ? TableVisibility::kPrivate : TableVisibility::kPublic;
}

std::vector<std::pair<std::string, TableVisibility>> RowStore::Tables() {
  std::vector<std::pair<std::string, TableVisibility>> out;
  auto stmt = db_.Prepare("SELECT name, is_private FROM game_tables ORDER BY name");
  while (stmt.Step()) {
    out.emplace_back(stmt.Text(0), stmt.Int(1) != 0 ? TableVisibility::kPrivate : TableVisibility::kPublic);
  }
  return out;
}

void RowStore::Insert(std::string_view caller, std::string_view table, const std::string& row_id,
                      const Json& columns, std::int64_t now_ms) {
  RequireTable(table);
  CheckRowColumns(columns);
  // ?5 stands twice, so a new row's two times are equal. The cache is not filled here; the row is
  // parsed at its first Update or Add.
  auto stmt = db_.Prepare(
      "INSERT INTO game_rows(row_id, table_name, owner, data, created_at, updated_at) "
      "VALUES(?1, ?2, ?3, ?4, ?5, ?5)");
  stmt.Bind(1, row_id)
      .Bind(2, table)
      .Bind(3, caller)
      .Bind(4, SerializeColumns(columns))
      .Bind(5, now_ms)
      .Run();
}

const ParsedRow& RowStore::Update(std::string_view caller, std::string_view table, std::string_view row_id,
                                  const Param& columns, std::int64_t now_ms) {
  CheckRowColumns(columns);
  ParsedRow& row = RequireOwnRow(caller, table, row_id);
  // Comes after the checks, so a refused call leaves the cached entry usable. If Set or Save
  // throws from here on, the half-merged row matches no stored text and is parsed again.
  RowCache::Changing(row);
  for (const auto& [name, value] : columns.Entries()) row.Set(name, value);
  Save(row_id, row, now_ms);
  return row;
}

const ParsedRow& RowStore::Add(std::string_view caller, std::string_view table, std::string_view row_id,
                               const Param& amounts, std::int64_t now_ms) {
  CheckRowColumns(amounts);
  ParsedRow& row = RequireOwnRow(caller, table, row_id);
  RowCache::Changing(row);
  for (const auto& [name, amount] : amounts.Entries()) {
    // With gold at 5, amounts of gold 3 and gems 2 give gold 8 and a new last column gems 2.
    row.Set(name, AddNumbers(row.Value(name), amount, name));
  }
  Save(row_id, row, now_ms);
  return row;
}

std::optional<double> RowStore::NumberIn(const ParsedRow& row, std::string_view column) {
  return ReadDouble(row.Value(column));
}

std::vector<StoredRow> RowStore::OwnRows(std::string_view caller, std::string_view table) {
  RequireTable(table);
  return Select("WHERE table_name = ?1 AND owner = ?2", {table, caller});
}

std::vector<StoredRow> RowStore::RowsOf(std::string_view caller, std::string_view table,
                                        std::string_view owner) {
  if (RequireTable(table) == TableVisibility::kPrivate && caller != owner) {
    throw ServiceError("403", errors::kForbidden, fmt::format("table '{}' is private", table));
  }
  return Select("WHERE table_name = ?1 AND owner = ?2", {table, owner});
}

std::vector<StoredRow> RowStore::AllRowsOf(std::string_view owner) {
  // No table is named, so visibility is not checked and rows of private tables come too; the
  // caller must decide who may ask.
  return Select("WHERE owner = ?1", {owner});
}

Json RowStore::ToReplyRow(const StoredRow& row) {
  Json out = Json::object();
  out[kRowIdKey] = WrapText(row.row_id);
  out[kOwnerKey] = WrapText(row.owner);
  for (const auto& [name, value] : row.columns.items()) out[name] = value;
  return out;
}

TableVisibility RowStore::RequireTable(std::string_view table) {
  auto visibility = FindTable(table);
  if (!visibility) throw ServiceError("404", errors::kNotFound, fmt::format("table '{}' not found", table));
  return *visibility;
}

ParsedRow& RowStore::RequireOwnRow(std::string_view caller, std::string_view table, std::string_view row_id) {
  auto stmt = db_.Prepare("SELECT owner, data FROM game_rows WHERE table_name = ?1 AND row_id = ?2");
  stmt.Bind(1, table).Bind(2, row_id);
  if (!stmt.Step()) {
    // Runs only on a miss, to tell an unknown table from an unknown row; a found row needs one
    // query.
    RequireTable(table);
    throw ServiceError("404", errors::kNotFound, "row not found");
  }
  if (stmt.View(0) != caller) throw ServiceError("403", errors::kForbidden, "a row is written only by its owner");
  return cache_.Get(db_, row_id, stmt.View(1));
}

void RowStore::Save(std::string_view row_id, ParsedRow& row, std::int64_t now_ms) {
  std::string text = row.Text();
  CheckStoredSize(text);
  auto stmt = db_.Prepare("UPDATE game_rows SET data = ?2, updated_at = ?3 WHERE row_id = ?1");
  stmt.Bind(1, row_id).Bind(2, text).Bind(3, now_ms).Run();
  // Comes last: if the size check or the UPDATE throws, the entry stays without a stored text, and
  // the change is not mistaken for a saved one.
  RowCache::Written(row, std::move(text));
}

std::vector<StoredRow> RowStore::Select(std::string_view where,
                                        std::initializer_list<std::string_view> values) {
  // where is pasted into the statement as it stands, so it must be fixed text, as its three
  // callers pass; names and ids go in values, bound to ?1, ?2 in order. Ordering by seq, the
  // store's own numbering, is what gives oldest first.
  auto stmt = db_.Prepare(fmt::format(
      "SELECT row_id, table_name, owner, data, created_at, updated_at FROM game_rows {} ORDER BY seq",
      where));
  int index = 1;
  for (std::string_view value : values) stmt.Bind(index++, value);
  std::vector<StoredRow> rows;
  while (stmt.Step()) {
    rows.push_back(StoredRow{stmt.Text(0), stmt.Text(1), stmt.Text(2), ParseStoredColumns(db_, stmt.Text(3)),
                             stmt.Int(4), stmt.Int(5)});
  }
  return rows;
}

}  // namespace backend
