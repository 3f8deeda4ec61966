#pragma once
// Game assets by resource path: "CSV/ItemDatabase" names resources/CSV/ItemDatabase.csv,
// "Icon/Sword" the sprite resources/Icon/Sword.png.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // Root folder: $GAME_RESOURCES, else ./resources.
  Resources();
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  // The largest text asset read: the game's tables are well under a megabyte,
  // and a runaway file must not cost gigabytes at start.
  static constexpr std::uintmax_t kMaxTextBytes = 16U << 20U;

  // The text asset at a resource path (extension .csv, .txt or .json tried in
  // that order); none when missing. A file over kMaxTextBytes, or one that
  // cannot be read whole, is a std::runtime_error naming it.
  std::optional<std::string> LoadText(std::string_view path) const;

  // The picture file of a sprite path; none when there is no such picture.
  std::optional<std::filesystem::path> SpritePath(std::string_view path) const;
  bool HasSprite(std::string_view path) const { return SpritePath(path).has_value(); }
  // How many sprite look-ups went to the disk, so a cache above can be checked.
  std::size_t SpriteLookups() const { return sprite_lookups_; }

  static std::filesystem::path DefaultRoot();

 private:
  // The file of a resource path with an extension; none for a path that would leave the root.
  std::optional<std::filesystem::path> Resolve(std::string_view path, std::string_view ext) const;

  std::filesystem::path root_;
  mutable std::size_t sprite_lookups_ = 0;
};

}  // namespace engine
