/*
 * Exercises CredentialStore in memory and over a folder holding secrets.bin and secrets.key. Most
 * file tests write through one store and reopen the folder with another, so what they read has to
 * come from disk. The rest damage the files, loosen their modes or make writes fail between the
 * two steps.
 */
#include "platform/engine/credential_store.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/atomic_file.h"
#include "tests/platform/engine/temp_dir.h"
#include "tests/support/full_disk.h"

namespace {

using engine::CredentialStore;

// The ASCII part is what the search for plain text in the files looks for; the Korean part makes
// the store carry multi-byte characters.
constexpr const char* kSecret = "hunter2-비밀번호";

TEST(CredentialStoreTest, InMemoryStoreSetsGetsAndErases) {
  CredentialStore store;
  EXPECT_EQ(store.Get("PlayerPW"), std::nullopt);
  EXPECT_TRUE(store.Set("PlayerPW", kSecret));
  EXPECT_EQ(store.Get("PlayerPW"), kSecret);
  EXPECT_TRUE(store.Set("PlayerPW", ""));
  EXPECT_EQ(store.Get("PlayerPW"), "");  // an empty secret is still stored
  EXPECT_TRUE(store.Erase("PlayerPW"));
  // Erasing a name that is already gone succeeds too: the result says that the name is absent, not
  // that something was removed.
  EXPECT_TRUE(store.Erase("PlayerPW"));
  EXPECT_EQ(store.Get("PlayerPW"), std::nullopt);
}

class FileCredentialStoreTest : public ::testing::Test {
 protected:
  // Must stay declared before dir_, whose initializer uses it.
  engine_test::TempDir root_;
  std::filesystem::path dir_ = root_ / "credentials";
};

TEST_F(FileCredentialStoreTest, SecretsSurviveAReopenAndErasesStick) {
  {
    auto store = CredentialStore::OpenFile(dir_);
    ASSERT_TRUE(store->Set("PlayerPW", kSecret));
    // The length is spelled out because the value contains a NUL; built from the bare literal, the
    // string would end after "bin".
    ASSERT_TRUE(store->Set("other", std::string("bin\0ary\n", 8)));
    ASSERT_TRUE(store->Set("gone", "x"));
    ASSERT_TRUE(store->Erase("gone"));
  }
  auto store = CredentialStore::OpenFile(dir_);
  EXPECT_EQ(store->Get("PlayerPW"), kSecret);
  EXPECT_EQ(store->Get("other"), std::string("bin\0ary\n", 8));
  EXPECT_EQ(store->Get("gone"), std::nullopt);
}

TEST_F(FileCredentialStoreTest, FilesAreOwnerOnlyAndHoldNoPlainSecret) {
  {
    auto store = CredentialStore::OpenFile(dir_);
    ASSERT_TRUE(store->Set("PlayerPW", kSecret));
  }
  EXPECT_EQ(engine_test::Mode(dir_), 0700U);
  for (const char* name : {"secrets.bin", "secrets.key"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(engine_test::Mode(dir_ / name), 0600U);
    const auto bytes = engine::ReadWholeFile(dir_ / name);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->find("hunter2"), std::string::npos);
    // The names of the secrets must not be readable either.
    EXPECT_EQ(bytes->find("PlayerPW"), std::string::npos);
  }
}

TEST_F(FileCredentialStoreTest, LooseFolderAndFileModesAreTightenedAtOpen) {
  { ASSERT_TRUE(CredentialStore::OpenFile(dir_)->Set("PlayerPW", kSecret)); }
  // Opens the folder and both files to everyone, so the modes checked below can only come from the
  // second OpenFile.
  std::filesystem::permissions(dir_, std::filesystem::perms::all);
  std::filesystem::permissions(dir_ / "secrets.bin", std::filesystem::perms::all);
  std::filesystem::permissions(dir_ / "secrets.key", std::filesystem::perms::all);

  auto store = CredentialStore::OpenFile(dir_);
  EXPECT_EQ(store->Get("PlayerPW"), kSecret);
  EXPECT_EQ(engine_test::Mode(dir_), 0700U);
  EXPECT_EQ(engine_test::Mode(dir_ / "secrets.bin"), 0600U);
  EXPECT_EQ(engine_test::Mode(dir_ / "secrets.key"), 0600U);
}

TEST_F(FileCredentialStoreTest, ChangedOrForeignFilesReadAsEmpty) {
  { ASSERT_TRUE(CredentialStore::OpenFile(dir_)->Set("PlayerPW", kSecret)); }
  const std::string sealed = *engine::ReadWholeFile(dir_ / "secrets.bin");

  std::string flipped = sealed;
  // Flips the lowest bit of the last byte; the length stays the same, so only a check of the
  // contents can notice.
  flipped.back() = static_cast<char>(flipped.back() ^ 1);
  // A key of the proper length, so it fails because it does not match the sealed data and not
  // because of its size.
  const std::string foreign_key(CredentialStore::kKeyBytes, 'k');
  struct Case {
    const char* what;
    std::string bin;
    std::optional<std::string> key;
  };
  for (const Case& c : {Case{"one bit changed", flipped, std::nullopt}, Case{"cut short", sealed.substr(0, 10), std::nullopt},
                        Case{"another key", sealed, foreign_key}}) {
    SCOPED_TRACE(c.what);
    std::ofstream(dir_ / "secrets.bin", std::ios::binary | std::ios::trunc) << c.bin;
    // Without a key in the case, the key file stays as the previous step left it.
    if (c.key) std::ofstream(dir_ / "secrets.key", std::ios::binary | std::ios::trunc) << *c.key;
    auto store = CredentialStore::OpenFile(dir_);
    EXPECT_EQ(store->Get("PlayerPW"), std::nullopt);
    // The store stays usable afterwards.
    EXPECT_TRUE(store->Set("PlayerPW", "fresh"));
    // A second store reads the folder here, which shows that the new secret reached the disk and
    // can be unsealed again.
    EXPECT_EQ(CredentialStore::OpenFile(dir_)->Get("PlayerPW"), "fresh");
  }
}

TEST_F(FileCredentialStoreTest, FailedWriteChangesNothing) {
  auto store = CredentialStore::OpenFile(dir_);
  ASSERT_TRUE(store->Set("PlayerPW", "old"));
  {
    // A full disk, as far as this process is concerned.
    test_support::FullDisk full;
    // A failed Set or Erase must leave memory as it was too: the same store still answers "old"
    // below, and so does a reopened one.
    EXPECT_FALSE(store->Set("PlayerPW", "new"));
    EXPECT_FALSE(store->Erase("PlayerPW"));
  }
  EXPECT_EQ(store->Get("PlayerPW"), "old");
  EXPECT_EQ(CredentialStore::OpenFile(dir_)->Get("PlayerPW"), "old");
}

}  // namespace
