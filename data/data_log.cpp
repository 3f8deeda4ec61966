/*
 * Prints by explicit length, since a view need not end in a NUL.
 */
#include "data/data_log.h"

#include <cstdio>

namespace game {

void LogDataToStderr(std::string_view message) {
  std::fprintf(stderr, "[data] %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace game
