// game_server: the game-server service on the network (see --help).
#include <csignal>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/game_server/game_server.h"
#include "app/game_server/server_command_line.h"
#include "platform/backend/embedded_service.h"
#include "shell/game_setup.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto line = game_server::ParseServerCommandLine(args);
  if (line.help) {
    std::cout << game_server::ServerUsage("game_server");
    return 0;
  }
  if (!line.error.empty()) {
    std::cerr << line.error << '\n' << game_server::ServerUsage("game_server");
    return 2;
  }
  // The stop signals are taken by sigwait below, never by a thread of the pool.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
  try {
    backend::ServiceOptions service_options;
    // The same tables, rankings and shared columns as the embedded service.
    game::AddServerRules(service_options);
    auto service = line.postgres.empty()
                       ? backend::EmbeddedService::Open(line.database.string(), std::move(service_options))
                       : backend::EmbeddedService::OpenPostgres(line.postgres, std::move(service_options));
    game_server::ServerOptions options;
    options.host = line.host;
    options.port = line.port;
    game_server::GameServer server(service, options);
    const std::uint16_t port = server.Start();
    std::cout << "listening on " << line.host << ":" << port << std::endl;
    int signal = 0;
    sigwait(&stop_signals, &signal);
    std::cout << "stopping" << std::endl;
    server.Stop();
  } catch (const std::exception& e) {
    std::cerr << "game_server: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
