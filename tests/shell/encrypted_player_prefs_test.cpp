/*
 * Checks that values saved through EncryptedPlayerPrefs read back only while their stored entries
 * still agree. A write leaves three entries in the plain store: the value, an MD5 tag and the
 * position of the salt used for that tag. The tests write through P, alter the entries through
 * Raw() or a Prefs reference, and read through P again. P's static calls take no game, so they
 * work on whichever Game the test has set up, and that Game must exist before the first call. The
 * last test carries the entries across two processes through a file.
 */
#include "shell/encrypted_player_prefs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "core/md5.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "shell/game_settings.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

using engine::PrefValue;
using P = EncryptedPlayerPrefs;

class EncryptedPrefsTest : public ::testing::Test {
 protected:
  // The store beneath P: what is written here gets no tag, which is how the tests forge or damage
  // entries.
  engine::Prefs& Raw() { return game_.Service<engine::Prefs>(); }
  engine::Game game_;
};

TEST_F(EncryptedPrefsTest, EachTypeRoundTrips) {
  P::SetInt("int", -42);
  P::SetInt("zero", 0);
  P::SetFloat("float", 2.0004F);
  P::SetFloat("negative", -0.0004F);
  P::SetString("text", "한글 텍스트_with_underscores");
  P::SetString("empty", "");
  EXPECT_EQ(P::GetInt("int", 7), -42);
  EXPECT_EQ(P::GetInt("zero", 7), 0);
  EXPECT_FLOAT_EQ(P::GetFloat("float", 9), 2.0004F);
  EXPECT_FLOAT_EQ(P::GetFloat("negative", 9), -0.0004F);
  EXPECT_EQ(P::GetString("text", "x"), "한글 텍스트_with_underscores");
  EXPECT_EQ(P::GetString("empty", "x"), "");
}

// The salt position may be any of 0 to 4, so it is read back first and the expected tag is built
// from it. The tagged text joins type, private key, salt and value with underscores, so 5 ends as
// "_5" behind "int_".
TEST_F(EncryptedPrefsTest, StoredFormIsValueTagAndSaltPosition) {
  P::SetInt("Gold", 5);
  const auto used = Raw().Raw("Gold_used_key");
  ASSERT_TRUE(used && std::holds_alternative<int>(*used));
  const int salt = std::get<int>(*used);
  ASSERT_GE(salt, 0);
  ASSERT_LT(salt, 5);
  const PrefsIntegrityKeys keys = PrefsIntegrityKeys::Defaults();
  const std::string tagged = "int_" + keys.privateKey + "_" + keys.keys[static_cast<std::size_t>(salt)] + "_5";
  EXPECT_EQ(Raw().Raw("Gold"), PrefValue(5));
  EXPECT_EQ(Raw().Raw("Gold_encryption_check"), PrefValue(core::Md5Hex(tagged)));
}

// The tag covers floor(value * 1000), not the float's bits. Rounding goes down rather than towards
// zero: -0.0004 gives -0.4 and so "-1", while 0.0004 gives "0".
TEST_F(EncryptedPrefsTest, FloatIsTaggedByWholeThousandthsRoundedDown) {
  struct Case {
    float value;
    const char* text;
  };
  for (const Case& c : {Case{1.5F, "1500"}, Case{0.0004F, "0"}, Case{-0.0004F, "-1"}, Case{-2.5F, "-2500"}}) {
    EXPECT_EQ(P::FloatText(c.value), c.text) << c.value;
  }
}

// Both 2.0004 and 2.0008 give the text "2000", so the old tag still fits. The read returns the
// float now in the store, not one rebuilt from the thousandths.
TEST_F(EncryptedPrefsTest, FloatChangedWithinTheSameThousandthStillVerifies) {
  P::SetFloat("f", 2.0004F);
  Raw().SetRaw("f", 2.0008F);
  EXPECT_FLOAT_EQ(P::GetFloat("f", -1), 2.0008F);
}

