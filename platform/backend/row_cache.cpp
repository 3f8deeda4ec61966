/*
 * Keeps rows parsed between calls and writes a changed row's text from its pieces, dumping again
 * only the values that changed. RowCache::Get answers an entry only if its stored text equals the
 * text passed in, else it parses that text. A change runs in a fixed order: Get, Changing, Set for
 * each column, Text, Written; an entry that does not reach Written is parsed anew at the next Get.
 */
#include "platform/backend/row_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/backend/column_rules.h"
#include "platform/backend/service_error.h"

namespace backend {
namespace {

std::string Dump(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::type_error&) {
    ThrowBadParameter("a text value is not UTF-8");
  }
}

// Whether two values would be written as the same text: the same types all
// the way down (1 and 1.0 are equal to ==, not in text), members in the same
// order, floats by their bits.
bool SameText(const Json& a, const Json& b) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Json::value_t::object: {
      // Walked as the ordered map's own entries: the library's item proxies
      // cost more than the comparison.
      const auto& x = a.get_ref<const Json::object_t&>();
      const auto& y = b.get_ref<const Json::object_t&>();
      return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& m, const auto& n) {
        return m.first == n.first && SameText(m.second, n.second);
      });
    }
    case Json::value_t::array: {
      const auto& x = a.get_ref<const Json::array_t&>();
      const auto& y = b.get_ref<const Json::array_t&>();
      return std::equal(x.begin(), x.end(), y.begin(), y.end(), SameText);
    }
    case Json::value_t::string:
      return a.get_ref<const std::string&>() == b.get_ref<const std::string&>();
    case Json::value_t::number_float:
      // 0.0 and -0.0 are equal to == but are written differently; their bits tell them apart.
      return std::bit_cast<std::uint64_t>(a.get<double>()) == std::bit_cast<std::uint64_t>(b.get<double>());
    default:
      return a == b;
  }
}

}  // namespace

void ParsedRow::Set(std::string_view name, const Json& wrapped) {
  auto it = index_.find(name);
  if (it != index_.end()) {
    Column& column = columns_[it->second];
    if (SameText(column.wrapped, wrapped)) return;
    // Dump goes first: if it throws, wrapped still holds the old value, so the same bad value set
    // again throws again instead of passing as unchanged.
    column.value = Dump(wrapped);
    column.wrapped = wrapped;
    column.changed = true;
    return;
  }
  std::string value = Dump(wrapped);
  index_.emplace(std::string(name), columns_.size());
  columns_.push_back(Column{std::string(name), Dump(Json(name)), std::move(value), wrapped});
}

const std::string* ParsedRow::ValueText(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &columns_[it->second].value;
}

const Json* ParsedRow::Value(std::string_view name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &columns_[it->second].wrapped;
}

std::string ParsedRow::Text() const {
  std::size_t size = 2;
  // Two more per column for ':' and ',': {"a":1} reserves 2 + 3 + 1 + 2 = 8 bytes and uses 7.
  for (const auto& column : columns_) size += column.key.size() + column.value.size() + 2;
  std::string text;
  text.reserve(size);
  text += '{';
  for (const auto& column : columns_) {
    if (text.size() > 1) text += ',';
    text += column.key;
    text += ':';
    text += column.value;
  }
  text += '}';
  return text;
}

bool ParsedRow::Changed(std::string_view name) const {
  auto it = index_.find(name);
  return it != index_.end() && columns_[it->second].changed;
}

bool ParsedRow::Keeps(std::string_view ranking) const {
  return std::find(kept_.begin(), kept_.end(), ranking) != kept_.end();
}

void RowCache::Changing(ParsedRow& row) {
  row.stored_.clear();
  // Columns of a freshly parsed row are marked changed by default; without this, Changed would
  // report ones the call never set.
  for (auto& column : row.columns_) column.changed = false;
}

void RowCache::Kept(std::string_view row_id, std::string_view ranking) {
  auto it = rows_.find(std::string(row_id));
  // A row dropped from the cache meanwhile is passed over, and a ranking is listed once.
  if (it == rows_.end() || it->second.Keeps(ranking)) return;
  it->second.kept_.emplace_back(ranking);
}

ParsedRow& RowCache::Get(const Database& db, std::string_view row_id, std::string_view stored) {
  auto it = rows_.find(std::string(row_id));
  if (it != rows_.end() && it->second.stored_ == stored) return it->second;
  const Json columns = ParseStoredColumns(db, std::string(stored));
  ParsedRow row;
  for (const auto& [name, value] : columns.items()) row.Set(name, value);
  row.stored_ = std::string(stored);
  bytes_ += stored.size();
  // The replaced entry loses its kept_ list along with its text, so Keeps answers false until Kept
  // is called again.
  if (it != rows_.end()) {
    it->second = std::move(row);
    return it->second;
  }
  // The 513th row empties the cache and goes in alone. References from earlier Get calls die here,
  // so none may be held across a Get.
  if (rows_.size() >= kMaxRows || bytes_ > kMaxBytes) {
    rows_.clear();
    bytes_ = stored.size();
  }
  return rows_.emplace(std::string(row_id), std::move(row)).first->second;
}

}  // namespace backend
