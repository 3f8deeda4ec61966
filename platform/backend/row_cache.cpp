#include "platform/backend/row_cache.h"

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
      if (a.size() != b.size()) return false;
      for (auto x = a.items().begin(), y = b.items().begin(); x != a.items().end(); ++x, ++y) {
        if (x.key() != y.key() || !SameText(x.value(), y.value())) return false;
      }
      return true;
    }
    case Json::value_t::array: {
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameText(a[i], b[i])) return false;
      }
      return true;
    }
    case Json::value_t::number_float:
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
    if (column.wrapped && SameText(*column.wrapped, wrapped)) return;
    column.value = Dump(wrapped);
    column.wrapped = wrapped;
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

std::string ParsedRow::Text() const {
  std::size_t size = 2;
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

ParsedRow& RowCache::Get(const Database& db, std::string_view row_id, std::string_view stored) {
  auto it = rows_.find(std::string(row_id));
  if (it != rows_.end() && it->second.stored_ == stored) return it->second;
  const Json columns = ParseStoredColumns(db, std::string(stored));
  ParsedRow row;
  for (const auto& [name, value] : columns.items()) row.Set(name, value);
  row.stored_ = std::string(stored);
  bytes_ += stored.size();
  if (it != rows_.end()) {
    it->second = std::move(row);
    return it->second;
  }
  if (rows_.size() >= kMaxRows || bytes_ > kMaxBytes) {
    rows_.clear();
    bytes_ = stored.size();
  }
  return rows_.emplace(std::string(row_id), std::move(row)).first->second;
}

}  // namespace backend
