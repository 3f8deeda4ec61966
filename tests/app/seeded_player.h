#pragma once
// A data folder holding a character of a given level, made by the game's own
// code: the game signs up and creates the character by taps, then the record
// is raised to the level and saved locally and to the server as a save does.
// The next game on the folder logs in by itself and loads that character.
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/frontend/script.h"
#include "app/game/game_app.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"

namespace app_test {

// Sign-up with the id remembered and automatic login on, then a character.
inline const std::string kSeedAccount =
    "wait_for 아이디 5\n"
    "click SignUpTab\n"
    "type IDInput seeded01\n"
    "type PWInput seeded-pw\n"
    "type CPWInput seeded-pw\n"
    "click YesButton\n"
    "click AutoID\n"
    "click AutoLogin\n"
    "click YesButton\n"
    "type NNInput 시험용사\n"
    "click \"게임 시작\"\n"
    "wait_for scene 2.SelectCharacter 5\n"
    "click Button_Race1\n"
    "click Button_Sex1\n"
    "click 완료\n"
    "wait_for scene 4.Main 10\n"
    "click OverlayClose\n";

inline void SeedPlayerOfLevel(const std::filesystem::path& dir, int level) {
  game_app::AppOptions options;
  options.data_dir = dir;
  options.headless = true;
  options.seed = 5;
  game_app::GameApp app(options);
  app.Start();
  std::ostringstream out;
  std::ostringstream err;
  if (app.RunScript(frontend::ParseScript(kSeedAccount), out, err) != 0) {
    throw std::runtime_error("seeding the data folder failed: " + err.str());
  }
  app.GetGame().Dispatch([level] {
    game::Player& p = game::Player::Instance();
    p.Lv = level;
    p.JobID = game::Player::kFirstJobRow + level - 1;  // the level's row of the level table
    game::GameManagers::Instance().SetStat();
    game::SaveAndLoad::Instance().SaveAllLocal();
    game::BackendInGame::Instance().SaveALL();
  });
  if (!app.SaveForQuit()) throw std::runtime_error("the seeded character could not be saved");
}

}  // namespace app_test
