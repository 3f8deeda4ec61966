#pragma once
// The localization term lookup: terms by key ("SystemMassage/..."), filled by
// whoever loads the game's term list. A game service.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LocalizationTerms {
 public:
  std::optional<std::string> Find(std::string_view key) const {
    auto it = terms_.find(key);
    if (it == terms_.end()) return std::nullopt;
    return it->second;
  }
  void Set(std::string_view key, std::string_view term) { terms_[std::string(key)] = std::string(term); }

 private:
  std::map<std::string, std::string, std::less<>> terms_;
};

}  // namespace game
