#pragma once
// The operator tool's mail commands: "post send", "post user", "rankreward send" and "posts".
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace backend {
class EmbeddedService;
}

namespace backend::admin {

// The exit code of a mail command, or none when cmd is not one of them.
// Items are checked against the shipped item table `items_table`.
std::optional<int> RunPostCommand(EmbeddedService& service, const std::vector<std::string>& cmd,
                                  const std::filesystem::path& items_table, std::ostream& out, std::ostream& err);

}  // namespace backend::admin
