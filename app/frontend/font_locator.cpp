/*
 * Tries font paths in order and returns the first that is a regular file, or nullopt; the files
 * are not opened. FindKoreanFont lets the environment replace its list, FindFallbackFont has fixed
 * paths only.
 */
#include "app/frontend/font_locator.h"

#include <system_error>

namespace frontend {

std::optional<std::filesystem::path> FindKoreanFont(const engine::EnvLookup& env) {
  // With an error_code the file test gives false on an error and does not throw.
  std::error_code ec;
  // An empty value counts as unset. One that names no regular file gives nullopt and does not fall
  // back to the list.
  if (const char* chosen = env("GAME_FONT"); chosen != nullptr && *chosen != '\0') {
    if (std::filesystem::is_regular_file(chosen, ec)) return std::filesystem::path(chosen);
    return std::nullopt;
  }
  static constexpr const char* kCandidates[] = {
      "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
      "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
      "/usr/share/fonts/truetype/nanum/NanumSquareR.ttf",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/noto/NotoSansKR-Regular.ttf",
  };
  for (const char* path : kCandidates) {
    if (std::filesystem::is_regular_file(path, ec)) return std::filesystem::path(path);
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> FindFallbackFont() {
  std::error_code ec;
  for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                           "/usr/share/fonts/truetype/freefont/FreeSans.ttf"}) {
    if (std::filesystem::is_regular_file(path, ec)) return std::filesystem::path(path);
  }
  return std::nullopt;
}

}  // namespace frontend
