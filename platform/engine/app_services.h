#pragma once
// Swaps a game's test-safe services for the real, file-backed ones. The app
// calls this once after building its Game; tests never do.
#include <filesystem>
#include <string>

#include "platform/engine/device.h"

namespace engine {

class Game;

struct AppServiceOptions {
  std::filesystem::path data_dir;  // usually AppDataDir()
  std::string version = std::string(Device::kDefaultVersion);
};

// Prefs in <data_dir>/prefs.json, secrets under <data_dir>/credentials, the install
// id in <data_dir>/device_id and a random generator seeded from the system.
// Throws std::runtime_error when the data folder cannot be used.
void InstallAppServices(Game& game, const AppServiceOptions& options);

}  // namespace engine
