#pragma once
// The generic read-only game-data table. Each of the 32 tables is declared
// from one column list with GAME_CSV_TABLE (data/tables/), which gives it a
// row record of text cells (views into the table's own copy of its text)
// named as the columns and the lookups
// Find_<Column>, FindAll_<Column> (where the table has it) and Get_<Column>.
#include <array>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/cell_kind.h"
#include "data/column_index.h"
#include "data/csv_parser.h"
#include "data/data_error.h"
#include "data/data_log.h"
#include "data/read_cell.h"
#include "data/text_cell.h"

namespace game {

// One column: its name, the record cell it is read from, the row field it
// fills, whether the table has a FindAll_ lookup for it, and what its cells hold.
template <class Row>
struct CsvColumn {
  std::string_view name;
  std::size_t cell;
  TextCell Row::*field;
  bool hasFindAll = true;
  CellKind kind = CellKind::Text;
};

// Every cell 0..count-1 read exactly once, and no column name twice.
template <class Row, std::size_t N>
constexpr bool ColumnsAreWellFormed(const std::array<CsvColumn<Row>, N>& columns, std::size_t count) {
  if (N != count) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (columns[i].cell >= N) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (columns[j].cell == columns[i].cell || columns[j].name == columns[i].name) return false;
    }
  }
  return true;
}

// The table of the current engine::Game (data/game_data.h defines it).
template <class Table>
const Table& CurrentTable();

namespace detail {
// What the load checks of one column.
struct ColumnSpec {
  std::string_view name;
  std::size_t cell;
  CellKind kind;
};

// The data records of a text as a table loads them, checked against the
// columns: the header names them, every record has their cells, every cell
// of a numeric column converts. Records without cells are skipped; the load
// is cut before the first record shorter than the table. Every fault is
// logged and kept in `faults`; an empty or header-only text is logged only.
struct TableLoad {
  CsvCells cells;
  std::vector<std::uint32_t> records;  // record numbers in `cells` of the data rows
  std::vector<std::string> faults;
  bool complete = false;
};
// What a table's rows view: the text it loaded and the cells read from it.
struct TableText {
  std::string text;
  CsvCells cells;
};
TableLoad ReadTableRecords(std::string_view table, std::string_view path, std::optional<std::string_view> text,
                           std::span<const ColumnSpec> columns, const DataLog& log);
// A text without quotes whose first line holds cells (every shipped file) is
// read in one pass by the table itself. This checks its header as
// ReadTableRecords does, sets `load` to a complete load with no records yet
// and gives where the line after the header starts; none (nothing done) for
// any other text, which ReadTableRecords then reads.
std::optional<std::size_t> ReadPlainHeader(std::string_view table, std::string_view path, std::string_view text,
                                           std::span<const ColumnSpec> columns, const DataLog& log,
                                           TableLoad& load);
// The faults and notes of the one-pass read, worded as ReadTableRecords words them.
void ReportShortRecord(TableLoad& load, std::string_view table, std::string_view path, const DataLog& log,
                       std::size_t record, std::size_t cells, std::size_t columns);
void ReportNoRecords(std::string_view table, std::string_view path, const DataLog& log);
// Room for the records of a text: its line feeds, plus one.
std::size_t CountLines(std::string_view text);

// A cell of a numeric column that did not read as its kind.
struct UnreadCell {
  std::size_t record;  // in the text, the header being 0
  std::size_t column;  // in declaration order
  std::string_view text;
};

// Reports each unread cell (found row by row, each row's in column order) as a fault.
void ReportUnread(TableLoad& load, std::span<const UnreadCell> unread, std::span<const ColumnSpec> columns,
                  std::string_view table, std::string_view path, const DataLog& log);
}  // namespace detail

template <class Derived, class RowT>
class CsvTable {
 public:
  using Row = RowT;

  CsvTable() = default;
  CsvTable(const CsvTable&) = delete;
  CsvTable& operator=(const CsvTable&) = delete;
  CsvTable(CsvTable&&) noexcept = default;
  CsvTable& operator=(CsvTable&&) noexcept = default;
  ~CsvTable() = default;

