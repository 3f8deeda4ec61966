// The game started where no player could see a window: it says so and plays
// headless, as its --help says, and ends on its own; it never opens a window
// on a driver that shows nothing.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/frontend/font_locator.h"
#include "app/frontend/window_front_end.h"

extern char** environ;

namespace {

struct Environment {
  const char* name;
  const char* display;  // nullptr: unset
  const char* driver;   // SDL_VIDEODRIVER; nullptr: unset
};

void PrintTo(const Environment& e, std::ostream* os) { *os << e.name; }

// Places without a display a player could see.
const Environment kNoDisplay[] = {
    {"offscreen driver", nullptr, "offscreen"},
    {"dummy driver", nullptr, "dummy"},
    {"no X server at the named display", ":4711", "x11"},
};

void Put(const char* key, const char* value) {
  if (value != nullptr) {
    setenv(key, value, 1);
  } else {
    unsetenv(key);
  }
}

class NoDisplayTest : public ::testing::TestWithParam<Environment> {
 protected:
  void SetUp() override {
    if (!frontend::FindKoreanFont()) GTEST_SKIP() << "no Korean font: the font, not the display, would stop the window";
    Put("DISPLAY", GetParam().display);
    Put("SDL_VIDEODRIVER", GetParam().driver);
    unsetenv("WAYLAND_DISPLAY");
  }
};

TEST_P(NoDisplayTest, NoWindowCanOpen) {
  std::string why;
  EXPECT_FALSE(frontend::WindowFrontEnd::CanOpen(why));
  EXPECT_TRUE(why.starts_with("no display")) << why;
}

// The game executable as a player starts it; its output until it ends, or
// until `timeout_ms` passes with no word from it (then it is stopped).
struct GameRun {
  bool ended = false;
  int status = -1;
  std::string err;
};

GameRun RunGame(const std::vector<std::string>& args, int timeout_ms) {
  GameRun run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  std::vector<std::string> words{GAME_EXECUTABLE};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return run;
  }
  pollfd waiting{fds[0], POLLIN, 0};
  while (poll(&waiting, 1, timeout_ms) > 0) {
    char buf[512];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) {
      run.ended = true;  // the game closed its error stream: it has ended
      break;
    }
    run.err.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  if (!run.ended) kill(pid, SIGKILL);
  waitpid(pid, &run.status, 0);
  return run;
}

TEST_P(NoDisplayTest, TheGameSaysSoAndPlaysHeadlessToItsEnd) {
  const auto dir = std::filesystem::temp_directory_path() / ("app_no_display_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // The built-in demo takes well under this; a game in an invisible window would never end.
  const GameRun run = RunGame({"--data-dir", dir.string(), "--seed", "3"}, 60000);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(run.ended) << "still running with no window a player could see:\n" << run.err;
  EXPECT_NE(run.err.find("no window (no display"), std::string::npos) << run.err;
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Places, NoDisplayTest, ::testing::ValuesIn(kNoDisplay),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != '\0'; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                           }
                           return name;
                         });

}  // namespace
