#pragma once
// The operator tool's board commands: "notice add|list|remove" and "event add|list|remove".
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class EmbeddedService;
}

namespace backend::admin {

// The exit code of a board command, or none when cmd is not one of them.
std::optional<int> RunBoardCommand(EmbeddedService& service, const std::vector<std::string>& cmd, std::ostream& out,
                                   std::ostream& err);

}  // namespace backend::admin
