#include "platform/engine/prefs_file_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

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

// The sections of a table: every entry of `entries`, or only the keys of
// `only` (those it no longer holds listed under "del").
json Sections(const PrefsMap& entries, const PrefsKeys* only) {
  json ints = json::object();
  json floats = json::object();
  json texts = json::object();
  json deleted = json::array();
  auto add = [&](const std::string& key, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
      ints[key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      floats[key] = FloatToJson(*f);
    } else {
      texts[key] = std::get<std::string>(value);
    }
  };
  if (only == nullptr) {
    for (const auto& [key, value] : entries) add(key, value);
  } else {
    for (const std::string& key : *only) {
      if (const auto it = entries.find(key); it != entries.end()) {
        add(key, it->second);
      } else {
        deleted.push_back(key);
      }
    }
  }
  json doc = {{"int", ints}, {"float", floats}, {"text", texts}};
  if (only != nullptr) doc["del"] = std::move(deleted);
  return doc;
}

// Game texts are UTF-8; a stray invalid byte must not make the whole flush fail.
std::string Dump(const json& doc, int indent) { return doc.dump(indent, ' ', false, json::error_handler_t::replace); }

// The entries of a document's sections into `into`; false when one is missing or malformed.
bool ReadSections(const json& doc, PrefsMap& into) {
  auto section = [&](const char* name) -> const json* {
    auto it = doc.find(name);
    return it != doc.end() && it->is_object() ? &*it : nullptr;
  };
  const json* ints = section("int");
  const json* floats = section("float");
  const json* texts = section("text");
  if (ints == nullptr || floats == nullptr || texts == nullptr) return false;
  for (const auto& [key, value] : ints->items()) {
    if (!value.is_number_integer()) return false;
    constexpr auto kMax = std::numeric_limits<int>::max();
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > kMax
                                   : value.get<std::int64_t>() < std::numeric_limits<int>::min()) {
      return false;
    }
    into.insert_or_assign(key, value.get<int>());
  }
  for (const auto& [key, value] : floats->items()) {
    const auto f = FloatFromJson(value);
    if (!f) return false;
    into.insert_or_assign(key, *f);
  }
  for (const auto& [key, value] : texts->items()) {
    if (!value.is_string()) return false;
    into.insert_or_assign(key, value.get<std::string>());
  }
  return true;
}

std::uint64_t GenerationOf(const json& doc, const char* field = "generation") {
  const auto it = doc.find(field);
  return it != doc.end() && it->is_number_unsigned() ? it->get<std::uint64_t>() : 0;
}

// A file's table and generation; none when the text is not a prefs file.
struct DecodedFile {
  PrefsMap entries;
  std::uint64_t generation = 0;
};
std::optional<DecodedFile> DecodeFile(std::string_view text) {
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  DecodedFile file;
  if (!ReadSections(doc, file.entries)) return std::nullopt;
  file.generation = GenerationOf(doc);
  return file;
}

// ---- The log: one line a write, "<checksum> <json>\n" -------------------------------

constexpr std::size_t kSumDigits = 16;

// FNV-1a: enough to tell a torn or overwritten line from a whole one.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string LogLine(const json& doc) {
  const std::string payload = Dump(doc, -1);  // no raw line break: texts' breaks are escaped
  std::string line = fmt::format("{:016x} ", Checksum(payload));
  line += payload;
  line += '\n';
  return line;
}

// The document of the whole line at `at`, and where the next one starts; none when torn or damaged.
std::optional<json> ReadLogLine(std::string_view log, std::size_t& at) {
  const std::size_t end = log.find('\n', at);
  if (end == std::string_view::npos || end - at <= kSumDigits + 1 || log[at + kSumDigits] != ' ') return std::nullopt;
  const std::string_view sum = log.substr(at, kSumDigits);
  const std::string_view payload = log.substr(at + kSumDigits + 1, end - at - kSumDigits - 1);
  std::uint64_t expected = 0;
  const auto [stop, ec] = std::from_chars(sum.data(), sum.data() + sum.size(), expected, 16);
  if (ec != std::errc() || stop != sum.data() + sum.size() || Checksum(payload) != expected) return std::nullopt;
  json doc = json::parse(payload, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  at = end + 1;
  return doc;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t at) {
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
    at += n;
  }
  return true;
}


}  // namespace

FilePrefsStorage::FilePrefsStorage(std::filesystem::path path, AtomicWriteOptions options)
    : path_(std::move(path)), options_(std::move(options)) {}

FilePrefsStorage::~FilePrefsStorage() { CloseLog(); }

void FilePrefsStorage::CloseLog() {
  if (log_fd_ >= 0) ::close(log_fd_);
  log_fd_ = -1;
}

std::string FilePrefsStorage::Encode(const PrefsMap& entries, std::uint64_t generation) {
  json doc = Sections(entries, nullptr);
  doc["version"] = 1;
  if (generation != 0) doc["generation"] = generation;
  return Dump(doc, 1) + "\n";
}

