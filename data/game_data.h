#pragma once
// The game-data tables of one game, reached as ITEMDB::Instance() and the
// like. By default a game gets the shipped tables of its resource root,
// loaded once per process and shared; a test installs its own set with
// Install before the first lookup.
#include <filesystem>
#include <memory>

#include "data/table_set.h"
#include "platform/engine/game.h"

namespace game {

class GameData {
 public:
  // The shipped tables under the game's engine::Resources root.
  explicit GameData(engine::Game& game);
  explicit GameData(std::shared_ptr<const TableSet> tables);

  const TableSet& Tables() const { return *tables_; }
  const std::shared_ptr<const TableSet>& SharedTables() const { return tables_; }

  // Puts `tables` in place of whatever `game` had.
  static void Install(engine::Game& game, std::shared_ptr<const TableSet> tables);

  // The tables of the files under `root`, loaded on the first call for that
  // root (by whichever thread asks first) and shared afterwards.
  static std::shared_ptr<const TableSet> Shipped(const std::filesystem::path& root);

 private:
  std::shared_ptr<const TableSet> tables_;
};

}  // namespace game
