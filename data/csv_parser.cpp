#include "data/csv_parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {
namespace {

// The five states of the reader. ValueStartState is a LineStartState that
// only differs at the end of a line (the empty last cell of "a,").
enum class ParserState { LineStartState, ValueStartState, ValueState, QuotedValueState, QuoteState };


constexpr auto kSpecial = [] {
  std::array<bool, 256> special{};
  for (const unsigned char c : {'"', ',', '\r', '\n'}) special[c] = true;
  return special;
}();

// The first quote, comma or line break at or after `at`, or `end`. Most
// cells are a few digits: the first bytes are looked at one by one, a longer
// run sixteen at a time.
[[gnu::always_inline]] inline const char* FindSpecial(const char* at, const char* end) {
  for (int k = 0; k < 4 && at < end; ++k, ++at) {
    if (kSpecial[static_cast<unsigned char>(*at)]) return at;
  }
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  while (end - at >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, comma)),
                                      _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
    const int mask = _mm_movemask_epi8(hits);
    if (mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
    at += 16;
  }
#endif
  while (at < end && !kSpecial[static_cast<unsigned char>(*at)]) ++at;
  return at;
}

constexpr std::size_t kBlock = 64;

// Bit k of `specials` is set where byte k of a block is a quote, comma or
// line break; of `quotes`, where it is a quote.
struct Masks {
  std::uint64_t specials = 0;
  std::uint64_t quotes = 0;
};

Masks BlockMasks(const char* at, std::size_t size) {
  Masks masks;
  if (size < kBlock) {
    // The last bytes of the text, padded with bytes that are never special.
    std::array<char, kBlock> padded{};
    std::memcpy(padded.data(), at, size);
    return BlockMasks(padded.data(), kBlock);
  }
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i comma = _mm_set1_epi8(',');
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (std::size_t k = 0; k < kBlock; k += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + k));
    const __m128i quotes = _mm_cmpeq_epi8(bytes, quote);
    const __m128i hits = _mm_or_si128(_mm_or_si128(quotes, _mm_cmpeq_epi8(bytes, comma)),
                                      _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
    masks.specials |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << k;
    masks.quotes |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(quotes))) << k;
  }
#else
  for (std::size_t k = 0; k < kBlock; ++k) {
    const auto c = static_cast<unsigned char>(at[k]);
    masks.specials |= static_cast<std::uint64_t>(kSpecial[c]) << k;
    masks.quotes |= static_cast<std::uint64_t>(c == '"') << k;
  }
#endif
  return masks;
}

}  // namespace

// The reader over one text. The cell being read is a slice of the text while
// what it takes stays contiguous there; the first skipped quote or rewritten
// break turns it into a copy of its own.
class CsvScanner {
 public:
  explicit CsvScanner(std::string_view text) : text_(text) {
    if (text.size() >= CsvCells::kRewritten) throw std::length_error("CSV text of 2 GiB or more");
    out_.text_ = text;
    // Room for a cell every four bytes, and a record every 32: the game's
    // files hold fewer, so the views are written once and never moved.
    // Pages of the room left unused are never touched.
    out_.cells_.reserve(text.size() / 4 + 1);
    out_.ends_.reserve(text.size() / 32 + 1);
  }

  CsvCells Scan() {
    const std::size_t n = text_.size();
    const char* const base = text_.data();
    std::size_t i = 0;
    while (i < n) {
      if (state_ == ParserState::LineStartState || state_ == ParserState::ValueStartState) {
        i = PlainCells(i);
        if (i == n) break;
      }
      const char c = text_[i];
      if (c == '\r' || c == '\n') {
        const bool crlf = c == '\r' && i + 1 < n && text_[i + 1] == '\n';
        EndOfLine(i, crlf);
        i += crlf ? 2 : 1;
      } else if (c == '"') {
        Quote(i);
        ++i;
      } else if (c == ',') {
        Comma(i);
        ++i;
      } else {
        // A run of plain characters moves the state once and then only grows the cell.
        const auto end = static_cast<std::size_t>(FindSpecial(base + i + 1, base + n) - base);
        state_ = (state_ == ParserState::QuotedValueState || state_ == ParserState::QuoteState)
                     ? ParserState::QuotedValueState
                     : ParserState::ValueState;
        Append(i, end - i);
        i = end;
      }
    }
    // The last line ends at the end of the text when no break closed it.
    if (n > 0 && text_[n - 1] != '\r' && text_[n - 1] != '\n') EndOfLine(n, false);
    // End of text: only a quoted cell still open leaves anything behind here.
    if (ValueLength() > 0) AddValue();
    if (out_.cells_.size() > LineStart()) AddLine();
    return std::move(out_);
  }

