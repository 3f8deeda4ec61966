#include "platform/engine/prefs_file_storage.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

using nlohmann::json;

// JSON has no NaN or infinity; those floats are kept as words.
json FloatToJson(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& value) {
  if (value.is_number()) return static_cast<float>(value.get<double>());
  if (!value.is_string()) return std::nullopt;
  const auto& word = value.get_ref<const std::string&>();
  if (word == "nan") return NAN;
  if (word == "inf") return INFINITY;
  if (word == "-inf") return -INFINITY;
  return std::nullopt;
}

}  // namespace

FilePrefsStorage::FilePrefsStorage(std::filesystem::path path, AtomicWriteOptions options)
    : path_(std::move(path)), options_(std::move(options)) {}

std::string FilePrefsStorage::Encode(const PrefsMap& entries) {
  json ints = json::object();
  json floats = json::object();
  json texts = json::object();
  for (const auto& [key, value] : entries) {
    if (const int* i = std::get_if<int>(&value)) {
      ints[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      floats[key] = FloatToJson(*f);
    } else {
      texts[key] = std::get<std::string>(value);
    }
  }
  json doc = {{"version", 1}, {"int", ints}, {"float", floats}, {"text", texts}};
  // Game texts are UTF-8; a stray invalid byte must not make the whole flush fail.
  return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<PrefsMap> FilePrefsStorage::Decode(std::string_view text) {
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  PrefsMap entries;
  auto section = [&](const char* name) -> const json* {
    auto it = doc.find(name);
    return it != doc.end() && it->is_object() ? &*it : nullptr;
  };
  const json* ints = section("int");
  const json* floats = section("float");
  const json* texts = section("text");
  if (ints == nullptr || floats == nullptr || texts == nullptr) return std::nullopt;
  for (const auto& [key, value] : ints->items()) {
    if (!value.is_number_integer()) return std::nullopt;
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > kMax
                                   : value.get<std::int64_t>() < std::numeric_limits<int>::min()) {
      return std::nullopt;
    }
    entries.insert_or_assign(key, value.get<int>());
  }
  for (const auto& [key, value] : floats->items()) {
    const auto f = FloatFromJson(value);
    if (!f) return std::nullopt;
    entries.insert_or_assign(key, *f);
  }
  for (const auto& [key, value] : texts->items()) {
    if (!value.is_string()) return std::nullopt;
    entries.insert_or_assign(key, value.get<std::string>());
  }
  return entries;
}

std::filesystem::path FilePrefsStorage::PreviousPath() const {
  std::filesystem::path previous = path_;
  previous += ".prev";
  return previous;
}

namespace {

// Moves a damaged file to the first free ".unreadable" name. A hard link
// cannot replace an existing file, so a file set aside earlier stays whole.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
  for (int n = 0; n < 1000; ++n) {
    std::filesystem::path aside = path;
    aside += n == 0 ? std::string(".unreadable") : ".unreadable." + std::to_string(n);
    if (::link(path.c_str(), aside.c_str()) == 0) {
      std::filesystem::remove(path);
      return aside;
    }
    if (errno == EEXIST) continue;
    // A folder without hard links: a rename, onto a name still free.
    if (std::error_code ec; !std::filesystem::exists(aside, ec) && ::rename(path.c_str(), aside.c_str()) == 0) {
      return aside;
    }
    break;
  }
  return {};
}

}  // namespace

PrefsMap FilePrefsStorage::Load() {
  set_aside_.clear();
  main_good_ = false;
  outcome_ = PrefsLoadOutcome::kRead;
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  if (const auto text = ReadWholeFile(path_)) {
    if (auto entries = Decode(*text)) {
      main_good_ = true;
      return std::move(*entries);
    }
  }
  if (exists) {
    set_aside_ = MoveAside(path_);
    outcome_ = PrefsLoadOutcome::kLost;
  }
  // No store, or a damaged one: the previous generation when there is a good one.
  const auto previous = ReadWholeFile(PreviousPath());
  if (!previous) return {};
  if (auto entries = Decode(*previous)) {
    outcome_ = PrefsLoadOutcome::kPrevious;
    return std::move(*entries);
  }
  outcome_ = PrefsLoadOutcome::kLost;
  return {};
}

bool FilePrefsStorage::Store(const PrefsMap& entries) {
  AtomicWriteOptions options = options_;
  if (main_good_) options.keep_previous = PreviousPath();
  const bool ok = WriteFileAtomically(path_, Encode(entries), options);
  if (ok) main_good_ = true;
  return ok;
}

}  // namespace engine
