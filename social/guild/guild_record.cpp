/*
 * Turns loosely typed guild answers into plain values. GuildObjectOf picks the guild object out of
 * a body and the other readers take keys from it, giving an empty value, none or 0 instead of
 * failing when a key is absent.
 */
#include "social/guild/guild_record.h"

#include <fmt/format.h>

#include "platform/backend/typed_value.h"

namespace game {

// The result points into body or to a shared empty object, so body must outlive it.
const backend::Json& GuildObjectOf(const backend::Json& body) {
  static const backend::Json kEmpty = backend::Json::object();
  if (!body.is_object()) return kEmpty;
  auto guild = body.find("guild");
  return guild != body.end() && guild->is_object() ? *guild : kEmpty;
}

std::optional<std::int64_t> GuildInt(const backend::Json& guild, std::string_view key) {
  const backend::Json* value = backend::Field(guild, key);
  if (value == nullptr) return std::nullopt;
  if (auto number = backend::ReadInt(value)) return number;
  if (auto text = backend::ReadText(value)) return backend::ParseInt(*text);
  // A fraction is cut toward zero: 12.7 gives 12.
  if (auto real = backend::ReadDouble(value)) return static_cast<std::int64_t>(*real);
  return std::nullopt;
}

std::string GuildText(const backend::Json& guild, std::string_view key) {
  const backend::Json* value = backend::Field(guild, key);
  if (value == nullptr) return {};
  if (auto text = backend::ReadText(value)) return *text;
  return backend::ReadNumberText(value).value_or("");
}

std::vector<std::int64_t> GuildIntList(const backend::Json& guild, std::string_view key) {
  std::vector<std::int64_t> out;
  const backend::Json* list = backend::ReadList(guild, key);
  if (list == nullptr) return out;
  // The 0 keeps positions intact, as callers use the index as the slot.
  for (const backend::Json& element : *list) out.push_back(backend::ReadInt(&element).value_or(0));
  return out;
}

std::int64_t GoodsAmount(const backend::Json& goods, int counter) {
  if (!goods.is_object()) return 0;
  return GuildInt(goods, fmt::format("totalGoods{}Amount", counter)).value_or(0);
}

}  // namespace game
