/*
 * Holds secrets in a map and, when opened on a folder, mirrors them to one encrypted file.
 * OpenFile sets up the folder and key first, then Load decrypts the file into the map. Set and
 * Erase change a copy, have Persist seal and write all of it, and swap it in only on success, so
 * memory never runs ahead of the file.
 */
#include "platform/engine/credential_store.h"

#include <cstdint>
#include <sodium.h>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>

#include "platform/engine/atomic_file.h"
#include "platform/engine/data_dir.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "SEC1";
// The header states the size itself and so needs no libsodium include; the build stops if the two
// ever differ.
static_assert(CredentialStore::kKeyBytes == crypto_secretbox_KEYBYTES);

// A plain fill of memory about to be freed may be optimised away, which sodium_memzero prevents;
// clear alone would only reset the length.
void Wipe(std::string& text) {
  if (!text.empty()) sodium_memzero(text.data(), text.size());
  text.clear();
}

// Four bytes, lowest first: 300 is written as 2C 01 00 00.
void PutLength(std::string& out, std::size_t n) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((n >> shift) & 0xFFU));
}

// Reads one length-prefixed field and moves `in` past it. On false the prefix may already be
// consumed, so the caller has to stop there.
bool TakeField(std::string_view& in, std::string& field) {
  if (in.size() < 4) return false;
  std::uint32_t n = 0;
  // Where char is signed, a byte above 127 would sign-extend without the unsigned char cast and
  // spoil the higher bits.
  for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[i])) << (8 * i);
  in.remove_prefix(4);
  if (in.size() < n) return false;
  field.assign(in.substr(0, n));
  in.remove_prefix(n);
  return true;
}

void MakeOwnerOnly(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::replace, ec);
}

}  // namespace

CredentialStore::CredentialStore() = default;

CredentialStore::~CredentialStore() {
  for (auto& [key, secret] : secrets_) Wipe(secret);
  if (file_) sodium_memzero(file_->key.data(), file_->key.size());
}

std::shared_ptr<CredentialStore> CredentialStore::OpenFile(const std::filesystem::path& dir) {
  // A repeated sodium_init returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
  if (!EnsurePrivateDir(dir)) throw std::runtime_error("cannot make the credential folder " + dir.string());
  // The secrets' own folder: owner-only even when it was made loose.
  std::error_code ec;
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  auto store = std::make_shared<CredentialStore>();
  store->file_ = std::make_unique<FileBacking>();
  store->file_->dir = dir;
  auto& key = store->file_->key;

  const std::filesystem::path key_file = dir / "secrets.key";
  std::optional<std::string> stored = ReadWholeFile(key_file);
  if (stored && stored->size() == key.size()) {
    std::copy(stored->begin(), stored->end(), key.begin());
    MakeOwnerOnly(key_file);
  } else {
    // No key yet (or a damaged one: what it sealed is lost either way).
    crypto_secretbox_keygen(key.data());
    const std::string_view bytes(reinterpret_cast<const char*>(key.data()), key.size());
    if (!WriteFileAtomically(key_file, bytes, {.mode = 0600, .fault = {}, .keep_previous = {}})) {
      throw std::runtime_error("cannot write the credential key in " + dir.string());
    }
  }
  if (stored) Wipe(*stored);
  // Load decrypts with the key, so it comes last. After a fresh key, an older secrets.bin fails
  // the check and the map stays empty.
  store->Load();
  return store;
}

void CredentialStore::Load() {
  const std::filesystem::path file = file_->dir / "secrets.bin";
  const std::optional<std::string> sealed = ReadWholeFile(file);
  if (!sealed) return;
  MakeOwnerOnly(file);
  // The file is the 4-byte magic, a 24-byte nonce, then a box that starts with a 16-byte MAC.
  // Under 44 bytes it cannot be whole; exactly 44 is an empty map.
  const std::size_t header = kMagic.size() + crypto_secretbox_NONCEBYTES;
  if (sealed->size() < header + crypto_secretbox_MACBYTES || std::string_view(*sealed).substr(0, kMagic.size()) != kMagic) {
    return;
  }
  const auto* nonce = reinterpret_cast<const unsigned char*>(sealed->data() + kMagic.size());
  const auto* box = reinterpret_cast<const unsigned char*>(sealed->data() + header);
  const std::size_t box_size = sealed->size() - header;
  std::string plain(box_size - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, box_size, nonce,
                                 file_->key.data()) != 0) {
    return;  // changed, or sealed with another key
  }
  std::string_view in = plain;
  Secrets secrets;
  std::string key;
  std::string secret;
  while (!in.empty()) {
    // A cut-off record ends the reading, and the pairs read before it are kept.
    if (!TakeField(in, key) || !TakeField(in, secret)) break;
    secrets.insert_or_assign(key, secret);
  }
  Wipe(secret);
  Wipe(plain);
  secrets_.swap(secrets);
  for (auto& [name, value] : secrets) Wipe(value);
}

bool CredentialStore::Persist(const Secrets& secrets) const {
  // An in-memory store has nothing to write, so this counts as stored and Set and Erase still take
  // effect.
  if (!file_) return true;
  std::string plain;
  for (const auto& [key, secret] : secrets) {
    PutLength(plain, key.size());
    plain += key;
    PutLength(plain, secret.size());
    plain += secret;
  }
  std::string sealed(kMagic.size() + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
  std::copy(kMagic.begin(), kMagic.end(), sealed.begin());
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagic.size());
  // Every write needs a new nonce, since reusing one under the same key would break the
  // encryption. It is not secret and is stored in front of the box for Load to read back.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                        plain.size(), nonce, file_->key.data());
  Wipe(plain);
  return WriteFileAtomically(file_->dir / "secrets.bin", sealed, {.mode = 0600, .fault = {}, .keep_previous = {}});
}

std::optional<std::string> CredentialStore::Get(std::string_view key) const {
  auto it = secrets_.find(key);
  if (it == secrets_.end()) return std::nullopt;
  return it->second;
}

bool CredentialStore::Set(std::string_view key, std::string_view secret) {
  Secrets next = secrets_;
  next.insert_or_assign(std::string(key), std::string(secret));
  const bool stored = Persist(next);
  // After the swap `next` holds the old values, and after a failed write the rejected ones; the
  // loop wipes whichever it is.
  if (stored) secrets_.swap(next);
  for (auto& [name, value] : next) Wipe(value);
  return stored;
}

bool CredentialStore::Erase(std::string_view key) {
  auto it = secrets_.find(key);
  // An absent key is already the wanted result, so nothing is written.
  if (it == secrets_.end()) return true;
  Secrets next = secrets_;
  next.erase(std::string(key));
  const bool stored = Persist(next);
  if (stored) secrets_.swap(next);
  for (auto& [name, value] : next) Wipe(value);
  return stored;
}

}  // namespace engine
