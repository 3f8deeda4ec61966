#pragma once
// Small reads of the logged-in account that several screens share.
#include <optional>
#include <string>

namespace game {

class BackendManager {
 public:
  // The account's nickname from its member information; none on failure or
  // before the first nickname.
  static std::optional<std::string> GetUserNickname();
};

}  // namespace game