TEST_F(EncryptedPrefsTest, AnythingChangedOrMissingReadsAsTheDefault) {
  struct Case {
    const char* name;
    std::function<void(engine::Prefs&)> tamper;
  };
  const Case cases[] = {
      {"value changed", [](engine::Prefs& raw) { raw.SetRaw("k", 6); }},
      {"value retyped", [](engine::Prefs& raw) { raw.SetRaw("k", std::string("5")); }},
      {"tag missing", [](engine::Prefs& raw) { raw.DeleteKey("k_encryption_check"); }},
      {"tag in upper case",
       [](engine::Prefs& raw) {
         std::string tag = raw.GetString("k_encryption_check");
         // The cast to unsigned char matters because toupper is undefined for negative char
         // values. The hex digits keep their meaning in upper case, yet the tag must no longer
         // match, so the comparison is by exact text.
         for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         raw.SetRaw("k_encryption_check", tag);
       }},
      {"salt position missing and not 0",
       [](engine::Prefs& raw) {
         // The position differs from write to write, so the case handles both outcomes: a position
         // other than 0 is deleted, while 0 is moved to 1, which names another salt. Deleting a 0
         // would prove little, as a missing entry also reads as 0 through GetInt.
         if (raw.GetInt("k_used_key") == 0) raw.SetRaw("k_used_key", 1);
         else raw.DeleteKey("k_used_key");
       }},
      {"salt position another salt",
       [](engine::Prefs& raw) { raw.SetRaw("k_used_key", (raw.GetInt("k_used_key") + 1) % 5); }},
      {"salt position above 4", [](engine::Prefs& raw) { raw.SetRaw("k_used_key", 5); }},
      {"salt position below 0", [](engine::Prefs& raw) { raw.SetRaw("k_used_key", -1); }},
  };
  for (const Case& c : cases) {
    // A new Game for each case keeps damage done by one case out of the next.
    engine::Game game;
    P::SetInt("k", 5);
    c.tamper(game.Service<engine::Prefs>());
    EXPECT_EQ(P::GetInt("k", -1), -1) << c.name;
    // HasKey looks only for the entry, so a value that fails its check still counts as present.
    EXPECT_TRUE(P::HasKey("k")) << c.name;
    P::SetInt("k", 6);  // a new write replaces every entry
    EXPECT_EQ(P::GetInt("k", -1), 6) << c.name;
  }
}

// Saving the same value again must skip the write, or each save would dirty the store for nothing.
// The skip holds only while the value, tag and salt position are as P left them; otherwise all
// must be written anew.
TEST_F(EncryptedPrefsTest, SavingAnUnchangedValueLeavesTheStoreCleanUnlessItsEntriesWereTouched) {
  struct Case {
    const char* name;
    std::function<void(engine::Prefs&)> touch;
    bool rewritten;
  };
  const Case cases[] = {
      {"untouched, tag still to be made", [](engine::Prefs&) {}, false},
      {"untouched, tag made by a flush", [](engine::Prefs& raw) { raw.Flush(); }, false},
      {"tag made by a read", [](engine::Prefs& raw) { (void)raw.GetString("k_encryption_check"); }, false},
      {"tag changed", [](engine::Prefs& raw) { raw.SetRaw("k_encryption_check", std::string("x")); }, true},
      {"salt position changed",
       [](engine::Prefs& raw) { raw.SetRaw("k_used_key", (raw.GetInt("k_used_key") + 1) % 5); }, true},
      {"value deleted", [](engine::Prefs& raw) { raw.DeleteKey("k"); }, true},
      {"value rewritten as a float", [](engine::Prefs& raw) { raw.SetRaw("k", 5.0F); }, true},
      {"another key written", [](engine::Prefs& raw) { raw.SetRaw("other", 1); }, false},
      {"value written again as it was", [](engine::Prefs& raw) { raw.SetRaw("k", 5); }, false},
  };
  for (const Case& c : cases) {
    engine::Game game;
    engine::Prefs& raw = game.Service<engine::Prefs>();
    P::SetInt("k", 5);
    c.touch(raw);
    // Clears the dirty flag raised by the first write and by the touch, so that Dirty() below
    // speaks for the second SetInt alone.
    raw.Flush();
    P::SetInt("k", 5);
    EXPECT_EQ(raw.Dirty(), c.rewritten) << c.name;
    EXPECT_EQ(P::GetInt("k", -1), 5) << c.name;
  }
}

// What this game last saw in one store says nothing of another: a store
// swapped in under the game, holding another value, is checked afresh.
TEST_F(EncryptedPrefsTest, AStoreSwappedInUnderTheGameIsCheckedAfresh) {
  // The sequence is 6 into the kept store, 5 into another, then 5 into the kept one again. If P
  // skipped the last write because it had just seen 5, the read would return the old 6.
  auto kept = std::make_shared<engine::MemoryPrefsStorage>();
  game_.SetService<engine::Prefs>(std::make_shared<engine::Prefs>(kept));
  P::SetInt("k", 6);
  // The kept storage is later opened by a new Prefs object, which sees only what was flushed into
  // it.
  ASSERT_TRUE(Raw().Flush());
  game_.SetService<engine::Prefs>(std::make_shared<engine::Prefs>());
  P::SetInt("k", 5);
  game_.SetService<engine::Prefs>(std::make_shared<engine::Prefs>(kept));
  P::SetInt("k", 5);
  EXPECT_EQ(P::GetInt("k", -1), 5);
}

