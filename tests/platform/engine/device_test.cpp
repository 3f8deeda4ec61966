/*
 * Checks Device in its two forms: a default one with a fixed id, and one from OpenInstall whose
 * random id is kept in a device_id file. Settings and requests such as Vibrate or Quit are
 * recorded and can be read back. Back presses wait for BeginFrame, and addresses are filtered
 * before they reach the opener.
 */
#include "platform/engine/device.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/atomic_file.h"
#include "tests/platform/engine/temp_dir.h"

namespace {

using engine::Device;

TEST(DeviceTest, TestDeviceHasTheFixedIdAndDefaults) {
  Device device;
  EXPECT_EQ(device.UniqueId(), Device::kTestId);
  EXPECT_EQ(device.Version(), "1.0.0");
  EXPECT_TRUE(device.IsReachable());
  EXPECT_FALSE(device.QuitRequested());
  EXPECT_FALSE(device.BackPressedThisFrame());
}

TEST(DeviceTest, InstallIdIsRandomOnceAndStableAfter) {
  engine_test::TempDir dir;
  engine_test::TempDir other;
  const auto first = Device::OpenInstall(dir.path());
  // The version is an argument of the call and not kept in the folder, so it can differ while the
  // id stays.
  const auto again = Device::OpenInstall(dir.path(), "2.0.1");
  const auto elsewhere = Device::OpenInstall(other.path());

  // 32 lowercase hex digits, which is 128 bits.
  EXPECT_EQ(first->UniqueId().size(), 32U);
  EXPECT_EQ(first->UniqueId().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(again->UniqueId(), first->UniqueId());
  EXPECT_EQ(again->Version(), "2.0.1");
  EXPECT_NE(elsewhere->UniqueId(), first->UniqueId());
  EXPECT_EQ(engine_test::Mode(dir / "device_id"), 0600U);
}

TEST(DeviceTest, DamagedIdFileIsReplacedByAFreshStableId) {
  engine_test::TempDir dir;
  // Neither the length nor the characters fit an id, so the file counts as damaged.
  std::ofstream(dir / "device_id") << "not-an-id";
  const auto device = Device::OpenInstall(dir.path());
  EXPECT_EQ(device->UniqueId().size(), 32U);
  // Opening again gives the same id, which shows that the replacement was written back and not
  // just held in memory.
  EXPECT_EQ(Device::OpenInstall(dir.path())->UniqueId(), device->UniqueId());
}

TEST(DeviceTest, OpenInstallFailsLoudlyWhereNoIdCanBeKept) {
  engine_test::TempDir dir;
  std::ofstream(dir / "file") << "x";
  // A plain file stands where the folder should be, so no id can be stored. The call throws
  // instead of handing out an id that the next run would not find.
  EXPECT_THROW(Device::OpenInstall(dir / "file"), std::runtime_error);
}

TEST(DeviceTest, BackPressShowsInTheNextFrameOnly) {
  Device device;
  // The press is only noted here; BeginFrame turns it into the state of the coming frame, and the
  // next BeginFrame clears it.
  device.PressBack();
  EXPECT_FALSE(device.BackPressedThisFrame());  // not until the frame starts
  device.BeginFrame();
  EXPECT_TRUE(device.BackPressedThisFrame());
  EXPECT_TRUE(device.BackPressedThisFrame());  // asked twice in one frame
  device.BeginFrame();
  EXPECT_FALSE(device.BackPressedThisFrame());

  device.PressBack();
  // Presses are a flag and not a count, so the second does not carry over into another frame.
  device.PressBack();  // two presses between frames are one edge
  device.BeginFrame();
  EXPECT_TRUE(device.BackPressedThisFrame());
  device.BeginFrame();
  EXPECT_FALSE(device.BackPressedThisFrame());
}

TEST(DeviceTest, RequestsAndScreenSettingsAreRecorded) {
  Device device;
  device.SetTargetFrameRate(80);
  device.SetVSyncCount(0);
  device.SetSleepTimeout(Device::kSleepNever);
  device.SetResolution(480, 800, true);
  // No opener is set in this test, yet the addresses are accepted and recorded in order.
  device.OpenURL("https://example.com/store");
  device.OpenURL("https://example.com/notice?id=1&x=2");
  device.Vibrate();
  device.Vibrate();
  device.SetReachable(false);
  device.Quit();

  EXPECT_EQ(device.TargetFrameRate(), 80);
  EXPECT_EQ(device.VSyncCount(), 0);
  EXPECT_EQ(device.SleepTimeout(), Device::kSleepNever);
  EXPECT_EQ(device.Resolution(), (engine::ScreenResolution{480, 800, true}));
  EXPECT_EQ(device.OpenedUrls(),
            (std::vector<std::string>{"https://example.com/store", "https://example.com/notice?id=1&x=2"}));
  EXPECT_EQ(device.Vibrations(), 2);
  EXPECT_FALSE(device.IsReachable());
  EXPECT_TRUE(device.QuitRequested());
}

}  // namespace

namespace {

// Only web addresses reach the opener; anything else (a file, a scheme of
// another program, an argument smuggled in with a blank) is refused.
TEST(DeviceTest, OnlyHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  // The scheme is compared without regard to case, something must follow the slashes, and a blank
  // or line break anywhere refuses the address. "httpss" shows that starting with "https" is not
  // enough.
  const Case cases[] = {
      {"https://example.com/page", true},  {"HTTP://example.com", true},
      {"http://", false},                  {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},      {"ftp://example.com", false},
      {"https://a.com --new-window", false}, {"https://a.com\n", false},
      {"", false},                         {"httpss://a.com", false},
  };
  engine::Device device;
  std::vector<std::string> handed;
  device.SetOpener([&handed](const std::string& url) { handed.push_back(url); });
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(device.OpenURL(c.url), c.opened) << c.url;
    // Refused addresses must be missing from the opener's list and from OpenedUrls alike, so one
    // expected list serves both checks.
    if (c.opened) expected.emplace_back(c.url);
  }
  EXPECT_EQ(handed, expected);
  EXPECT_EQ(device.OpenedUrls(), expected);
}

}  // namespace
