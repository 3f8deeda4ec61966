/*
 * Writes files whole through a temp file beside the target, and reads them whole through one open
 * descriptor. A write fills and syncs the temp file, links the old target to its previous name if
 * asked, renames the temp file over the target and syncs the folder. The order matters: the data
 * must be on disk before the target's name points to it, and the rename is sure to last only once
 * the folder is synced. Fd closes the descriptor on early returns, and options.fault can stop a
 * write between steps.
 */
#include "platform/engine/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>  // mkostemp
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // The number is forgotten before closing, so the destructor cannot close it again after it may
  // have been reused. The result counts, since close can report a late write error.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part: 4 of 10 bytes leaves 6 for the next round.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return false;
  return ::fsync(dir.get()) == 0;
}

// A fresh file beside path that no other write uses; its name goes to `name`.
int CreateTemp(const std::filesystem::path& path, std::string& name) {
  // mkostemp overwrites the six X in place, so the string must be writable and ends up holding the
  // real name. Sharing the target's folder keeps the later rename within one file system.
  name = AtomicTempPath(path).string() + ".XXXXXX";
  return ::mkostemp(name.data(), O_CLOEXEC);
}

// The current target becomes the previous generation, through a name made
// from this write's own temp file. A missing target has none; a link the
// folder refuses leaves the old previous one in place.
void KeepPrevious(const std::filesystem::path& path, const std::filesystem::path& previous,
                  const std::string& temp) {
  // link refuses a name that exists, so it could not replace an older previous file directly;
  // renaming a fresh link over it does so in one step.
  const std::string link_name = temp + ".prev";
  if (::link(path.c_str(), link_name.c_str()) != 0) return;
  if (::rename(link_name.c_str(), previous.c_str()) != 0) std::remove(link_name.c_str());
}

}  // namespace

bool SyncFolderOf(const std::filesystem::path& path) { return SyncFolder(path.parent_path()); }

std::filesystem::path AtomicTempPath(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const AtomicWriteOptions& options) {
  auto stage_ok = [&](AtomicWriteStage stage) { return !options.fault || options.fault(stage); };
  std::string temp;
  {
    Fd fd(CreateTemp(path, temp));
    if (fd.get() < 0) return false;
    // mkostemp makes the file private to its owner, so fchmod sets the wanted mode, unaffected by
    // the umask. The && chain stops at the first failure.
    const bool written = ::fchmod(fd.get(), options.mode) == 0 && WriteAll(fd.get(), bytes) &&
                         stage_ok(AtomicWriteStage::kTempData) && ::fsync(fd.get()) == 0 && fd.Close();
    if (!written || !stage_ok(AtomicWriteStage::kTempWritten)) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (!options.keep_previous.empty()) {
    KeepPrevious(path, options.keep_previous, temp);
    if (!stage_ok(AtomicWriteStage::kPreviousKept)) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  // The temp name is gone after the rename, so there is nothing left to remove; the target already
  // holds the new bytes.
  if (!stage_ok(AtomicWriteStage::kRenamed)) return false;
  return SyncFolder(path.parent_path()) && stage_ok(AtomicWriteStage::kFolderSynced);
}

FileText ReadFileText(const std::filesystem::path& path, std::uintmax_t limit) {
  FileText file;
  // One open, one fstat of the open file and reads into a buffer of its size:
  // no stream, no second look-up of the path.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    file.status = FileRead::NotOpened;
    return file;
  }
  struct stat info {};
  // A folder can be opened for reading too, so the type is checked on the open descriptor.
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    file.status = FileRead::Failed;
    return file;
  }
  file.size = static_cast<std::uintmax_t>(info.st_size);
  // Checked before the buffer is sized, so an oversized file costs no memory; a size equal to the
  // limit passes.
  if (file.size > limit) {
    file.status = FileRead::TooLarge;
    return file;
  }
  file.text.resize(static_cast<std::size_t>(file.size));
  std::size_t done = 0;
  while (done < file.text.size()) {
    const ssize_t n = ::read(fd.get(), file.text.data() + done, file.text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file shrank after fstat. The count then falls short and the read fails, with
    // the partial text cleared.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  if (done != file.text.size()) {
    file.status = FileRead::Failed;
    file.text.clear();
    return file;
  }
  file.status = FileRead::Ok;
  return file;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  FileText file = ReadFileText(path);
  if (file.status != FileRead::Ok) return std::nullopt;
  return std::move(file.text);
}

}  // namespace engine
