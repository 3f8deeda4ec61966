#include "data/csv_parser.h"

#include <array>
#include <cstddef>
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
        // A cell of plain characters closed by a comma or a line break: the
        // states would take it whole and end it, so take it as one view.
        const char* const stop = FindSpecial(base + i, base + n);
        if (stop != base + n && *stop != '"') {
          const auto at = static_cast<std::size_t>(stop - base);
          if (*stop == ',') {
            Slice(i, at - i);
            state_ = ParserState::ValueStartState;
            i = at + 1;
            continue;
          }
          if (at > i || state_ == ParserState::ValueStartState) Slice(i, at - i);
          AddLine();
          state_ = ParserState::LineStartState;
          i = at + ((*stop == '\r' && at + 1 < n && text_[at + 1] == '\n') ? 2 : 1);
          continue;
        }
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
