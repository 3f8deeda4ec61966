#pragma once
// Game assets by resource path: "CSV/ItemDatabase" names resources/CSV/ItemDatabase.csv.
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
  // The text asset at a resource path (extension .csv, .txt or .json tried in that order); none when missing.
  std::optional<std::string> LoadText(std::string_view path) const;

  static std::filesystem::path DefaultRoot();

 private:
  std::filesystem::path root_;
};

}  // namespace engine
