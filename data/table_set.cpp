#include "data/table_set.h"

namespace game {

std::shared_ptr<const TableSet> TableSet::Load(const TextSource& source, const DataLog& log) {
  auto set = std::make_shared<TableSet>();
  auto load = [&](auto& table) {
    using Table = std::remove_cvref_t<decltype(table)>;
    const std::optional<std::string> text = source(Table::kResourcePath);
    table.Load(text ? std::optional<std::string_view>(*text) : std::nullopt, log);
  };
#define GAME_DATA_LOAD_TABLE(Cls) load(set->Cls##_);
  GAME_DATA_TABLES(GAME_DATA_LOAD_TABLE)
#undef GAME_DATA_LOAD_TABLE
  return set;
}

std::shared_ptr<const TableSet> TableSet::Load(const engine::Resources& resources, const DataLog& log) {
  return Load([&](std::string_view path) { return resources.LoadText(path); }, log);
}

}  // namespace game
