#pragma once
// Reading a guild answer: the guild object of an own-guild or guild read, its
// keys as numbers or texts, and backend calls made so that a thrown error
// reads as a failed answer (status empty: a transient failure).
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"
#include "platform/backend/reply.h"

namespace game {

// The guild object of a read's body ("guild"); an empty object when none.
const backend::Json& GuildObjectOf(const backend::Json& body);
// A key of the guild object: a whole number (also from its text), or a text.
std::optional<std::int64_t> GuildInt(const backend::Json& guild, std::string_view key);
std::string GuildText(const backend::Json& guild, std::string_view key);
// The numbers of a list key ("GuildSkill"); 0 for an element that is none.
std::vector<std::int64_t> GuildIntList(const backend::Json& guild, std::string_view key);
// "totalGoods<counter>Amount" of a "goods" object, 0 when absent.
std::int64_t GoodsAmount(const backend::Json& goods, int counter);

template <class F>
backend::Reply GuildCall(F&& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    return backend::Reply::Fail("", backend::errors::kClient, e.what());
  }
}

}  // namespace game
