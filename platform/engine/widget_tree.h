#pragma once
// Every widget of a game hangs from a root here. A root belongs to the scene
// (destroyed at the next scene change) or to a scene object (destroyed with
// it, so a persistent object keeps its widgets across scenes).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/widget.h"

namespace engine {

class SceneObject;

class WidgetTree {
 public:
  using Dispatcher = std::function<void(const std::function<void()>&)>;

  WidgetTree() = default;
  WidgetTree(const WidgetTree&) = delete;
  WidgetTree& operator=(const WidgetTree&) = delete;

  // A root of the current scene.
  template <class T, class... Args>
  T& AddRoot(std::string name, Args&&... args) {
    return AddRootOwnedBy<T>(nullptr, std::move(name), std::forward<Args>(args)...);
  }
  // A root that lives and dies with `owner` (nullptr: the scene).
  template <class T, class... Args>
  T& AddRootOwnedBy(const SceneObject* owner, std::string name, Args&&... args) {
    auto widget = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
    T& ref = *widget;
    AttachRoot(owner, std::move(widget));
    return ref;
  }

  std::vector<Widget*> Roots() const;
  // By name (the first in tree order, active or not), or by path of names
  // from a root when the text holds '/': "Panel/Login/IdInput".
  Widget* Find(std::string_view name_or_path) const;
  template <class T>
  T* Find(std::string_view name_or_path) const {
    return dynamic_cast<T*>(Find(name_or_path));
  }

  // A tap on a Button or Toggle; false when missing, inactive or not interactable.
  bool Click(std::string_view name_or_path) const;
  // Typing into an InputField; false when missing, inactive or not interactable.
  bool Type(std::string_view name_or_path, std::string text) const;

  // The active widgets, one per line, indented by depth:
  //   Button "YesButton" [확인]
  // A run of alike siblings (names that differ only in their numbers, the
  // same state and children) is one line: Panel "Cell0" … "Cell199" (200 alike)
  std::string Dump() const;

  // Wiring from the game.
  void SetDispatcher(Dispatcher dispatcher, std::function<bool()> busy);
  void Dispatch(const std::function<void()>& fn) const;
  bool Busy() const { return busy_ && busy_(); }
  // A widget destroyed while busy waits here for Flush.
  void NotePendingRemoval() { pending_removal_ = true; }
  bool HasPendingRemoval() const { return pending_removal_; }
  void Flush();
  // Scene change: drops the scene's roots and those of objects that do not survive.
  void DropRoots(const std::function<bool(const SceneObject* owner)>& drop);
  void DropAll() { roots_.clear(); }
  // Hands a root over to become another widget's child (Widget::MoveTo).
  std::unique_ptr<Widget> TakeRoot(const Widget& root);

 private:
  struct Root {
    const SceneObject* owner;
    std::unique_ptr<Widget> widget;
  };
  void AttachRoot(const SceneObject* owner, std::unique_ptr<Widget> widget);

  std::vector<Root> roots_;
  Dispatcher dispatcher_;
  std::function<bool()> busy_;
  bool pending_removal_ = false;
};

}  // namespace engine
