#include "platform/engine/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {

std::filesystem::path Resources::DefaultRoot() {
  if (const char* env = std::getenv("GAME_RESOURCES"); env != nullptr && *env != '\0') return env;
  return "resources";
}

Resources::Resources() : root_(DefaultRoot()) {}
Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  for (const char* ext : {".csv", ".txt", ".json"}) {
    std::filesystem::path file = root_ / (std::string(path) + ext);
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  return std::nullopt;
}

}  // namespace engine
