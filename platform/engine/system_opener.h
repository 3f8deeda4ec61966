#pragma once
// The desktop's own opener for a web address (xdg-open), started directly
// with the address as its one argument, never through a shell.
#include <string>

namespace engine {

// False when the opener could not be started.
bool OpenWithSystemOpener(const std::string& url);

}  // namespace engine
