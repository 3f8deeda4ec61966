#pragma once
// Scenes by name and build index. Game code registers each scene with a
// builder that creates its objects and widgets and binds their handlers; the
// game applies a load at a safe point (see Game::LoadScene).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/sequence.h"

namespace engine {

class Game;

using SceneBuilder = std::function<void(Game&)>;

// What LoadSceneAsync hands back: poll IsDone(), or co_await it in a sequence.
class SceneLoadOperation {
 public:
  struct State {
    bool done = false;
    bool valid = true;
  };
  SceneLoadOperation() : state_(std::make_shared<State>()) {}
  explicit SceneLoadOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsDone() const { return state_->done; }
  // False when the scene is unknown; such an operation never completes.
  bool IsValid() const { return state_->valid; }
  float Progress() const { return state_->done ? 1.0F : 0.0F; }

  SequenceAwaiter operator co_await() const {
    return WaitUntil([state = state_] { return state->done; });
  }

 private:
  std::shared_ptr<State> state_;
};

class SceneManager {
 public:
  struct Scene {
    int index;
    std::string name;
    SceneBuilder builder;
  };

  // A second registration of the same index or name replaces the first.
  void Register(int index, std::string name, SceneBuilder builder);
  const Scene* Find(std::string_view name) const;
  const Scene* Find(int index) const;
  std::vector<std::string> Names() const;

  // The scene shown now; none before the first load.
  const Scene* Current() const { return current_; }

  // Pending request (the last one asked for wins).
  struct Request {
    const Scene* scene;
    std::vector<std::shared_ptr<SceneLoadOperation::State>> waiting;
  };
  void RequestLoad(const Scene& scene, std::shared_ptr<SceneLoadOperation::State> op);
  bool HasRequest() const { return request_.has_value(); }
  std::optional<Request> TakeRequest();
  void SetCurrent(const Scene* scene) { current_ = scene; }

 private:
  std::vector<std::unique_ptr<Scene>> scenes_;
  const Scene* current_ = nullptr;
  std::optional<Request> request_;
};

}  // namespace engine