  // The table of the current game; always there (empty when its file was missing).
  static const Derived& Instance() { return CurrentTable<Derived>(); }

  // Replaces the rows with those of `text` (none: the resource is missing)
  // and gives the faults found, each also logged. Not for tables already
  // shared: a set of tables is loaded, then only read.
  std::vector<std::string> Load(std::optional<std::string_view> text, const DataLog& log = LogDataToStderr) {
    return LoadOwned(text ? std::optional<std::string>(*text) : std::nullopt, log);
  }
  // As Load, keeping `text` itself for the rows to view.
  std::vector<std::string> LoadOwned(std::optional<std::string> text, const DataLog& log = LogDataToStderr) {
    constexpr auto& columns = Derived::kColumns;
    static constexpr auto kSpecs = [] {
      constexpr auto& all = Derived::kColumns;
      std::array<detail::ColumnSpec, all.size()> specs{};
      for (std::size_t c = 0; c < all.size(); ++c) specs[c] = {all[c].name, all[c].cell, all[c].kind};
      return specs;
    }();
    rowList_.clear();
    isLoaded_ = false;
    // The rows view the text and the cells' rewritten copies: both stay on
    // the heap, where a move of the table leaves them.
    auto storage = std::make_unique<detail::TableText>();
    if (text) storage->text = std::move(*text);
    detail::TableLoad load;
    std::optional<std::size_t> body;
    if (text) body = detail::ReadPlainHeader(Derived::kName, Derived::kResourcePath, storage->text, kSpecs, log, load);
    if (!body) {
      load = detail::ReadTableRecords(Derived::kName, Derived::kResourcePath,
                                      text ? std::optional<std::string_view>(storage->text) : std::nullopt, kSpecs,
                                      log);
    }
    storage->cells = std::move(load.cells);  // before any view into its rewritten cells is taken
    const std::size_t room =
        body ? detail::CountLines(std::string_view(storage->text).substr(*body)) : load.records.size();
    rowList_.reserve(room);
    std::vector<detail::UnreadCell> unread;
    // The first column is the table's id, which nearly every reader looks up
    // by: its keys are taken here, while the cells pass by, not later from
    // the rows.
    std::vector<std::string_view> ids;
    ids.reserve(room);
    if (body) {
      ReadPlainRecords(storage->text, *body, load, log, ids, unread);
    } else {
      ReadParsedRecords(*storage, load, ids, unread);
    }
    if (!unread.empty()) {
      detail::ReportUnread(load, unread, kSpecs, Derived::kName, Derived::kResourcePath, log);
    }
    storage_ = std::move(storage);
    indexes_ = std::make_unique<LazyIndex[]>(columns.size());
    if (!rowList_.empty()) std::call_once(indexes_[0].once, [&] { indexes_[0].index.Build(std::move(ids)); });
    isLoaded_ = load.complete;
    return std::move(load.faults);
  }

  int NumRows() const { return static_cast<int>(rowList_.size()); }
  // The row at a 0-based position; none at or past the end.
  const Row* GetAt(int i) const {
    if (i < 0) throw std::out_of_range("CsvTable::GetAt: negative position");
    return static_cast<std::size_t>(i) < rowList_.size() ? &rowList_[static_cast<std::size_t>(i)] : nullptr;
  }
  bool IsLoaded() const { return isLoaded_; }
  const std::vector<Row>& GetRowList() const { return rowList_; }

  // The lookups by a row field, for helpers that are handed a column.
  const Row* FindFirstBy(TextCell Row::*field, std::string_view key) const {
    return FindFirst(ColumnOf(field), key);
  }
  std::vector<const Row*> FindAllBy(TextCell Row::*field, std::string_view key) const {
    return FindAll(ColumnOf(field), key);
  }
  static std::string_view ColumnName(TextCell Row::*field) { return Derived::kColumns[ColumnOf(field)].name; }
  // The cell's number as its table converted it at load.
  static const CellNumber& NumberOf(const Row& row, TextCell Row::*field) {
    return row.cellNumbers[ColumnOf(field)];
  }

