#pragma once
// The shipped tables with some files replaced by a test's own rows.
#include <map>
#include <memory>
#include <string>

#include "data/table_set.h"
#include "platform/engine/resources.h"

namespace game::testing {

inline std::shared_ptr<const TableSet> ShippedWith(std::map<std::string, std::string, std::less<>> files) {
  const engine::Resources shipped;
  return TableSet::Load([&](std::string_view path) -> std::optional<std::string> {
    if (auto it = files.find(path); it != files.end()) return it->second;
    return shipped.LoadText(path);
  });
}

}  // namespace game::testing
