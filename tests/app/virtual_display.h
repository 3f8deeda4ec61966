#pragma once
// An Xvfb server of the test's own, so the window front end can open a window
// anywhere. Started with -displayfd: the server writes its display number to
// a pipe once it takes clients, and the test waits on that pipe for at most
// a few seconds.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace app_test {

class VirtualDisplay {
 public:
  static std::filesystem::path FindServer() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
      std::filesystem::path p = std::filesystem::path(dir) / "Xvfb";
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
  }

  // Starts the server; false when it did not come up in time.
  bool Start(int timeout_ms = 10000) {
    const auto server = FindServer();
    if (server.empty()) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    const std::string fd_text = std::to_string(fds[1]);
    std::string path = server.string();
    std::string a_displayfd = "-displayfd";
    std::string a_screen = "-screen";
    std::string a_zero = "0";
    std::string a_geometry = "1024x1024x24";
    std::string a_nolisten = "-nolisten";
    std::string a_tcp = "tcp";
    std::string fd_arg = fd_text;
    char* argv[] = {path.data(),     a_displayfd.data(), fd_arg.data(), a_screen.data(), a_zero.data(),
                    a_geometry.data(), a_nolisten.data(), a_tcp.data(),  nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int rc = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
      pid_ = -1;
      close(fds[0]);
      return false;
    }
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&waiting, 1, timeout_ms) > 0) {
      char buf[16];
      const ssize_t n = read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
      Stop();
      return false;
    }
    number.erase(number.find('\n'));
    display_ = ":" + number;
    return true;
  }

  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
      pid_ = -1;
    }
  }

  ~VirtualDisplay() { Stop(); }

  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace app_test
