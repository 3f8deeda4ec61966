#pragma once
// The arena's rank rewards: a check asks the service which rewards a
// settlement left for the player; the claim takes them all into the bag.
#include <string>
#include <vector>

#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class PVPReward : public engine::SceneSingleton<PVPReward> {
 public:
  engine::Panel* RewardPanel = nullptr;
  engine::Text* RewardText = nullptr;
  std::vector<std::string> setindate;  // the waiting rewards' ids

  void CheckPVPReward();
  void Bt_GetReward();

 protected:
  void Awake() override;
};

}  // namespace game