// Saved again untouched, a float of the same thousandths is still a new value.
TEST_F(EncryptedPrefsTest, AFloatSavedAgainWithOtherBitsOfTheSameThousandthIsWritten) {
  // 1.00011 and 1.00019 share the text "1000" and could share a tag, so the check for an unchanged
  // value has to compare the floats themselves.
  P::SetFloat("f", 1.00011F);
  Raw().Flush();
  P::SetFloat("f", 1.00011F);
  EXPECT_FALSE(Raw().Dirty());
  P::SetFloat("f", 1.00019F);
  EXPECT_TRUE(Raw().Dirty());
  EXPECT_EQ(P::GetFloat("f", -1), 1.00019F);
}

TEST_F(EncryptedPrefsTest, UntaggedOrWrongTypeReadsAsDefault) {
  EXPECT_FALSE(P::HasKey("never"));
  EXPECT_EQ(P::GetInt("never"), 0);
  EXPECT_EQ(P::GetInt("never", 7), 7);
  EXPECT_EQ(P::GetString("never"), "");

  // Written past P, so there is a value but no tag: the key exists, yet reads give the default.
  Raw().SetInt("plain", 5);
  EXPECT_TRUE(P::HasKey("plain"));
  EXPECT_EQ(P::GetInt("plain", -1), -1);
  EXPECT_EQ(P::GetString("plain", "d"), "d");

  // A properly tagged string is not converted, even when its text is a number.
  P::SetString("text", "5");
  EXPECT_EQ(P::GetInt("text", -1), -1);
  EXPECT_FLOAT_EQ(P::GetFloat("text", -1), -1);
}

TEST_F(EncryptedPrefsTest, DeleteKeyRemovesAllThreeEntries) {
  P::SetString("k", "v");
  P::DeleteKey("k");
  EXPECT_FALSE(Raw().HasKey("k"));
  EXPECT_FALSE(Raw().HasKey("k_encryption_check"));
  EXPECT_FALSE(Raw().HasKey("k_used_key"));
  EXPECT_EQ(P::GetString("k", "d"), "d");
}

TEST_F(EncryptedPrefsTest, KeysComeFromTheSettingsWithFixedDefaults) {
  const PrefsIntegrityKeys defaults = PrefsIntegrityKeys::Defaults();
  EXPECT_TRUE(defaults.IsWellFormed());
  EXPECT_EQ(ParseGameSettings("{}").prefs_keys.privateKey, defaults.privateKey);

  P::SetInt("k", 5);
  const GameSettings other = ParseGameSettings(
      R"({"prefs_private_key":"00000000001111111111","prefs_salts":["aaaaaaaa","bbbbbbbb","cccccccc","dddddddd","eeeeeeee"]})");
  // A read that fails its check leaves the entries alone, so the value verifies again once the
  // first keys return.
  P::InstallKeys(game_, other.prefs_keys);
  EXPECT_EQ(P::GetInt("k", -1), -1);  // tagged under other keys
  P::InstallKeys(game_, defaults);
  EXPECT_EQ(P::GetInt("k", -1), 5);

  // Malformed keys are refused at parsing instead of falling back to the defaults: a private key
  // that is too short, one salt where five are needed, or a document that is not an object.
  EXPECT_THROW(ParseGameSettings(R"({"prefs_private_key":"short"})"), std::runtime_error);
  EXPECT_THROW(ParseGameSettings(R"({"prefs_salts":["aaaaaaaa"]})"), std::runtime_error);
  EXPECT_THROW(ParseGameSettings("[1]"), std::runtime_error);
}

TEST(EncryptedPrefsFileTest, AValueWrittenByOneProcessReadsBackInAnother) {
  testing::TempDir dir;
  const auto file = dir.Path() / "prefs.json";
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Stays 1 unless Flush reports success, so a failed write reaches the parent as an exit
    // status.
    int code = 1;
    {
      // The inner scope destroys the game before _exit, which itself runs no destructors and no
      // exit handlers inherited from the test runner.
      engine::Game game;
      game.SetService<engine::Prefs>(engine::Prefs::OpenFile(file));
      P::SetString("PlayerID", "hero");
      P::SetFloat("Volume", 0.75F);
      if (game.Service<engine::Prefs>().Flush()) code = 0;
    }
    ::_exit(code);
  }
  int status = 0;
  // Waiting here also orders the two processes: the file is opened only after the writer has
  // ended.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  engine::Game game;
  game.SetService<engine::Prefs>(engine::Prefs::OpenFile(file));
  EXPECT_EQ(P::GetString("PlayerID"), "hero");
  EXPECT_FLOAT_EQ(P::GetFloat("Volume"), 0.75F);
}

}  // namespace
}  // namespace game
