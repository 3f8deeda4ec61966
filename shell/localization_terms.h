#pragma once
// The localization term lookup: terms by key ("SystemMassage/..."), in Korean
// (language 0) and English (language 1), loaded at set-up from the game's term
// list. A game service.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class LocalizationTerms {
 public:
  // The term of a key in a language (0 Korean, anything else English).
  std::optional<std::string> Find(std::string_view key, int language = 0) const {
    auto it = terms_.find(key);
    if (it == terms_.end()) return std::nullopt;
    return it->second[language == 0 ? 0 : 1];
  }
  // One term for both languages.
  void Set(std::string_view key, std::string_view term) { Set(key, term, term); }
  void Set(std::string_view key, std::string_view korean, std::string_view english) {
    terms_[std::string(key)] = {std::string(korean), std::string(english)};
  }
  // Reads a term list (CSV "Key,Korean,English"); rows too short are skipped.
  // Returns the number of terms read.
  int Load(std::string_view csv_text);

 private:
  std::map<std::string, std::array<std::string, 2>, std::less<>> terms_;
};

}  // namespace game
