#pragma once
// The one CSV reader of the game data: comma-separated cells, double-quote
// quoting, every cell kept as text. It never fails: every text parses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using CsvRecord = std::vector<std::string>;
using CsvRecords = std::vector<CsvRecord>;

// The records of a text as views, without a string per cell: a cell views
// the text it was read from, or (where quotes or a line break rewrote it)
// a copy the cells own. Valid while the text lives; texts up to 2 GiB.
class CsvCells {
 public:
  class RecordView {
   public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    [[gnu::always_inline]] std::string_view operator[](std::size_t c) const { return cells_->Cell(begin_ + c); }

   private:
    friend class CsvCells;
    RecordView(const CsvCells* cells, std::size_t begin, std::size_t count)
        : cells_(cells), begin_(begin), count_(count) {}
    const CsvCells* cells_;
    std::size_t begin_;
    std::size_t count_;
  };

  std::size_t Records() const { return ends_.size(); }
  RecordView Record(std::size_t r) const {
    const std::size_t begin = r == 0 ? 0 : ends_[r - 1];
    return {this, begin, ends_[r] - begin};
  }
  std::size_t Cells() const { return cells_.size(); }

 private:
  friend class CsvScanner;
  static constexpr std::uint32_t kRewritten = 0x8000'0000U;  // the slice is in rewritten_
  struct Slice {
    std::uint32_t offset;
    std::uint32_t length;
  };
  [[gnu::always_inline]] std::string_view Cell(std::size_t i) const {
    const Slice slice = cells_[i];
    if ((slice.length & kRewritten) != 0) return {rewritten_.data() + slice.offset, slice.length & ~kRewritten};
    return {text_.data() + slice.offset, slice.length};
  }

  std::string_view text_;
  std::vector<Slice> cells_;
  std::vector<std::uint32_t> ends_;  // one past each record's last cell
  std::string rewritten_;
};

class CsvParser2 {
 public:
  // The records of `text` in text order. Lines end at CR LF, LF or CR; a line
  // break inside a quoted cell is kept as CR LF whatever the file used.
  static CsvRecords Parse(std::string_view text);
  // The same records as views into `text`.
  static CsvCells Scan(std::string_view text);
};

}  // namespace game
