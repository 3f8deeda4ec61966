#pragma once
// A database that cannot be opened, read or written (missing, corrupt, locked,
// of another schema). The message names the file and the cause.
#include <stdexcept>
#include <string>

namespace backend {

class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& message, bool busy = false)
      : std::runtime_error(message), busy_(busy) {}
  // True when another connection holds the lock.
  bool Busy() const { return busy_; }

 private:
  bool busy_;
};

}  // namespace backend