 protected:
  // First row in file order whose cell equals `key` exactly; none when no row does.
  const Row* FindFirst(std::size_t column, std::string_view key) const {
    if (rowList_.empty()) return nullptr;
    const std::uint32_t at = IndexOf(column).First(key);
    return at == ColumnIndex::kNone ? nullptr : &rowList_[at];
  }
  std::vector<const Row*> FindAll(std::size_t column, std::string_view key) const {
    std::vector<const Row*> rows;
    if (rowList_.empty()) return rows;
    for (std::uint32_t at : IndexOf(column).All(key)) rows.push_back(&rowList_[at]);
    return rows;
  }
  // As FindFirst, for a reader that cannot go on without the row.
  const Row& GetFirst(std::size_t column, std::string_view key) const {
    if (const Row* row = FindFirst(column, key)) return *row;
    throw DataError(Derived::kName, Derived::kColumns[column].name, key,
                    isLoaded_ ? "no row holds this key" : "no row holds this key; the table did not load whole");
  }

 private:
  // The column that reads cell `cell` of a line.
  static constexpr std::size_t ColumnOfCell(std::size_t cell) {
    std::size_t c = 0;
    while (Derived::kColumns[c].cell != cell) ++c;
    return c;
  }

  // Unrolled over the columns: each cell's kind is known where it is read.
  // One row is filled and copied in: the vector's memory is written once,
  // not cleared first. Each row sets every cell and every number anew.
  void ReadParsedRecords(const detail::TableText& storage, const detail::TableLoad& load,
                         std::vector<std::string_view>& ids, std::vector<detail::UnreadCell>& unread) {
    Row row{};
    [&]<std::size_t... C>(std::index_sequence<C...>) {
      for (const std::uint32_t r : load.records) {
        const auto record = storage.cells.Record(r);
        ((row.*Derived::kColumns[C].field = TextCell(record[Derived::kColumns[C].cell]),
          ReadCellNumber<C>(row, record[Derived::kColumns[C].cell], r, unread)),
         ...);
        ids.emplace_back(row.*Derived::kColumns[0].field);
        rowList_.push_back(row);
      }
    }(std::make_index_sequence<Derived::kColumns.size()>{});
  }

  // The records of a text without quotes from `at` (the line after the
  // header), in one pass: each cell is found and read where its column's
  // kind is known. Lines end at CR LF, LF or CR and cells at commas, as the
  // parser reads them; an empty line is skipped, and a line with fewer cells
  // than the table ends the load, as ReadTableRecords does.
  void ReadPlainRecords(const std::string& text, std::size_t at, detail::TableLoad& load, const DataLog& log,
                        std::vector<std::string_view>& ids, std::vector<detail::UnreadCell>& unread) {
    const char* p = text.data() + at;
    const char* const end = text.data() + text.size();
    Row row{};
    for (std::size_t record = 1; p != end; ++record) {
      if (*p == '\n' || *p == '\r') {
        p = detail::PastBreak(p, end);
        continue;
      }
      const std::size_t unread_before = unread.size();
      std::size_t cells = 0;
      if (!ReadPlainLine(p, end, row, record, unread, cells, std::make_index_sequence<Derived::kColumns.size()>{})) {
        unread.resize(unread_before);  // the short line's own cells are not loaded
        detail::ReportShortRecord(load, Derived::kName, Derived::kResourcePath, log, record, cells,
                                    Derived::kColumns.size());
        break;
      }
      ids.emplace_back(row.*Derived::kColumns[0].field);
      rowList_.push_back(row);
    }
    if (rowList_.empty() && load.complete) detail::ReportNoRecords(Derived::kName, Derived::kResourcePath, log);
  }

