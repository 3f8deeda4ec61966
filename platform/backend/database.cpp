#include "platform/backend/database.h"

namespace backend {

Statement::~Statement() {
  if (prepared_ != nullptr) prepared_->Reset();
}

Statement& Statement::Bind(int index, std::string_view text) {
  prepared_->Bind(index, text);
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
  prepared_->Bind(index, number);
  return *this;
}

Statement& Statement::BindNull(int index) {
  prepared_->BindNull(index);
  return *this;
}

Statement& Statement::BindOptional(int index, const std::optional<std::string>& text) {
  return text ? Bind(index, std::string_view(*text)) : BindNull(index);
}

void Statement::Run() {
  while (Step()) {
  }
}

std::optional<std::string> Statement::OptionalText(int column) const {
  if (prepared_->IsNull(column)) return std::nullopt;
  return Text(column);
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    db_.Rollback();
  } catch (...) {  // nothing more can be done: the connection ends the transaction itself
  }
}

void Transaction::Commit() {
  db_.Commit();
  open_ = false;
}

}  // namespace backend
