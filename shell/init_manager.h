#pragma once
// The main scene's initialiser: the start-up calls of every subsystem, in
// their fixed order. The creation-time steps run when the scene's objects
// are created (Awake, after every other object of the scene), the start-time
// steps before the first frame. Both lists are in init_manager.cpp and
// nowhere else.
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/scene_singleton.h"

namespace engine {
class Game;
}

namespace game {

class InitManager : public engine::SceneSingleton<InitManager> {
 public:
  struct Step {
    std::string_view name;
    void (*run)(engine::Game& game);
  };
  static std::span<const Step> CreationSteps();
  static std::span<const Step> StartSteps();

  // The names of the steps run so far, in order.
  std::vector<std::string_view> doneSteps;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Run(std::span<const Step> steps);
};

}  // namespace game
