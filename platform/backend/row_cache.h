#pragma once
// Stored rows kept parsed between calls: each column's name and its value as
// JSON text, in the row's order, with a hashed look-up by name, so an update
// merges its columns without parsing or writing the rest of the row again.
// An entry serves only while the row's stored text is the text it was made
// from: a write by another connection (the operator tool, another process)
// or a rolled-back call is seen at the next use, never answered from memory.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Database;

class ParsedRow {
 public:
  // Sets one column to a wrapped value: in place, or appended as the last.
  // "400" for a text value that is not UTF-8.
  void Set(std::string_view name, const Json& wrapped);
  // The wrapped value of a column as JSON text, and as its value; none when
  // the row has no such column.
  const std::string* ValueText(std::string_view name) const;
  const Json* Value(std::string_view name) const;
  // The row's text as it is stored ({"name":value,...}, as Json::dump writes it).
  std::string Text() const;
  // Whether the change under way set the column to another value (or added it).
  bool Changed(std::string_view name) const;
  // Whether a committed call brought that ranking's score in line with this
  // row since it was last read from the store.
  bool Keeps(std::string_view ranking) const;

 private:
  friend class RowCache;
  struct Column {
    std::string name;
    std::string key;    // the name as a JSON string
    std::string value;  // the wrapped value as JSON text
    // The value last set, kept so the same value set again is not written out
    // again (an upload sends every column, most of them unchanged) and a
    // number in it is read without parsing its text.
    Json wrapped;
    bool changed = true;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::vector<Column> columns_;
  std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;  // name -> place
  std::string stored_;  // the text this row was read from; empty while it is being changed
  std::vector<std::string> kept_;  // rankings whose scores follow this row
};

class RowCache {
 public:
  // The parsed row of this stored text: the kept entry, or a new one.
  // Damaged text is a StorageError.
  ParsedRow& Get(const Database& db, std::string_view row_id, std::string_view stored);
  // Before a row is changed: until Written, no stored text matches it, so a
  // change that fails half-way is parsed again at the next use.
  static void Changing(ParsedRow& row);
  // The row's text was written as `text`.
  static void Written(ParsedRow& row, std::string text) { row.stored_ = std::move(text); }
  // Once the call that kept the ranking's score from the row is committed
  // (never before: a rolled-back keep leaves the score as it was).
  void Kept(std::string_view row_id, std::string_view ranking);

 private:
  // Past either bound the cache starts again empty.
  static constexpr std::size_t kMaxRows = 512;
  static constexpr std::size_t kMaxBytes = 32u << 20;  // of stored text parsed in
  std::unordered_map<std::string, ParsedRow> rows_;
  std::size_t bytes_ = 0;
};

}  // namespace backend