 private:
  // From a cell start outside quotes: every cell of plain characters closed
  // by a comma or a line break, as the states would take them, 64 bytes at a
  // time. Gives where the states must go on: the start of the first cell
  // holding a quote, or of a last cell no break closes.
  std::size_t PlainCells(std::size_t cell) {
    const char* const base = text_.data();
    const std::size_t n = text_.size();
    for (std::size_t block = cell - (cell % kBlock); block < n; block += kBlock) {
      Masks masks = BlockMasks(base + block, std::min(kBlock, n - block));
      const std::size_t skip = cell - std::min(cell, block);  // a CR LF may end past the block
      if (skip >= kBlock) continue;
      const std::uint64_t live = ~std::uint64_t{0} << skip;
      masks.quotes &= live;
      std::uint64_t hits = masks.specials & live;
      if (masks.quotes != 0) hits &= (masks.quotes & (0 - masks.quotes)) - 1;  // those before the first quote
      while (hits != 0) {
        const std::size_t at = block + static_cast<std::size_t>(std::countr_zero(hits));
        hits &= hits - 1;
        if (at < cell) continue;  // the LF of a CR LF
        const char c = base[at];
        if (c == ',') {
          Slice(cell, at - cell);
          state_ = ParserState::ValueStartState;
          cell = at + 1;
          continue;
        }
        if (at > cell || state_ == ParserState::ValueStartState) Slice(cell, at - cell);
        AddLine();
        state_ = ParserState::LineStartState;
        cell = at + ((c == '\r' && at + 1 < n && base[at + 1] == '\n') ? 2 : 1);
      }
      if (masks.quotes != 0) return cell;
    }
    return std::min(cell, n);
  }

  std::size_t LineStart() const { return out_.ends_.empty() ? 0 : out_.ends_.back(); }
  std::size_t ValueLength() const { return owned_ ? copy_.size() : length_; }

  void Append(std::size_t at, std::size_t length) {
    if (!owned_) {
      if (length_ == 0) begin_ = at;
      if (begin_ + length_ == at) {
        length_ += length;
        return;
      }
      copy_.assign(text_.substr(begin_, length_));
      owned_ = true;
    }
    copy_.append(text_.substr(at, length));
  }
  void AppendBreak() {
    if (!owned_) {
      copy_.assign(text_.substr(begin_, length_));
      owned_ = true;
    }
    copy_.append("\r\n");
  }
  void Slice(std::size_t at, std::size_t length) {
    out_.cells_.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(length)});
  }
  void AddValue() {
    if (owned_) {
      const std::size_t at = out_.rewritten_.size();
      out_.rewritten_ += copy_;
      out_.cells_.push_back({static_cast<std::uint32_t>(at), static_cast<std::uint32_t>(copy_.size()) | CsvCells::kRewritten});
      copy_.clear();
      owned_ = false;
    } else {
      Slice(begin_, length_);
    }
    length_ = 0;
  }
  void AddLine() { out_.ends_.push_back(static_cast<std::uint32_t>(out_.cells_.size())); }

  void Comma(std::size_t at) {
    if (state_ == ParserState::QuotedValueState) {
      Append(at, 1);
      return;
    }
    AddValue();
    state_ = ParserState::ValueStartState;
  }

  void Quote(std::size_t at) {
    switch (state_) {
      case ParserState::LineStartState:
      case ParserState::ValueStartState:
        state_ = ParserState::QuotedValueState;
        break;
      case ParserState::ValueState:
        Append(at, 1);
        break;
      case ParserState::QuotedValueState:
        state_ = ParserState::QuoteState;
        break;
      case ParserState::QuoteState:
        Append(at, 1);
        state_ = ParserState::QuotedValueState;
        break;
    }
  }

  void EndOfLine(std::size_t at, bool crlf) {
    switch (state_) {
      case ParserState::LineStartState:
        AddLine();
        break;
      case ParserState::ValueStartState:
      case ParserState::ValueState:
      case ParserState::QuoteState:
        AddValue();
        AddLine();
        state_ = ParserState::LineStartState;
        break;
      case ParserState::QuotedValueState:
        if (crlf) {
          Append(at, 2);
        } else {
          AppendBreak();
        }
        break;
    }
  }

  std::string_view text_;
  ParserState state_ = ParserState::LineStartState;
  std::size_t begin_ = 0;
  std::size_t length_ = 0;
  bool owned_ = false;
  std::string copy_;
  CsvCells out_;
};

CsvCells CsvParser2::Scan(std::string_view text) { return CsvScanner(text).Scan(); }

CsvRecords CsvParser2::Parse(std::string_view text) {
  const CsvCells cells = Scan(text);
  CsvRecords records(cells.Records());
  for (std::size_t r = 0; r < records.size(); ++r) {
    const auto record = cells.Record(r);
    records[r].reserve(record.size());
    for (std::size_t c = 0; c < record.size(); ++c) records[r].emplace_back(record[c]);
  }
  return records;
}

}  // namespace game
