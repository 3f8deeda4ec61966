/*
 * Wraps a real database and forwards calls to it, apart from the commits a test has chosen to
 * lose. LoseNextCommits arms a countdown that Commit uses up one at a time, and Lost tells how
 * many were spent, so a test can show that a retry really took place.
 */
#pragma once
// A store whose next commits lose a race: the try rolls back as a
// serialisation failure would, and the service runs it again.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend/database.h"
#include "platform/backend/storage_error.h"

namespace backend::testing {

class RaceLosingDatabase final : public Database {
 public:
  explicit RaceLosingDatabase(std::unique_ptr<Database> inner) : inner_(std::move(inner)) {}
  void LoseNextCommits(int count) { losses_ = count; }
  int Lost() const { return lost_; }

  Statement Prepare(std::string_view sql) override { return inner_->Prepare(sql); }
  void Exec(std::string_view sql) override { inner_->Exec(sql); }
  std::int64_t Changes() const override { return inner_->Changes(); }
  const std::string& Path() const override { return inner_->Path(); }
  void Begin(TransactionKind kind) override { inner_->Begin(kind); }
  void Commit() override {
    if (losses_ > 0) {
      // Counted before the throw, so the retry's commit finds the countdown one lower. With a
      // count of 1 the first commit throws and the second reaches inner_.
      --losses_;
      ++lost_;
      inner_->Rollback();
      throw StorageError("could not serialize access", StorageError::Cause::kConflict);
    }
    inner_->Commit();
  }
  void Rollback() override { inner_->Rollback(); }
  std::string_view SerialKey() const override { return inner_->SerialKey(); }
  bool HasTable(std::string_view name) override { return inner_->HasTable(name); }
  std::int64_t CountTables() override { return inner_->CountTables(); }
  void CheckIntact() override { inner_->CheckIntact(); }

 private:
  std::unique_ptr<Database> inner_;
  int losses_ = 0;
  int lost_ = 0;
};

}  // namespace backend::testing
