#pragma once
// The operator tool's guild command: "guild-seed", a guild of a given
// generation, level and members (older records are made only this way).
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class EmbeddedService;
}

namespace backend::admin {

// The exit code of a guild command, or none when cmd is not one.
std::optional<int> RunGuildCommand(EmbeddedService& service, const std::vector<std::string>& cmd, std::ostream& out,
                                   std::ostream& err);

}  // namespace backend::admin
