#pragma once
// What the daily raid and the god boss share: the tries left in a daily
// counter, the line that shows them and the start log.
#include <string>
#include <string_view>

namespace game::raid_tries {

inline constexpr std::string_view kNoTries = "일일 횟수 부족";

// The counter's tries left today (0 without the scene's counters).
int Left(int counter);
// "남은 하루 제한 " + left + "/" + the daily maximum.
std::string Line(int counter);
// The "SingleRaid" start log.
void LogStart();

}  // namespace game::raid_tries
