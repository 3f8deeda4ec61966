#pragma once
// The rules a placed screen keeps so a player can use it: nothing lies off
// the screen, no two shown siblings overlap unless one is declared layered,
// no text overflows its rect (it may wrap and shrink as the window draws it),
// and every button a player can press shows a caption or an icon.
#include <string>
#include <vector>

#include "platform/engine/layout.h"

namespace engine {

// One line per broken rule, naming the widgets; empty when the screen keeps them all.
std::vector<std::string> CheckLayout(const Layout& layout);

}  // namespace engine
