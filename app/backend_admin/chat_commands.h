#pragma once
// The operator tool's chat commands: "chat status", "chat filter" and "chat reports".
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class EmbeddedService;
}

namespace backend::admin {

// The exit code of a chat command, or none when cmd is not one of them.
std::optional<int> RunChatCommand(EmbeddedService& service, const std::vector<std::string>& cmd, std::ostream& out,
                                  std::ostream& err);

}  // namespace backend::admin