  // One line's cells, each but the last closed by a comma; false (with the
  // line's cell count in `cells`) where the line breaks sooner.
  template <std::size_t... K>
  [[gnu::always_inline]] static bool ReadPlainLine(const char*& p, const char* end, Row& row, std::size_t record,
                                                   std::vector<detail::UnreadCell>& unread, std::size_t& cells,
                                                   std::index_sequence<K...> /*cells*/) {
    if (!(ReadPlainCell<K>(p, end, row, record, unread, cells) && ...)) return false;
    // Cells past the table's are not read.
    while (p != end && *p != '\n' && *p != '\r') ++p;
    p = detail::PastBreak(p, end);
    return true;
  }

  template <std::size_t K>
  [[gnu::always_inline]] static bool ReadPlainCell(const char*& p, const char* end, Row& row, std::size_t record,
                                                   std::vector<detail::UnreadCell>& unread, std::size_t& cells) {
    constexpr std::size_t kColumn = ColumnOfCell(K);
    constexpr auto& column = Derived::kColumns[kColumn];
    const char* const start = p;
    if (!detail::ReadPlainForm<column.kind>(p, end, row.cellNumbers[kColumn])) {
      p = detail::PlainCellEnd(p, end);
      ReadAnyForm<kColumn>(row, std::string_view(start, static_cast<std::size_t>(p - start)), record, unread);
    }
    row.*column.field = TextCell(std::string_view(start, static_cast<std::size_t>(p - start)));
    if constexpr (K + 1 < Derived::kColumns.size()) {
      if (p == end || *p != ',') {
        cells = K + 1;
        return false;
      }
      ++p;
    }
    return true;
  }

  // A cell of column C that the plain reading did not take, read in full,
  // out of the loop; `record` (in the text) names a cell that does not read
  // as its kind.
  template <std::size_t C>
  [[gnu::noinline]] static void ReadAnyForm(Row& row, std::string_view cell, std::size_t record,
                                            std::vector<detail::UnreadCell>& unread) {
    constexpr CellKind kind = Derived::kColumns[C].kind;
    if constexpr (kind != CellKind::Text) {
      if (!ReadCell(kind, cell, row.cellNumbers[C])) unread.push_back({record, C, cell});
    }
  }

  // The number of a parsed cell of column C; `record` (in the text) names a
  // cell that does not read as its kind.
  template <std::size_t C>
  [[gnu::always_inline]] static void ReadCellNumber(Row& row, std::string_view cell, std::size_t record,
                                                    std::vector<detail::UnreadCell>& unread) {
    constexpr auto& column = Derived::kColumns[C];
    // The common forms inline, where the cell's kind is known; the rest in full.
    if constexpr (column.kind == CellKind::Int || column.kind == CellKind::Float) {
      if (detail::ReadDigits(cell, row.cellNumbers[C])) return;
    }
    if constexpr (column.kind == CellKind::Float) {
      if (detail::ReadPointDigits(cell, row.cellNumbers[C])) return;
    }
    if constexpr (column.kind == CellKind::Bool) {
      if (detail::ReadTrueOrFalse(cell, row.cellNumbers[C])) return;
    }
    if constexpr (column.kind == CellKind::Decimal) {
      // Plain digits are a decimal; its number stays unset, as the decimal reader reads the text.
      CellNumber plain;
      if (detail::ReadDigits(cell, plain)) return;
    }
    if constexpr (column.kind != CellKind::Text) {
      if (!ReadCell(column.kind, cell, row.cellNumbers[C])) unread.push_back({record, C, cell});
    }
  }

  struct LazyIndex {
    std::once_flag once;
    ColumnIndex index;
  };

  // The column of a row field: fields stand in the row in column order, so
  // the field's place in the row is its column.
  static std::size_t ColumnOf(TextCell Row::*field) {
    static const Row probe{};
    const auto offset =
        reinterpret_cast<const char*>(&(probe.*field)) - reinterpret_cast<const char*>(&probe);
    const auto c = static_cast<std::size_t>(offset) / sizeof(TextCell);
    if (offset < 0 || c >= Derived::kColumns.size() || Derived::kColumns[c].field != field) {
      throw std::invalid_argument("CsvTable: field is not a column of this table");
    }
    return c;
  }

