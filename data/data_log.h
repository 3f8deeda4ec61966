#pragma once
// Where the table loads report what went wrong with a data file. Stderr by
// default; a test passes its own sink to read the messages.
#include <functional>
#include <string_view>

namespace game {

using DataLog = std::function<void(std::string_view message)>;

void LogDataToStderr(std::string_view message);

}  // namespace game
