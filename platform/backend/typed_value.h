#pragma once
// Row values travel wrapped by type: {"S": text}, {"N": number as text},
// {"BOOL": true/false}, {"L": [wrapped...]}, {"M": {name: wrapped...}}.
// These helpers build and read that form; a reader answers none when the
// value is missing or of another type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/json.h"

namespace backend {

inline constexpr const char* kText = "S";
inline constexpr const char* kNumber = "N";
inline constexpr const char* kBool = "BOOL";
inline constexpr const char* kList = "L";
inline constexpr const char* kMap = "M";

Json WrapText(std::string_view text);
Json WrapNumber(std::int64_t number);
Json WrapNumber(double number);
Json WrapBool(bool value);
Json WrapList(Json wrapped_elements);  // an array of wrapped values
Json WrapMap(Json wrapped_members);    // an object of wrapped values

// The text of a number as the service writes it: integers plainly, other
// numbers in the shortest form that reads back to the same value.
std::string NumberText(double number);

// True when the value is one well-formed wrapped value (recursively).
bool IsWrapped(const Json& value);

// One column of a row (or member of a map); null when absent.
const Json* Field(const Json& row, std::string_view name);

std::optional<std::string> ReadText(const Json* wrapped);        // "S"
std::optional<std::string> ReadNumberText(const Json* wrapped);  // "N", as written
std::optional<std::int64_t> ReadInt(const Json* wrapped);        // "N" holding a whole number
std::optional<double> ReadDouble(const Json* wrapped);           // "N"
std::optional<bool> ReadBool(const Json* wrapped);               // "BOOL"
const Json* ReadList(const Json* wrapped);                       // the "L" array
const Json* ReadMap(const Json* wrapped);                        // the "M" object

// Convenience: the same readers on a row's column.
inline std::optional<std::string> ReadText(const Json& row, std::string_view name) {
  return ReadText(Field(row, name));
}
inline std::optional<std::int64_t> ReadInt(const Json& row, std::string_view name) {
  return ReadInt(Field(row, name));
}
inline std::optional<double> ReadDouble(const Json& row, std::string_view name) {
  return ReadDouble(Field(row, name));
}
inline std::optional<bool> ReadBool(const Json& row, std::string_view name) {
  return ReadBool(Field(row, name));
}
inline const Json* ReadList(const Json& row, std::string_view name) {
  return ReadList(Field(row, name));
}
inline const Json* ReadMap(const Json& row, std::string_view name) {
  return ReadMap(Field(row, name));
}

// Strict parses of number text (the whole text must be the number).
std::optional<std::int64_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Drops the type wrappers: "S" and "N" become strings, "BOOL" a boolean,
// "L" an array and "M" an object. For operator listings.
Json Unwrap(const Json& wrapped);

}  // namespace backend
