#pragma once
// What a fight shows besides bars and toasts: the floating damage texts over
// the player and the monsters, and the damage meter, until the battle
// feedback is built. Defaults show nothing. The callers have already applied
// the hide options; a hook only draws.
#include <functional>
#include <string>

namespace game {

struct BattleFeedbackHooks {
  // A floating text over the player (the first free text of the pool).
  std::function<void(const std::string& text, const std::string& type, bool isCrit)> ShowPlayerText =
      [](const std::string&, const std::string&, bool) {};
  // A floating text over monster slot `slot`.
  std::function<void(int slot, const std::string& text, const std::string& type, bool isCrit)> ShowMonText =
      [](int, const std::string&, const std::string&, bool) {};
  // Dpsmanager.StartDps / adddps.
  std::function<void()> StartDps = [] {};
  std::function<void(float damage)> AddDps = [](float) {};
};

}  // namespace game
