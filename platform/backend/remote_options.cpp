/*
 * Splits a server address into host and port and puts them into the given defaults, leaving the
 * waits as the caller set them.
 */
#include "platform/backend/remote_options.h"

#include <charconv>

namespace backend {

std::optional<RemoteOptions> ParseServerUrl(std::string_view url, RemoteOptions defaults) {
  for (std::string_view scheme : {"http://", "ws://"}) {
    if (url.starts_with(scheme)) url.remove_prefix(scheme.size());
  }
  if (url.ends_with('/')) url.remove_suffix(1);
  const auto colon = url.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string_view host = url.substr(0, colon);
  // The last colon splits the port off, so "[::1]:80" gives host "::1" and port 80.
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string_view port_text = url.substr(colon + 1);
  std::uint16_t port = 0;
  const auto [end, ec] = std::from_chars(port_text.data(), port_text.data() + port_text.size(), port);
  // Port 70000 overflows 16 bits and sets ec, "80x" stops before the end, and an unlisted scheme
  // such as https leaves slashes in the host; each answers none.
  if (host.empty() || host.find_first_of("/?#@ ") != std::string_view::npos || port == 0 || ec != std::errc() ||
      end != port_text.data() + port_text.size()) {
    return std::nullopt;
  }
  defaults.host = std::string(host);
  defaults.port = port;
  return defaults;
}

}  // namespace backend
