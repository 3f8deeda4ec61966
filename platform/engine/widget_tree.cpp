/*
 * Owns the root widgets of scene objects and finds, taps, fills in and prints widgets by name or
 * path. Handlers go through the installed dispatcher, and widgets destroyed while the tree is busy
 * stay marked until Flush frees them. Dump renders shown widgets as shapes, without digits in
 * names and without places, to find runs of alike siblings, and then prints the real lines.
 */
#include "platform/engine/widget_tree.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/button.h"
#include "platform/engine/input_field.h"
#include "platform/engine/toggle.h"

namespace engine {

void WidgetTree::AttachRoot(const SceneObject* owner, std::unique_ptr<Widget> widget) {
  widget->SetTree(this);
  roots_.push_back(Root{owner, std::move(widget)});
}

std::vector<Widget*> WidgetTree::Roots() const {
  std::vector<Widget*> out;
  for (const auto& r : roots_) {
    if (!r.widget->IsDestroyed()) out.push_back(r.widget.get());
  }
  return out;
}

Widget* WidgetTree::Find(std::string_view name_or_path) const {
  if (name_or_path.find('/') != std::string_view::npos) {
    const auto slash = name_or_path.find('/');
    const std::string_view first = name_or_path.substr(0, slash);
    const std::string_view rest = name_or_path.substr(slash + 1);
    // Several roots may share the first name, so a path that fails in one goes on to the next.
    // "Login/" has an empty rest and gives the root itself.
    for (Widget* root : Roots()) {
      if (root->Name() != first) continue;
      if (Widget* found = rest.empty() ? root : root->FindPath(rest)) return found;
    }
    return nullptr;
  }
  for (Widget* root : Roots()) {
    if (root->Name() == name_or_path) return root;
    if (Widget* found = root->Find(name_or_path)) return found;
  }
  return nullptr;
}

bool WidgetTree::Click(std::string_view name_or_path) const {
  Widget* w = Find(name_or_path);
  if (auto* button = dynamic_cast<Button*>(w)) return button->Click();
  if (auto* toggle = dynamic_cast<Toggle*>(w)) return toggle->Click();
  return false;
}

bool WidgetTree::Type(std::string_view name_or_path, std::string text) const {
  auto* input = dynamic_cast<InputField*>(Find(name_or_path));
  return input != nullptr && input->Type(std::move(text));
}

namespace {

// Lines of a widget and its shown children. `shape` leaves out what tells
// alike widgets apart (the numbers in names, the places), to find runs.
void DumpWidget(const Widget& w, int depth, std::string& out, bool shape);

std::string WithoutDigits(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c < '0' || c > '9') out += c;
  }
  return out;
}

void DumpLine(const Widget& w, int depth, std::string& out, bool shape) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += w.Kind();
  out += " \"";
  // With digits gone, "Cell1" and "Cell2" have one shape; the state stays in, so a disabled cell
  // breaks a run.
  out += shape ? WithoutDigits(w.Name()) : w.Name();
  out += '"';
  const std::string state = w.DescribeState();
  if (!state.empty()) {
    out += ' ';
    out += state;
  }
  if (const auto& r = w.GetRect(); r && !shape) {
    out += fmt::format(" @({:g},{:g} {:g}x{:g})", r->x, r->y, r->width, r->height);
  }
  out += '\n';
}

// A run of this many alike siblings (free bag cells) prints as one line.
constexpr std::size_t kFoldRun = 3;

void DumpChildren(const Widget& w, int depth, std::string& out, bool shape) {
  std::vector<const Widget*> shown;
  for (const Widget* c : w.Children()) {
    if (c->ActiveSelf() && !c->IsDestroyed()) shown.push_back(c);
  }
  std::vector<std::string> shapes;
  for (const Widget* c : shown) {
    std::string one;
    // Depth 0 keeps the parent's indentation out of the comparison, and the shape covers the whole
    // shown subtree, so cells with different contents are not folded.
    DumpWidget(*c, 0, one, true);
    shapes.push_back(std::move(one));
  }
  for (std::size_t i = 0; i < shown.size();) {
    std::size_t end = i + 1;
    while (end < shown.size() && shapes[end] == shapes[i]) ++end;
    // Shapes are never folded, as the summary line would put the digits of names back in. Cell1 to
    // Cell3 alike print as one line with "(3 alike)"; two alike print in full.
    if (end - i >= kFoldRun && !shape) {
      out.append(static_cast<std::size_t>(depth) * 2, ' ');
      out += fmt::format("{} \"{}\" … \"{}\" ({} alike)\n", shown[i]->Kind(), shown[i]->Name(),
                         shown[end - 1]->Name(), end - i);
    } else {
      for (std::size_t k = i; k < end; ++k) DumpWidget(*shown[k], depth, out, shape);
    }
    i = end;
  }
}

void DumpWidget(const Widget& w, int depth, std::string& out, bool shape) {
  // An inactive widget hides its whole subtree, even children that are active themselves.
  if (!w.ActiveSelf() || w.IsDestroyed()) return;
  DumpLine(w, depth, out, shape);
  DumpChildren(w, depth + 1, out, shape);
}

}  // namespace

std::string WidgetTree::Dump() const {
  std::string out;
  for (const Widget* root : Roots()) DumpWidget(*root, 0, out, false);
  return out;
}

void WidgetTree::SetDispatcher(Dispatcher dispatcher, std::function<bool()> busy) {
  dispatcher_ = std::move(dispatcher);
  busy_ = std::move(busy);
}

void WidgetTree::Dispatch(const std::function<void()>& fn) const {
  if (dispatcher_) {
    dispatcher_(fn);
  } else {
    fn();
  }
}

void WidgetTree::Flush() {
  pending_removal_ = false;
  // Destroyed roots go first, so only the kept ones are searched for destroyed descendants.
  // Widgets are freed here, so no code may go on using a pointer to a destroyed one.
  std::erase_if(roots_, [](const Root& r) { return r.widget->IsDestroyed(); });
  for (auto& r : roots_) r.widget->PurgeDestroyed();
}

std::unique_ptr<Widget> WidgetTree::TakeRoot(const Widget& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&root](const Root& r) { return r.widget.get() == &root; });
  if (it == roots_.end()) return nullptr;
  // Ownership moves out before the entry is erased; erasing first would delete the widget.
  std::unique_ptr<Widget> taken = std::move(it->widget);
  roots_.erase(it);
  return taken;
}

void WidgetTree::DropRoots(const std::function<bool(const SceneObject*)>& drop) {
  // Frees the matching roots at once, whether they were marked destroyed or not.
  std::erase_if(roots_, [&](const Root& r) { return drop(r.owner); });
}

}  // namespace engine
