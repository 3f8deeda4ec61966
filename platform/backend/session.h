#pragma once
#include <optional>
#include <string>

namespace backend {

// The logged-in account of a client; none before login.
using Session = std::optional<std::string>;

}  // namespace backend
