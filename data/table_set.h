#pragma once
// One loaded copy of all 32 game-data tables. Loaded once, then only read,
// so one set may be shared by every game of the process.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/data_log.h"
#include "data/tables.h"
#include "platform/engine/resources.h"

namespace game {

// The shipped game data is broken; what() lists the faults.
class DataFault : public std::runtime_error {
 public:
  explicit DataFault(const std::vector<std::string>& faults);
};

class TableSet {
 public:
  // The text asset at a resource path ("CSV/ItemDatabase"), or none when missing.
  using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

  // Loads every table from `source`; a missing or broken file is logged and
  // leaves that table empty or cut short, never absent.
  static std::shared_ptr<const TableSet> Load(const TextSource& source, const DataLog& log = LogDataToStderr);
  static std::shared_ptr<const TableSet> Load(const engine::Resources& resources,
                                              const DataLog& log = LogDataToStderr);
  // As Load, for the data a game ships with: a broken table (a header out of
  // place, a record short of cells, a cell its column cannot read) is a
  // DataFault naming the file, the record and the column. A missing, empty
  // or header-only table is only logged.
  static std::shared_ptr<const TableSet> LoadChecked(const TextSource& source,
                                                     const DataLog& log = LogDataToStderr);

  template <class Table>
  const Table& Get() const {
    return Of(std::type_identity<Table>{});
  }

 private:
  static std::shared_ptr<const TableSet> LoadAll(const TextSource& source, const DataLog& log,
                                                 std::vector<std::string>& faults);

#define GAME_DATA_TABLE_MEMBER(Cls)                        \
  Cls Cls##_;                                              \
  const Cls& Of(std::type_identity<Cls>) const { return Cls##_; }
  GAME_DATA_TABLES(GAME_DATA_TABLE_MEMBER)
#undef GAME_DATA_TABLE_MEMBER
};

}  // namespace game
