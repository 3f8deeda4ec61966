/*
 * Gives a game its table set, either one handed in or the process-wide copy cached by resource
 * root. CurrentTable reaches a table through the current game's GameData service.
 */
#include "data/game_data.h"

#include <map>
#include <mutex>
#include <utility>

namespace game {

GameData::GameData(engine::Game& game) : tables_(Shipped(game.Service<engine::Resources>().Root())) {}

GameData::GameData(std::shared_ptr<const TableSet> tables) : tables_(std::move(tables)) {
  // A null set is replaced by one loaded from no text, its messages dropped, so Tables() can
  // dereference without a check.
  if (!tables_) tables_ = TableSet::Load([](std::string_view) { return std::optional<std::string>(); },
                              [](std::string_view) {});
}

void GameData::Install(engine::Game& game, std::shared_ptr<const TableSet> tables) {
  game.SetService(std::make_shared<GameData>(std::move(tables)));
}

std::shared_ptr<const TableSet> GameData::Shipped(const std::filesystem::path& root) {
  // The one process-wide cache of the game: the shipped files never change
  // while the process runs, so every game shares one read-only copy.
  static std::mutex mutex;
  static std::map<std::filesystem::path, std::shared_ptr<const TableSet>> loaded;
  // Normalized so that "a/./b" and "a/b" share one entry.
  const std::filesystem::path key = root.lexically_normal();
  std::lock_guard lock(mutex);
  // The lock is held through the load, so a second caller waits instead of loading again. If
  // LoadChecked throws, the slot stays null and the next call retries.
  auto& slot = loaded[key];
  if (!slot) {
    const engine::Resources resources(key);
    slot = TableSet::LoadChecked([&](std::string_view path) { return resources.LoadText(path); });
  }
  return slot;
}

template <class Table>
const Table& CurrentTable() {
  return engine::Game::Current().Service<GameData>().Tables().Get<Table>();
}

// The template body is visible only here, so each table class needs its instantiation for other
// sources to link.
#define GAME_DATA_INSTANTIATE(Cls) template const Cls& CurrentTable<Cls>();
GAME_DATA_TABLES(GAME_DATA_INSTANTIATE)
#undef GAME_DATA_INSTANTIATE

}  // namespace game