  // Tables never change after a load, so each index is built on first use
  // and then read by any thread.
  const ColumnIndex& IndexOf(std::size_t column) const {
    LazyIndex& lazy = indexes_[column];
    std::call_once(lazy.once, [&] {
      std::vector<std::string_view> keys;
      keys.reserve(rowList_.size());
      const auto field = Derived::kColumns[column].field;
      for (const Row& row : rowList_) keys.emplace_back(row.*field);
      lazy.index.Build(std::move(keys));
    });
    return lazy.index;
  }

  std::unique_ptr<const detail::TableText> storage_;
  std::vector<Row> rowList_;
  bool isLoaded_ = false;
  std::unique_ptr<LazyIndex[]> indexes_;
};

}  // namespace game

// Column-list entries: GAME_CSV_TABLE calls the list with C for columns that
// have Find_ and FindAll_, F for columns that have Find_ only; `kind` is what
// the cells hold (Text, Int, Float, Decimal, Bool, DateTime), checked at load.
#define GAME_CSV_FIELD(name, cell, kind) ::game::TextCell name;
#define GAME_CSV_ENUMERATOR(name, cell, kind) name,
#define GAME_CSV_COLUMN(name, cell, kind) \
  ::game::CsvColumn<Row>{#name, cell, &Row::name, true, ::game::CellKind::kind},
#define GAME_CSV_COLUMN_FIND_ONLY(name, cell, kind) \
  ::game::CsvColumn<Row>{#name, cell, &Row::name, false, ::game::CellKind::kind},
#define GAME_CSV_FIND(name, cell, kind)                                            \
  const Row* Find_##name(std::string_view key) const {                           \
    return FindFirst(static_cast<std::size_t>(Column::name), key);               \
  }                                                                              \
  const Row& Get_##name(std::string_view key) const {                            \
    return GetFirst(static_cast<std::size_t>(Column::name), key);                \
  }
#define GAME_CSV_FIND_ALL(name, cell, kind)                                        \
  GAME_CSV_FIND(name, cell, kind)                                                \
  std::vector<const Row*> FindAll_##name(std::string_view key) const {           \
    return FindAll(static_cast<std::size_t>(Column::name), key);                 \
  }

// Class names cannot be parenthesized.
// NOLINTBEGIN(bugprone-macro-parentheses)
// Declares `Cls` (with its row record `Cls::Row`, also named ClsRow) over the
// text asset at `path` with `count` columns listed by COLUMNS(C, F). The row
// holds the text of every cell, then the numbers its table converted.
#define GAME_CSV_TABLE(Cls, path, count, COLUMNS)                                  \
  class Cls;                                                                     \
  struct Cls##Row {                                                              \
    using Table = Cls;                                                           \
    COLUMNS(GAME_CSV_FIELD, GAME_CSV_FIELD)                                      \
    std::array<::game::CellNumber, count> cellNumbers{};                         \
  };                                                                             \
  class Cls final : public ::game::CsvTable<Cls, Cls##Row> {                     \
   public:                                                                       \
    enum class Column : std::size_t { COLUMNS(GAME_CSV_ENUMERATOR, GAME_CSV_ENUMERATOR) }; \
    static constexpr std::string_view kName = #Cls;                              \
    static constexpr std::string_view kResourcePath = path;                      \
    static constexpr std::array kColumns = {COLUMNS(GAME_CSV_COLUMN, GAME_CSV_COLUMN_FIND_ONLY)}; \
    COLUMNS(GAME_CSV_FIND_ALL, GAME_CSV_FIND)                                    \
  };                                                                             \
  static_assert(::game::ColumnsAreWellFormed(Cls::kColumns, count), #Cls ": cells must be 0..count-1, each once"); \
  static_assert(std::is_standard_layout_v<Cls##Row>, #Cls ": a row's fields must stand in column order")
// NOLINTEND(bugprone-macro-parentheses)
