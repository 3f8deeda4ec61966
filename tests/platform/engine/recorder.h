#pragma once
// A scene object that writes what happens to it into a shared log.

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene_object.h"

namespace engine_test {

using Log = std::vector<std::string>;

class Recorder : public engine::SceneObject, public engine::EveryFrame {
 public:
  explicit Recorder(Log* log) : log_(log) {}
  void Note(const std::string& what) const { log_->push_back(Name() + "." + what); }

 protected:
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (log_updates_) Note("Update");
  }
  void OnDestroy() override { Note("OnDestroy"); }

 public:
  bool log_updates_ = false;

 private:
  Log* log_;
};

}  // namespace engine_test
