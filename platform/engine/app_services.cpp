/*
 * Prepares the data folder, then gives the game prefs, credentials and a device kept there, plus a
 * random generator with an entropy seed.
 */
#include "platform/engine/app_services.h"

#include <stdexcept>
#include <system_error>

#include "platform/engine/credential_store.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/random.h"

namespace engine {

void InstallAppServices(Game& game, const AppServiceOptions& options) {
  std::error_code ec;
  std::filesystem::create_directories(options.data_dir, ec);
  // This check decides, not the error from create_directories. It comes before the first
  // SetService, so a throw here leaves the game's services untouched.
  if (!std::filesystem::is_directory(options.data_dir, ec)) {
    throw std::runtime_error("cannot use the data folder " + options.data_dir.string());
  }
  game.SetService<Prefs>(Prefs::OpenFile(options.data_dir / "prefs.json"));
  game.SetService<CredentialStore>(CredentialStore::OpenFile(options.data_dir / "credentials"));
  game.SetService<Device>(Device::OpenInstall(options.data_dir, options.version));
  game.SetService<Random>(std::make_shared<Random>(Random::EntropySeed()));
}

}  // namespace engine
