#pragma once
// The phone around the game: install id, app version, quit, browser, vibration,
// the back key and the screen settings. Headless, every request is recorded
// for the front end (or a test) to act on.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScreenResolution {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
  bool operator==(const ScreenResolution&) const = default;
};

class Device {
 public:
  static constexpr std::string_view kTestId = "test-device-0000";
  static constexpr std::string_view kDefaultVersion = "1.0.0";
  // Sleep timeouts: the screen never dims, or follows the system setting.
  static constexpr int kSleepNever = -1;
  static constexpr int kSleepSystem = -2;
  // Frame rate left to the platform.
  static constexpr int kFrameRateDefault = -1;

  // A test device: the fixed id kTestId and version kDefaultVersion.
  Device();
  Device(std::string unique_id, std::string version);
  // The real device: its id is read from <data_dir>/device_id, made once from
  // random bytes on the first open (never from hardware). Throws std::runtime_error
  // when the id file can neither be read nor written.
  static std::shared_ptr<Device> OpenInstall(const std::filesystem::path& data_dir,
                                             std::string version = std::string(kDefaultVersion));

  const std::string& UniqueId() const { return unique_id_; }
  const std::string& Version() const { return version_; }
  void SetVersion(std::string version) { version_ = std::move(version); }

  // The app loop ends once a quit was asked for.
  void Quit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }

  // Opens a web address in the browser: only an http or https address with no
  // blank or control character is taken (false otherwise, nothing opened).
  // Every address taken is recorded; the opener, when set, opens it.
  bool OpenURL(std::string_view url);
  const std::vector<std::string>& OpenedUrls() const { return opened_urls_; }
  // How the platform opens an address (the desktop's system opener); none headless.
  void SetOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }
  static bool IsWebAddress(std::string_view url);

  void Vibrate() { ++vibrations_; }
  int Vibrations() const { return vibrations_; }

  // The front end presses back at any time; the press shows in the next frame only.
  void PressBack() { back_pending_ = true; }
  // Called by the frame loop at the start of each frame.
  void BeginFrame() {
    back_this_frame_ = back_pending_;
    back_pending_ = false;
  }
  bool BackPressedThisFrame() const { return back_this_frame_; }
  // A press waiting for the next frame.
  bool BackPending() const { return back_pending_; }

  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  int TargetFrameRate() const { return target_frame_rate_; }
  void SetVSyncCount(int count) { vsync_count_ = count; }
  int VSyncCount() const { return vsync_count_; }
  void SetSleepTimeout(int timeout) { sleep_timeout_ = timeout; }
  int SleepTimeout() const { return sleep_timeout_; }
  void SetResolution(int width, int height, bool fullscreen) { resolution_ = {width, height, fullscreen}; }
  const ScreenResolution& Resolution() const { return resolution_; }

  void SetReachable(bool reachable) { reachable_ = reachable; }
  bool IsReachable() const { return reachable_; }

 private:
  std::string unique_id_;
  std::string version_;
  bool quit_requested_ = false;
  std::vector<std::string> opened_urls_;
  std::function<void(const std::string&)> opener_;
  int vibrations_ = 0;
  bool back_pending_ = false;
  bool back_this_frame_ = false;
  int target_frame_rate_ = kFrameRateDefault;
  int vsync_count_ = 1;
  int sleep_timeout_ = kSleepSystem;
  ScreenResolution resolution_;
  bool reachable_ = true;
};

}  // namespace engine
