#pragma once
// A node of the UI: a named widget with an active flag, an optional layout rect
// and children. Game code writes widget state; front ends draw it and turn taps
// into Click/Type calls; tests read it directly.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class WidgetTree;

// Layout rect in screen units; widgets without one are placed by the front end.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Widget {
 public:
  explicit Widget(std::string name) : name_(std::move(name)) {}
  virtual ~Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  virtual std::string_view Kind() const { return "Panel"; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return active_; }
  // Active itself and through every parent.
  bool ActiveInHierarchy() const;
  void SetActive(bool active) { active_ = active; }

  const std::optional<Rect>& GetRect() const { return rect_; }
  void SetRect(std::optional<Rect> rect) {
    rect_ = rect;
    rect_on_screen_ = false;
  }
  // A rect on the screen itself, whatever the parent's place: a panel that
  // opens over the whole screen from inside a small strip.
  void SetScreenRect(Rect rect) {
    rect_ = rect;
    rect_on_screen_ = true;
  }
  bool RectOnScreen() const { return rect_on_screen_; }

  // Drawing order: a widget on a higher layer draws (and takes taps) above
  // everything on lower layers, wherever it hangs; equal layers keep tree
  // order. Overlays, modal boxes and toasts sit on layers of their own.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Meant to lie over its siblings (a backdrop, a badge on a cell): the
  // layout check lets it overlap them.
  bool Layered() const { return layered_; }
  void SetLayered(bool layered) { layered_ = layered; }

  Widget* Parent() const { return parent_; }
  // Live children in order (ones already destroyed are left out).
  std::vector<Widget*> Children() const;
  std::size_t ChildCount() const { return Children().size(); }
  Widget* Child(std::size_t index) const;

  // Adds a child built as T(name, args...).
  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    static_assert(std::is_base_of_v<Widget, T>);
    auto child = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
    T& ref = *child;
    Attach(std::move(child));
    return ref;
  }

  // The first descendant of that name, depth first; nullptr when none.
  Widget* Find(std::string_view name) const;
  // A descendant by path of names below this widget: "Login/IdInput".
  Widget* FindPath(std::string_view path) const;
  template <class T>
  T* Find(std::string_view name) const {
    return dynamic_cast<T*>(Find(name));
  }

  // Removes the widget and its children. While a handler or frame is running
  // the removal waits for the next safe point; the widget is gone for Find,
  // Click and the dump at once.
  void Destroy();
  void DestroyChildren();
  // Moves the widget, with its children, to the end of another parent in the
  // same tree; pointers to it stay valid. A root moved so lives and dies with
  // its new parent's root from then on. False (and nothing moved) for a
  // parent inside the widget itself or in another tree.
  bool MoveTo(Widget& parent);
  bool IsDestroyed() const { return destroyed_; }

  // The tree the widget hangs in, or nullptr for a detached widget.
  WidgetTree* Tree() const { return tree_; }

  // One line of state for the dump, after kind and name ("" for none).
  virtual std::string DescribeState() const { return {}; }

 protected:
  // Runs handlers through the tree, so scene loads and destroys they ask for
  // wait for a safe point; detached widgets run them directly.
  void Dispatch(const std::function<void()>& fn) const;

 private:
  friend class WidgetTree;
  void Attach(std::unique_ptr<Widget> child);
  void SetTree(WidgetTree* tree);
  void RemoveChild(const Widget* child);
  void PurgeDestroyed();

  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  bool layered_ = false;
  bool rect_on_screen_ = false;
  int layer_ = 0;
  std::optional<Rect> rect_;
  Widget* parent_ = nullptr;
  WidgetTree* tree_ = nullptr;
  std::vector<std::unique_ptr<Widget>> children_;
};

// A plain container.
class Panel : public Widget {
 public:
  using Widget::Widget;
};

}  // namespace engine
