/*
 * Keeps the registered scenes and at most one pending load request. RequestLoad records what is
 * wanted and TakeRequest hands it over once, so asking for a scene and building it can happen at
 * different times.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>
#include <utility>

namespace engine {

// A replacement is written into the existing Scene, and each Scene has its own allocation, so
// pointers from Find, Current or a request stay valid as the list grows.
void SceneManager::Register(int index, std::string name, SceneBuilder builder) {
  for (auto& s : scenes_) {
    if (s->index == index || s->name == name) {
      s->index = index;
      s->name = std::move(name);
      s->builder = std::move(builder);
      return;
    }
  }
  scenes_.push_back(std::make_unique<Scene>(Scene{index, std::move(name), std::move(builder)}));
}

const SceneManager::Scene* SceneManager::Find(std::string_view name) const {
  for (const auto& s : scenes_) {
    if (s->name == name) return s.get();
  }
  return nullptr;
}

const SceneManager::Scene* SceneManager::Find(int index) const {
  for (const auto& s : scenes_) {
    if (s->index == index) return s.get();
  }
  return nullptr;
}

std::vector<std::string> SceneManager::Names() const {
  std::vector<const Scene*> sorted;
  sorted.reserve(scenes_.size());
  for (const auto& s : scenes_) sorted.push_back(s.get());
  std::sort(sorted.begin(), sorted.end(), [](const Scene* a, const Scene* b) { return a->index < b->index; });
  std::vector<std::string> out;
  out.reserve(sorted.size());
  for (const Scene* s : sorted) out.push_back(s->name);
  return out;
}

void SceneManager::RequestLoad(const Scene& scene, std::shared_ptr<SceneLoadOperation::State> op) {
  // A later call swaps the scene but keeps the operations already waiting.
  if (!request_) request_ = Request{&scene, {}};
  request_->scene = &scene;
  if (op) request_->waiting.push_back(std::move(op));
}

std::optional<SceneManager::Request> SceneManager::TakeRequest() {
  std::optional<Request> out = std::move(request_);
  // Moving from an optional leaves it engaged, so without the reset HasRequest would stay true.
  request_.reset();
  return out;
}

}  // namespace engine
