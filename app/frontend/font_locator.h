#pragma once
// Finds a font that draws Korean: $GAME_FONT when set, else the first of the
// usual Nanum and Noto CJK files that exists.
#include <filesystem>
#include <optional>

#include "platform/engine/data_dir.h"

namespace frontend {

std::optional<std::filesystem::path> FindKoreanFont(const engine::EnvLookup& env = engine::SystemEnv);
// A second font for the signs the Korean fonts lack (the minus sign, arrows):
// DejaVu Sans where it is installed.
std::optional<std::filesystem::path> FindFallbackFont();

}  // namespace frontend
