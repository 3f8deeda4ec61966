// Two game processes, headless and scripted, on one game_server: both reach
// the main scene and save, and a restart of each finds its own player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/remote_client.h"
#include "platform/backend/remote_options.h"
#include "platform/backend/typed_value.h"
#include "tests/support/child_process.h"

namespace {

using game::testing::ChildProcess;

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

class NetworkPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("network_play_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A script of the shipped one for this player's id and nickname.
  std::string ScriptFor(const char* shipped, const std::string& id, const std::string& nickname) {
    const auto file = dir_ / (id + "_" + shipped);
    std::ofstream(file) << Replaced(Replaced(Read(std::string(APP_TEST_SCRIPTS) + "/" + shipped), "tester01", id),
                                    "용사김철수", nickname);
    return file.string();
  }

  std::filesystem::path dir_;
};

TEST_F(NetworkPlayTest, TwoGamesOnOneServerEachKeepTheirOwnPlayer) {
  ChildProcess server({GAME_SERVER_EXECUTABLE, "--db", (dir_ / "server.sqlite3").string()});
  const auto listening = server.ReadUntil("listening on");
  ASSERT_TRUE(listening) << server.Output();
  const std::string url = "http://127.0.0.1:" + listening->substr(listening->rfind(':') + 1);

  struct Player {
    std::string id;
    std::string nickname;
  };
  const std::vector<Player> players = {{"tester01", "용사김철수"}, {"tester02", "용사박영희"}};
  for (const char* script : {"new_account.play", "returning_player.play"}) {
    SCOPED_TRACE(script);
    std::vector<std::unique_ptr<ChildProcess>> games;
    for (std::size_t i = 0; i < players.size(); ++i) {
      games.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
          GAME_EXECUTABLE, "--data-dir", (dir_ / players[i].id).string(), "--server", url, "--seed",
          std::to_string(i + 1), "--script", ScriptFor(script, players[i].id, players[i].nickname)}));
    }
    for (auto& game : games) {
      const std::string output = game->Output();
      EXPECT_EQ(game->Wait(), 0) << output;
      EXPECT_NE(output.find("script passed"), std::string::npos) << output;
    }
  }

  // The server process keeps the game's own rules: another player's copy of
  // a character row holds its looks and gear, never its device or gold.
  const auto at = backend::ParseServerUrl(url);
  ASSERT_TRUE(at);
  backend::RemoteClient owner(*at);
  backend::RemoteClient other(*at);
  ASSERT_TRUE(owner.CustomLogin("tester01", "pass word 1", "").success);
  ASSERT_TRUE(other.CustomLogin("tester02", "pass word 1", "").success);
  const std::string account = owner.GetUserInfo().body["row"]["inDate"].get<std::string>();
  const backend::Reply theirs = other.GetPublicRows("character", account);
  ASSERT_TRUE(theirs.success) << theirs.status_code;
  ASSERT_FALSE(theirs.Rows().empty());
  EXPECT_NE(backend::Field(theirs.Rows()[0], "종족"), nullptr);
  EXPECT_EQ(backend::Field(theirs.Rows()[0], "LoadDevice"), nullptr);
  EXPECT_EQ(backend::Field(theirs.Rows()[0], "골드"), nullptr);

  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
