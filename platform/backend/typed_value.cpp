/*
 * Builds, checks and reads JSON values tagged by type, each an object with one key that names the
 * type. The readers go through Member, which insists on exactly one key, and then check the inner
 * JSON type, so a malformed value reads as none. Numbers travel as text: NumberText writes a
 * double, ParseInt and ParseDouble read text back, and IsWrapped applies the same parse. Unwrap
 * tries the readers in turn and recurses through lists, maps and rows.
 */
#include "platform/backend/typed_value.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

namespace backend {
namespace {

// A row with two columns fails the size test, so it cannot pass for a wrapped value. The pointer
// returned aims into the caller's JSON and lives no longer than that does.
const Json* Member(const Json* wrapped, const char* type) {
  if (wrapped == nullptr || !wrapped->is_object() || wrapped->size() != 1) return nullptr;
  auto it = wrapped->find(type);
  return it == wrapped->end() ? nullptr : &*it;
}

}  // namespace

Json WrapText(std::string_view text) {
  return Json{{kText, std::string(text)}};
}

Json WrapNumber(std::int64_t number) {
  return Json{{kNumber, std::to_string(number)}};
}

Json WrapNumber(double number) {
  return Json{{kNumber, NumberText(number)}};
}

Json WrapBool(bool value) {
  return Json{{kBool, value}};
}

// Input that is not an array becomes an empty list, so the inner type is right either way. The
// elements are taken as they come; IsWrapped is what checks them.
Json WrapList(Json wrapped_elements) {
  Json out = Json::object();
  out[kList] = wrapped_elements.is_array() ? std::move(wrapped_elements) : Json::array();
  return out;
}

Json WrapMap(Json wrapped_members) {
  Json out = Json::object();
  out[kMap] = wrapped_members.is_object() ? std::move(wrapped_members) : Json::object();
  return out;
}

std::string NumberText(double number) {
  // The bound keeps the cast in range and stays under 2^53, below which a double holds each whole
  // number exactly. 3.0 gives "3", while 2.5 and 1e16 go on to fmt.
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15) {
    return std::to_string(static_cast<std::int64_t>(number));
  }
  return fmt::format("{}", number);
}

bool IsWrapped(const Json& value) {
  if (!value.is_object() || value.size() != 1) return false;
  const auto first = value.begin();
  const std::string& type = first.key();
  const Json& inner = first.value();
  if (type == kText) return inner.is_string();
  // The text must parse as a finite number: {"N": "12x"} is refused here, although ReadNumberText
  // would still hand out "12x".
  if (type == kNumber)
    return inner.is_string() && ParseDouble(inner.get_ref<const std::string&>()).has_value();
  if (type == kBool) return inner.is_boolean();
  if (type == kList) {
    if (!inner.is_array()) return false;
    for (const auto& element : inner) {
      if (!IsWrapped(element)) return false;
    }
    return true;
  }
  if (type == kMap) {
    if (!inner.is_object()) return false;
    for (const auto& member : inner) {
      if (!IsWrapped(member)) return false;
    }
    return true;
  }
  return false;
}

// A null result can go straight into a reader, since Member accepts a null pointer; a missing
// column then reads as none.
const Json* Field(const Json& row, std::string_view name) {
  if (!row.is_object()) return nullptr;
  auto it = row.find(name);
  return it == row.end() ? nullptr : &*it;
}

std::optional<std::string> ReadText(const Json* wrapped) {
  const Json* inner = Member(wrapped, kText);
  if (inner == nullptr || !inner->is_string()) return std::nullopt;
  return inner->get<std::string>();
}

std::optional<std::string> ReadNumberText(const Json* wrapped) {
  const Json* inner = Member(wrapped, kNumber);
  if (inner == nullptr || !inner->is_string()) return std::nullopt;
  return inner->get<std::string>();
}

std::optional<std::int64_t> ReadInt(const Json* wrapped) {
  auto text = ReadNumberText(wrapped);
  // "2.5" and "1e3" give none here, because ParseInt stops at the first character that is not a
  // digit, while ReadDouble takes both.
  return text ? ParseInt(*text) : std::nullopt;
}

std::optional<double> ReadDouble(const Json* wrapped) {
  auto text = ReadNumberText(wrapped);
  return text ? ParseDouble(*text) : std::nullopt;
}

std::optional<bool> ReadBool(const Json* wrapped) {
  const Json* inner = Member(wrapped, kBool);
  if (inner == nullptr || !inner->is_boolean()) return std::nullopt;
  return inner->get<bool>();
}

const Json* ReadList(const Json* wrapped) {
  const Json* inner = Member(wrapped, kList);
  return (inner != nullptr && inner->is_array()) ? inner : nullptr;
}

const Json* ReadMap(const Json* wrapped) {
  const Json* inner = Member(wrapped, kMap);
  return (inner != nullptr && inner->is_object()) ? inner : nullptr;
}

std::optional<std::int64_t> ParseInt(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "inf" and "nan", hence the finite test. Comparing ptr with end turns
  // away trailing characters, as in "1.5 ".
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The readers check the inner type too, so a row whose only column is named "S" and holds {"S":
// "x"} fails ReadText and reaches the row branch, giving {"S": "x"}. Numbers stay text, which
// keeps their digits as written.
Json Unwrap(const Json& wrapped) {
  if (auto text = ReadText(&wrapped)) return *text;
  if (auto number = ReadNumberText(&wrapped)) return *number;
  if (auto flag = ReadBool(&wrapped)) return *flag;
  if (const Json* list = ReadList(&wrapped)) {
    Json out = Json::array();
    for (const auto& element : *list) out.push_back(Unwrap(element));
    return out;
  }
  if (const Json* map = ReadMap(&wrapped)) {
    Json out = Json::object();
    for (const auto& [name, member] : map->items()) out[name] = Unwrap(member);
    return out;
  }
  if (wrapped.is_object()) {  // a whole row: unwrap each column
    Json out = Json::object();
    for (const auto& [name, member] : wrapped.items()) out[name] = Unwrap(member);
    return out;
  }
  // Bare scalars and bare arrays come back unchanged; elements of an untagged array are not
  // unwrapped.
  return wrapped;
}

}  // namespace backend
