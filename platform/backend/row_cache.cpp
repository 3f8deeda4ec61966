#include "platform/backend/row_cache.h"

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

}  // namespace

void ParsedRow::Set(std::string_view name, const Json& wrapped) {
  std::string value = Dump(wrapped);
  auto it = index_.find(name);
  if (it != index_.end()) {
    columns_[it->second].value = std::move(value);
    return;
  }
  index_.emplace(std::string(name), columns_.size());
  columns_.push_back(Column{std::string(name), Dump(Json(name)), std::move(value)});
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
