#pragma once
// Game-data rows: each belongs to one account and one table. A row is
// written only by its owner; a private table's rows are read only by their
// owner. Columns keep the order in which they were first written.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Database;
class Param;
class ParsedRow;
class RowCache;

enum class TableVisibility { kPublic, kPrivate };

struct StoredRow {
  std::string row_id;  // "inDate"
  std::string table;
  std::string owner;  // the owner's account "inDate"
  Json columns;       // {name: wrapped value}
  std::int64_t created_ms = 0;
  std::int64_t updated_ms = 0;
};

class RowStore {
 public:
  // Updates and additions merge into the cache's parsed rows.
  RowStore(Database& db, RowCache& cache) : db_(db), cache_(cache) {}

  void DefineTable(std::string_view name, TableVisibility visibility);
  std::optional<TableVisibility> FindTable(std::string_view name);
  std::vector<std::pair<std::string, TableVisibility>> Tables();

  // "400" for malformed columns, "404" for an unknown table.
  void Insert(std::string_view caller, std::string_view table, const std::string& row_id, const Json& columns,
              std::int64_t now_ms);
  // Sets the given columns; "404" when the table has no such row, "403"
  // when the caller does not own it. Answers the row as written (valid
  // until the store's next call).
  const ParsedRow& Update(std::string_view caller, std::string_view table, std::string_view row_id, const Param& columns,
              std::int64_t now_ms);
  // Adds each given number to the column (a missing column starts at 0).
  const ParsedRow& Add(std::string_view caller, std::string_view table, std::string_view row_id,
                       const Param& amounts, std::int64_t now_ms);
  // A column of a row as written, as a number; none when missing or not a number.
  static std::optional<double> NumberIn(const ParsedRow& row, std::string_view column);
  // The caller's rows of the table, oldest first.
  std::vector<StoredRow> OwnRows(std::string_view caller, std::string_view table);
  // An account's rows of a public table; "403" for another's private rows.
  std::vector<StoredRow> RowsOf(std::string_view caller, std::string_view table, std::string_view owner);
  // Every row of an account, for the operator.
  std::vector<StoredRow> AllRowsOf(std::string_view owner);

  // The row as replies carry it: "inDate" and "owner_inDate", then the columns.
  static Json ToReplyRow(const StoredRow& row);

 private:
  TableVisibility RequireTable(std::string_view table);
  ParsedRow& RequireOwnRow(std::string_view caller, std::string_view table, std::string_view row_id);
  void Save(std::string_view row_id, ParsedRow& row, std::int64_t now_ms);
  std::vector<StoredRow> Select(std::string_view where, std::initializer_list<std::string_view> values);

  Database& db_;
  RowCache& cache_;
};

inline constexpr std::size_t kMaxTableNameBytes = 64;
inline constexpr const char* kRowIdKey = "inDate";
inline constexpr const char* kOwnerKey = "owner_inDate";

}  // namespace backend
