#pragma once
// A database that cannot be opened, read or written (missing, corrupt, locked,
// of another schema). The message names the file and the cause.
#include <stdexcept>
#include <string>

namespace backend {

class StorageError : public std::runtime_error {
 public:
  enum class Cause {
    kOther,
    kBusy,    // another connection holds the lock
    kUnique,    // a write would break a UNIQUE constraint of the schema
    kConflict,  // another connection's transaction won a race: running it again may succeed
  };
  explicit StorageError(const std::string& message, Cause cause = Cause::kOther)
      : std::runtime_error(message), cause_(cause) {}
  bool Busy() const { return cause_ == Cause::kBusy; }
  bool Unique() const { return cause_ == Cause::kUnique; }
  bool Conflict() const { return cause_ == Cause::kConflict; }

 private:
  Cause cause_;
};

}  // namespace backend
