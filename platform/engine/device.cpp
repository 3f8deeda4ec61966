/*
 * Supplies the install id and filters the web addresses to open. OpenInstall reads the stored id
 * and checks its form, and makes and stores a new one only when that fails. The constructors take
 * an id as given, so a test id need not have the stored form. OpenURL records an accepted address
 * before the opener gets it.
 */
#include "platform/engine/device.h"

#include <algorithm>
#include <array>
#include <sodium.h>
#include <stdexcept>
#include <system_error>

#include "core/text.h"
#include "platform/engine/atomic_file.h"

namespace engine {
namespace {

constexpr std::size_t kIdBytes = 16;

bool IsInstallId(std::string_view text) {
  // Sixteen bytes make 32 hex digits; only lowercase passes, which is what sodium_bin2hex writes.
  return text.size() == kIdBytes * 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewInstallId() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
  std::array<unsigned char, kIdBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // One char more than the digits, for the terminating zero sodium_bin2hex adds; the returned
  // string leaves it out.
  std::array<char, kIdBytes * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  return std::string(hex.data(), kIdBytes * 2);
}

}  // namespace

Device::Device() : Device(std::string(kTestId), std::string(kDefaultVersion)) {}

Device::Device(std::string unique_id, std::string version)
    : unique_id_(std::move(unique_id)), version_(std::move(version)) {}

std::shared_ptr<Device> Device::OpenInstall(const std::filesystem::path& data_dir, std::string version) {
  const std::filesystem::path file = data_dir / "device_id";
  if (auto text = ReadWholeFile(file)) {
    std::string_view id = *text;
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.remove_suffix(1);
    if (IsInstallId(id)) return std::make_shared<Device>(std::string(id), std::move(version));
  }
  // First start, or a damaged file: no earlier id can be recovered, so make one.
  std::error_code ec;
  // The error is not checked here: without the folder the write below fails and throws.
  std::filesystem::create_directories(data_dir, ec);
  std::string id = NewInstallId();
  if (!WriteFileAtomically(file, id + "\n", {.mode = 0600, .fault = {}, .keep_previous = {}})) {
    throw std::runtime_error("cannot store the install id in " + data_dir.string());
  }
  return std::make_shared<Device>(std::move(id), std::move(version));
}

}  // namespace engine

namespace engine {

bool Device::IsWebAddress(std::string_view url) { return core::IsWebAddress(url); }

bool Device::OpenURL(std::string_view url) {
  if (!IsWebAddress(url)) return false;
  opened_urls_.emplace_back(url);
  if (opener_) opener_(opened_urls_.back());
  return true;
}

}  // namespace engine
