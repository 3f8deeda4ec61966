#include "platform/engine/resources.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace engine {

std::filesystem::path Resources::DefaultRoot() {
  if (const char* env = std::getenv("GAME_RESOURCES"); env != nullptr && *env != '\0') return env;
  return "resources";
}

Resources::Resources() : root_(DefaultRoot()) {}
Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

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
    std::ifstream in(*file, std::ios::binary);
    if (!in) continue;
    // One read of the whole file into a buffer of its size, its size checked first.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    if (ec) throw std::runtime_error("cannot read the size of " + file->string() + ": " + ec.message());
    if (size > kMaxTextBytes) {
      throw std::runtime_error(file->string() + " is " + std::to_string(size) + " bytes, over the limit of " +
                               std::to_string(kMaxTextBytes));
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.gcount() != static_cast<std::streamsize>(text.size())) {
      throw std::runtime_error("cannot read " + file->string() + " whole");
    }
    return text;
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::SpritePath(std::string_view path) const {
  ++sprite_lookups_;
  auto file = Resolve(path, ".png");
  std::error_code ec;
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  return file;
}

}  // namespace engine
