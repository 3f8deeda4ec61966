/*
 * Turns resource paths into files under one root folder, then reads text assets or finds sprites
 * there. Both look-ups go through Resolve, which does the refusing. A missing asset comes back as
 * an empty optional, while a text file that is too large or cannot be read whole throws.
 */
#include "platform/engine/resources.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/engine/atomic_file.h"

namespace engine {

std::filesystem::path Resources::DefaultRoot() {
  if (const char* env = std::getenv("GAME_RESOURCES"); env != nullptr && *env != '\0') return env;
  return "resources";
}

Resources::Resources() : root_(DefaultRoot()) {}
Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// Joined onto the root, a path with a root of its own would replace it and a ".." part could climb
// out, so both are refused. The extension is appended, not substituted: "a.b" with ".csv" gives
// "a.b.csv".
std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, std::string_view ext) const {
  const std::filesystem::path relative(path);
  if (path.empty() || relative.has_root_path()) return std::nullopt;
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return root_ / (std::string(path) + std::string(ext));
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  for (const char* ext : {".csv", ".txt", ".json"}) {
    const auto file = Resolve(path, ext);
    if (!file) return std::nullopt;
    FileText text = ReadFileText(*file, kMaxTextBytes);
    switch (text.status) {
      case FileRead::Ok:
        return std::move(text.text);
      case FileRead::NotOpened:
        continue;
      case FileRead::TooLarge:
        throw std::runtime_error(file->string() + " is " + std::to_string(text.size) + " bytes, over the limit of " +
                                 std::to_string(kMaxTextBytes));
      case FileRead::Failed:
        throw std::runtime_error("cannot read " + file->string() + " whole");
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::SpritePath(std::string_view path) const {
  ++sprite_lookups_;
  auto file = Resolve(path, ".png");
  // With an error code, a failed file query reads as no picture instead of throwing.
  std::error_code ec;
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  return file;
}

}  // namespace engine
