#pragma once
// What the player is told about the local store itself: a write that failed
// (red, at every failed try) and a damaged store found at start (once, as
// soon as a screen can show it). Also keeps the store flushed as saves come.
#include <string_view>

namespace engine {
class Game;
}

namespace game {

inline constexpr std::string_view kLocalSaveFailed = "로컬 저장 실패: 저장 공간과 파일 권한을 확인해 주세요.";
inline constexpr std::string_view kLocalStoreFromBackup = "저장 파일이 손상되어 직전 저장본을 불러왔습니다.";
inline constexpr std::string_view kLocalStoreLost = "저장 파일이 손상되어 읽을 수 없습니다. 손상된 파일은 따로 보관했습니다.";

void InstallLocalSaveNotices(engine::Game& game);

}  // namespace game
