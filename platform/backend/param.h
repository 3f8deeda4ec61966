#pragma once
// An ordered list of named values for a row insert or update, or a log entry.
// Each value is kept wrapped by its type; a name added twice keeps its first
// place and takes the new value.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Param {
 public:
  Param& Add(std::string_view name, std::string_view text);  // "S"
  Param& Add(std::string_view name, const char* text) { return Add(name, std::string_view(text)); }
  Param& Add(std::string_view name, const std::string& text) { return Add(name, std::string_view(text)); }
  template <std::integral T>
  requires(!std::same_as<T, bool>) Param& Add(std::string_view name, T number) {  // "N"
    return AddNumber(name, static_cast<std::int64_t>(number));
  }
  Param& Add(std::string_view name, double number);  // "N"
  Param& Add(std::string_view name, float number) { return Add(name, static_cast<double>(number)); }
  Param& Add(std::string_view name, bool value);  // "BOOL"
  template <std::integral T>
  requires(!std::same_as<T, bool>) Param& Add(std::string_view name,
                                              const std::vector<T>& numbers) {  // "L" of "N"
    std::vector<std::int64_t> wide(numbers.begin(), numbers.end());
    return AddNumberList(name, wide);
  }
  Param& Add(std::string_view name, const std::vector<std::string>& texts);  // "L" of "S"
  Param& AddMap(std::string_view name, const Param& members);                // "M"
  // A value already wrapped by type (see typed_value.h).
  Param& AddWrapped(std::string_view name, Json wrapped);

  bool Contains(std::string_view name) const;
  const Json* Find(std::string_view name) const;
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }
  const std::vector<std::pair<std::string, Json>>& Entries() const { return entries_; }

  // {name: wrapped, ...} in the order the names were added.
  Json ToJson() const;

 private:
  Param& AddNumber(std::string_view name, std::int64_t number);
  Param& AddNumberList(std::string_view name, const std::vector<std::int64_t>& numbers);
  Param& Put(std::string_view name, Json wrapped);

  std::vector<std::pair<std::string, Json>> entries_;
};

}  // namespace backend
