#pragma once
// Replies keep the order in which values were written (row columns, log fields),
// so every backend JSON value is an insertion-ordered one.
#include <nlohmann/json.hpp>

namespace backend {

using Json = nlohmann::ordered_json;

}  // namespace backend
