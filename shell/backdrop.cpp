/*
 * Adds a layered image to the parent with the given area and colour, and returns it.
 */
#include "shell/backdrop.h"

namespace game {

engine::Image& AddBackdrop(engine::Widget& parent, std::string name, engine::Rect rect, engine::Color color) {
  auto& image = parent.Add<engine::Image>(std::move(name));
  image.SetRect(rect);
  image.SetColor(color);
  image.SetLayered(true);
  return image;
}

}  // namespace game
