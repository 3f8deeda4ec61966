// The reader as it was before cells became views: one string per cell, built
// a character or a plain run at a time. Kept as the reference the view
// reader is compared against on random texts.
#include "tests/data/reference_csv_parser.h"

#include <cstddef>

namespace game::reference {
namespace {

// The five states of the reader. ValueStartState is a LineStartState that
// only differs at the end of a line (the empty last cell of "a,").
enum class ParserState { LineStartState, ValueStartState, ValueState, QuotedValueState, QuoteState };

class ParserContext {
 public:
  void AddChar(char c) { currentValue_.push_back(c); }
  void AddText(std::string_view text) { currentValue_.append(text); }
  void AddValue() {
    currentLine_.push_back(std::move(currentValue_));
    currentValue_.clear();
  }
  void AddLine() {
    const std::size_t cells = currentLine_.size();
    lines_.push_back(std::move(currentLine_));
    currentLine_.clear();
    // Records of one file are alike: make room for as many cells as the last.
    currentLine_.reserve(cells);
  }
  // End of text: only a quoted cell still open leaves anything behind here.
  CsvRecords GetAllLines() {
    if (!currentValue_.empty()) AddValue();
    if (!currentLine_.empty()) AddLine();
    return std::move(lines_);
  }

 private:
  std::string currentValue_;
  CsvRecord currentLine_;
  CsvRecords lines_;
};

class CsvParser {
 public:
  CsvRecords Parse(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
      const char c = text[i];
      if (c == '\r' || c == '\n') {
        EndOfLine();
        i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
        continue;
      }
      if (c == '"') {
        Quote();
      } else if (c == ',') {
        Comma();
      } else if (state_ == ParserState::ValueState || state_ == ParserState::QuotedValueState) {
        // A run of plain characters changes nothing but the cell: take it whole.
        std::size_t end = i + 1;
        while (end < n && !IsSpecial(text[end])) ++end;
        context_.AddText(text.substr(i, end - i));
        i = end;
        continue;
      } else {
        AnyChar(c);
      }
      ++i;
    }
    // The last line ends at the end of the text when no break closed it.
    if (n > 0 && text[n - 1] != '\r' && text[n - 1] != '\n') EndOfLine();
    return context_.GetAllLines();
  }

 private:
  static bool IsSpecial(char c) { return c == '"' || c == ',' || c == '\r' || c == '\n'; }

  void AnyChar(char c) {
    context_.AddChar(c);
    state_ = (state_ == ParserState::QuotedValueState || state_ == ParserState::QuoteState)
                 ? ParserState::QuotedValueState
                 : ParserState::ValueState;
  }

  void Comma() {
    if (state_ == ParserState::QuotedValueState) {
      context_.AddChar(',');
      return;
    }
    context_.AddValue();
    state_ = ParserState::ValueStartState;
  }

  void Quote() {
    switch (state_) {
      case ParserState::LineStartState:
      case ParserState::ValueStartState:
        state_ = ParserState::QuotedValueState;
        break;
      case ParserState::ValueState:
        context_.AddChar('"');
        break;
      case ParserState::QuotedValueState:
        state_ = ParserState::QuoteState;
        break;
      case ParserState::QuoteState:
        context_.AddChar('"');
        state_ = ParserState::QuotedValueState;
        break;
    }
  }

  void EndOfLine() {
    switch (state_) {
      case ParserState::LineStartState:
        context_.AddLine();
        break;
      case ParserState::ValueStartState:
      case ParserState::ValueState:
      case ParserState::QuoteState:
        context_.AddValue();
        context_.AddLine();
        state_ = ParserState::LineStartState;
        break;
      case ParserState::QuotedValueState:
        context_.AddText("\r\n");
        break;
    }
  }

  ParserState state_ = ParserState::LineStartState;
  ParserContext context_;
};

}  // namespace

CsvRecords ReferenceCsvParse(std::string_view text) { return CsvParser().Parse(text); }

}  // namespace game::reference
