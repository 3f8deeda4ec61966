/*
 * Fills a set by running each listed table over the text its source gives for that table's path,
 * gathering faults along the way. Load returns the set whatever was found, while LoadChecked
 * throws if there was any fault.
 */
#include "data/table_set.h"

#include <fmt/format.h>

namespace game {
namespace {

// The first few faults are enough to find the file; the log has them all.
std::string ListFaults(const std::vector<std::string>& faults) {
  constexpr std::size_t kShown = 5;
  std::string text = "broken game data: ";
  for (std::size_t i = 0; i < faults.size() && i < kShown; ++i) text += (i ? "; " : "") + faults[i];
  // Seven faults give five joined by "; " and then " (and 2 more)".
  if (faults.size() > kShown) text += fmt::format(" (and {} more)", faults.size() - kShown);
  return text;
}

}  // namespace

DataFault::DataFault(const std::vector<std::string>& faults) : std::runtime_error(ListFaults(faults)) {}

std::shared_ptr<const TableSet> TableSet::LoadAll(const TextSource& source, const DataLog& log,
                                                  std::vector<std::string>& faults) {
  // Writable only while loading; callers receive it as const, so it can be shared.
  auto set = std::make_shared<TableSet>();
  auto load = [&](auto& table) {
    using Table = std::remove_cvref_t<decltype(table)>;
    std::vector<std::string> found = table.LoadOwned(source(Table::kResourcePath), log);
    faults.insert(faults.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  };
// Expands to one load per listed class, so each class needs a member of its name plus an
// underscore.
#define GAME_DATA_LOAD_TABLE(Cls) load(set->Cls##_);
  GAME_DATA_TABLES(GAME_DATA_LOAD_TABLE)
#undef GAME_DATA_LOAD_TABLE
  return set;
}

std::shared_ptr<const TableSet> TableSet::Load(const TextSource& source, const DataLog& log) {
  std::vector<std::string> faults;
  return LoadAll(source, log, faults);
}

std::shared_ptr<const TableSet> TableSet::Load(const engine::Resources& resources, const DataLog& log) {
  return Load([&](std::string_view path) { return resources.LoadText(path); }, log);
}

std::shared_ptr<const TableSet> TableSet::LoadChecked(const TextSource& source, const DataLog& log) {
  std::vector<std::string> faults;
  auto set = LoadAll(source, log, faults);
  // Checked after the last table, so one exception can cover faults from several files.
  if (!faults.empty()) throw DataFault(faults);
  return set;
}

}  // namespace game