std::optional<PrefsMap> FilePrefsStorage::Decode(std::string_view text) {
  auto file = DecodeFile(text);
  if (!file) return std::nullopt;
  return std::move(file->entries);
}

std::filesystem::path FilePrefsStorage::LogPath() const {
  std::filesystem::path log = path_;
  log += ".log";
  return log;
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
  generation_ = 0;
  next_generation_ = 1;
  log_size_ = 0;
  CloseLog();
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  if (const auto text = ReadWholeFile(path_)) {
    if (auto file = DecodeFile(*text)) {
      main_good_ = true;
      generation_ = file->generation;
      next_generation_ = generation_ + 1;
      ReadLog(file->entries, true);
      return std::move(file->entries);
    }
  }
  if (exists) {
    set_aside_ = MoveAside(path_);
    outcome_ = PrefsLoadOutcome::kLost;
  }
  // No store, or a damaged one: the previous generation when there is a good
  // one. The log followed the damaged file, so it is not read over it.
  PrefsMap entries;
  ReadLog(entries, false);
  const auto previous = ReadWholeFile(PreviousPath());
  if (!previous) return {};
  if (auto file = DecodeFile(*previous)) {
    outcome_ = PrefsLoadOutcome::kPrevious;
    next_generation_ = std::max(next_generation_, file->generation + 1);
    return std::move(file->entries);
  }
  outcome_ = PrefsLoadOutcome::kLost;
  return {};
}

void FilePrefsStorage::ReadLog(PrefsMap& entries, bool applies) {
  const auto text = ReadWholeFile(LogPath());
  if (!text) return;
  std::size_t at = 0;
  const auto header = ReadLogLine(*text, at);
  if (!header || header->find("log") == header->end()) return;
  const std::uint64_t generation = GenerationOf(*header);
  next_generation_ = std::max(next_generation_, generation + 1);
  // A log left from before the file's last whole write: the file already holds more.
  if (!applies || generation != generation_) return;
  log_size_ = at;
  while (at < text->size()) {
    const auto record = ReadLogLine(*text, at);
    if (!record) break;
    PrefsMap set;
    const auto deleted = record->find("del");
    if (GenerationOf(*record, "g") != generation || !ReadSections(*record, set) || deleted == record->end() ||
        !deleted->is_array()) {
      break;
    }
    for (auto& [key, value] : set) entries.insert_or_assign(key, std::move(value));
    for (const json& key : *deleted) {
      if (key.is_string()) entries.erase(key.get_ref<const std::string&>());
    }
    log_size_ = at;
  }
}

bool FilePrefsStorage::Store(const PrefsMap& entries) {
  AtomicWriteOptions options = options_;
  if (main_good_) options.keep_previous = PreviousPath();
  const std::uint64_t generation = next_generation_;
  const bool ok = WriteFileAtomically(path_, Encode(entries, generation), options);
  if (!ok) return false;
  main_good_ = true;
  generation_ = generation;
  next_generation_ = generation + 1;
  // The log now names an older generation and is never read again: the next
  // append writes a new header over its start.
  log_size_ = 0;
  return true;
}

bool FilePrefsStorage::StoreChanges(const PrefsMap& entries, const PrefsKeys& changed) {
  if (!main_good_) return Store(entries);
  std::string bytes;
  if (log_size_ == 0) bytes = LogLine({{"log", 1}, {"generation", generation_}});
  json record = Sections(entries, &changed);
  record["g"] = generation_;
  bytes += LogLine(record);
  if (log_size_ + bytes.size() > kLogBound) return Store(entries);
  return Append(bytes);
}

bool FilePrefsStorage::Append(std::string_view bytes) {
  if (log_fd_ < 0 && !OpenLog()) return false;
  const bool ok = WriteAllAt(log_fd_, bytes, static_cast<off_t>(log_size_)) && Stage(AtomicWriteStage::kLogWritten) &&
                  ::fdatasync(log_fd_) == 0 && Stage(AtomicWriteStage::kLogSynced);
  if (!ok) return false;  // the next append writes over the same place
  log_size_ += bytes.size();
  return true;
}

bool FilePrefsStorage::OpenLog() {
  std::error_code ec;
  const bool created = !std::filesystem::exists(LogPath(), ec);
  log_fd_ = ::open(LogPath().c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, options_.mode);
  if (log_fd_ < 0) return false;
  // Laid out once at its full size: a sync of a line written over bytes the
  // file already has needs no change of its size (several times cheaper).
  // Lines are written over older ones; what a reader meets past the last
  // line of this generation is zeros, part of a line or a line of another
  // generation, and each ends the log.
  struct stat st {};
  if (::fstat(log_fd_, &st) != 0) {
    CloseLog();
    return false;
  }
  const auto size = static_cast<std::size_t>(st.st_size);
  if (size < kLogBound) {
    const std::string zeros(kLogBound - size, '\0');
    if (!WriteAllAt(log_fd_, zeros, static_cast<off_t>(size)) || ::fsync(log_fd_) != 0 ||
        (created && !SyncFolderOf(LogPath()))) {
      CloseLog();
      return false;
    }
  }
  return true;
}

}  // namespace engine
