/*
 * Keeps a tree of widgets in which each parent owns its children and a shared WidgetTree pointer
 * is passed down to every node. Destroy marks a widget first and leaves the freeing for later if
 * the tree is busy, so the lookups here skip marked widgets until PurgeDestroyed removes them.
 * MoveTo hands ownership from one parent, or from the tree's roots, to another through Attach.
 */
#include "platform/engine/widget.h"

#include <algorithm>

#include "platform/engine/widget_tree.h"

namespace engine {

bool Widget::ActiveInHierarchy() const {
  for (const Widget* w = this; w != nullptr; w = w->parent_) {
    if (!w->active_ || w->destroyed_) return false;
  }
  return true;
}

std::vector<Widget*> Widget::Children() const {
  std::vector<Widget*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) {
    if (!c->destroyed_) out.push_back(c.get());
  }
  return out;
}

Widget* Widget::Child(std::size_t index) const {
  auto live = Children();
  return index < live.size() ? live[index] : nullptr;
}

void Widget::Attach(std::unique_ptr<Widget> child) {
  child->parent_ = this;
  child->SetTree(tree_);
  children_.push_back(std::move(child));
}

void Widget::SetTree(WidgetTree* tree) {
  tree_ = tree;
  for (auto& c : children_) c->SetTree(tree);
}

Widget* Widget::Find(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->destroyed_) continue;
    if (c->name_ == name) return c.get();
    // A child's whole subtree comes before its next sibling, so a deep match can win over a later
    // direct child.
    if (Widget* found = c->Find(name)) return found;
  }
  return nullptr;
}

Widget* Widget::FindPath(std::string_view path) const {
  const std::vector<std::unique_ptr<Widget>>* level = &children_;
  Widget* at = nullptr;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty()) continue;
    Widget* next = nullptr;
    for (const auto& c : *level) {
      if (!c->destroyed_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    // Only the first live match on a level is followed; a sibling of the same name is not tried.
    if (next == nullptr) return nullptr;
    at = next;
    level = &next->children_;
  }
  return at;
}

void Widget::Dispatch(const std::function<void()>& fn) const {
  if (tree_ != nullptr) {
    tree_->Dispatch(fn);
  } else {
    fn();
  }
}

void Widget::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (tree_ != nullptr && tree_->Busy()) {
    // A running handler may still use this widget, so it is only marked here and the tree's Flush
    // frees it.
    tree_->NotePendingRemoval();
    return;
  }
  if (parent_ != nullptr) {
    parent_->RemoveChild(this);  // deletes *this
  } else if (tree_ != nullptr) {
    tree_->Flush();  // a root: the tree drops it
  }
}

void Widget::DestroyChildren() {  // NOLINT(readability-make-member-function-const)
  // Children() returns a separate list, so Destroy may erase from children_ during the loop.
  for (Widget* c : Children()) c->Destroy();
}

bool Widget::MoveTo(Widget& parent) {
  if (destroyed_ || parent.destroyed_ || (parent_ == nullptr && tree_ == nullptr)) return false;
  // Walking up from the new parent finds a move into the widget itself or its own subtree, which
  // would make an ownership cycle.
  for (const Widget* w = &parent; w != nullptr; w = w->parent_) {
    if (w == this) return false;
  }
  std::unique_ptr<Widget> self;
  if (parent_ == nullptr) {
    if (parent.tree_ != tree_) return false;
    self = tree_->TakeRoot(*this);
  } else {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it != siblings.end()) {
      self = std::move(*it);
      siblings.erase(it);
    }
  }
  if (self == nullptr) return false;
  parent.Attach(std::move(self));
  return true;
}

void Widget::RemoveChild(const Widget* child) {
  std::erase_if(children_, [child](const std::unique_ptr<Widget>& c) { return c.get() == child; });
}

void Widget::PurgeDestroyed() {
  // Erasing a child frees its subtree with it, so only the survivors are walked.
  std::erase_if(children_, [](const std::unique_ptr<Widget>& c) { return c->destroyed_; });
  for (auto& c : children_) c->PurgeDestroyed();
}

}  // namespace engine
