#include "platform/backend/param.h"

#include <algorithm>

#include "platform/backend/typed_value.h"

namespace backend {

Param& Param::Add(std::string_view name, std::string_view text) {
  return Put(name, WrapText(text));
}

Param& Param::Add(std::string_view name, double number) {
  return Put(name, WrapNumber(number));
}

Param& Param::Add(std::string_view name, bool value) {
  return Put(name, WrapBool(value));
}

Param& Param::Add(std::string_view name, const std::vector<std::string>& texts) {
  Json elements = Json::array();
  for (const auto& text : texts) elements.push_back(WrapText(text));
  return Put(name, WrapList(std::move(elements)));
}

Param& Param::AddMap(std::string_view name, const Param& members) {
  return Put(name, WrapMap(members.ToJson()));
}

Param& Param::AddWrapped(std::string_view name, Json wrapped) {
  return Put(name, std::move(wrapped));
}

Param& Param::AddNumber(std::string_view name, std::int64_t number) {
  return Put(name, WrapNumber(number));
}

Param& Param::AddNumberList(std::string_view name, const std::vector<std::int64_t>& numbers) {
  Json elements = Json::array();
  for (std::int64_t number : numbers) elements.push_back(WrapNumber(number));
  return Put(name, WrapList(std::move(elements)));
}

bool Param::Contains(std::string_view name) const {
  return Find(name) != nullptr;
}

const Json* Param::Find(std::string_view name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
  return it == entries_.end() ? nullptr : &it->second;
}

Json Param::ToJson() const {
  Json out = Json::object();
  // The names are already unique: append without looking each one up.
  auto& members = out.get_ref<Json::object_t&>();
  members.reserve(entries_.size());
  for (const auto& [name, value] : entries_) members.emplace_back(name, value);
  return out;
}

Param& Param::Put(std::string_view name, Json wrapped) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == name; });
  if (it != entries_.end()) {
    it->second = std::move(wrapped);
  } else {
    entries_.emplace_back(std::string(name), std::move(wrapped));
  }
  return *this;
}

}  // namespace backend
