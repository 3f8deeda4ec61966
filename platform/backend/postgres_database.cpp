#include "platform/backend/postgres_database.h"

#include <libpq-fe.h>

#include <charconv>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "platform/backend/storage_error.h"

namespace backend {

namespace {

constexpr Oid kBigintOid = 20;
constexpr Oid kUntypedOid = 0;  // text: the server takes the column's type

bool Succeeded(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

std::string_view Field(const PGresult* result, int code) {
  const char* text = PQresultErrorField(result, code);
  return text != nullptr ? std::string_view(text) : std::string_view();
}

}  // namespace

class PostgresStatement final : public PreparedStatement {
 public:
  PostgresStatement(PostgresDatabase& db, std::string_view sql) : db_(db) {
    sql_ = PostgresDatabase::TranslatePlaceholders(sql, &params_);
    values_.resize(static_cast<std::size_t>(params_));
    numbers_.resize(static_cast<std::size_t>(params_), false);
  }
  ~PostgresStatement() override { PQclear(result_); }
  PostgresStatement(const PostgresStatement&) = delete;
  PostgresStatement& operator=(const PostgresStatement&) = delete;

  void Bind(int index, std::string_view text) override { Set(index, std::string(text), false); }
  void Bind(int index, std::int64_t number) override { Set(index, std::to_string(number), true); }
  void BindNull(int index) override { Set(index, std::nullopt, false); }

  bool Step() override {
    if (result_ == nullptr) Run();
    ++row_;
    return row_ < PQntuples(result_);
  }

  std::string_view View(int column) const override {
    return {PQgetvalue(result_, row_, column), static_cast<std::size_t>(PQgetlength(result_, row_, column))};
  }
  bool IsNull(int column) const override { return PQgetisnull(result_, row_, column) != 0; }
  std::int64_t Int(int column) const override {
    const std::string_view text = View(column);
    if (text == "t") return 1;  // a boolean column
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

  void Reset() override {
    PQclear(result_);
    result_ = nullptr;
    row_ = -1;
    for (auto& value : values_) value.reset();
    numbers_.assign(numbers_.size(), false);
  }

 private:
  void Set(int index, std::optional<std::string> value, bool number) {
    if (index < 1 || index > params_) {
      throw StorageError(fmt::format("backend database '{}': binding a value failed: no parameter ?{}", db_.Path(),
                                     index));
    }
    values_[static_cast<std::size_t>(index - 1)] = std::move(value);
    numbers_[static_cast<std::size_t>(index - 1)] = number;
  }

  // One server-side statement per set of parameter types.
  void Run() {
    std::string signature;
    std::vector<Oid> types;
    std::vector<const char*> values;
    for (int i = 0; i < params_; ++i) {
      const bool number = numbers_[static_cast<std::size_t>(i)];
      signature += number ? 'n' : 't';
      types.push_back(number ? kBigintOid : kUntypedOid);
      const auto& value = values_[static_cast<std::size_t>(i)];
      values.push_back(value ? value->c_str() : nullptr);
    }
    auto [it, added] = names_.try_emplace(signature);
    if (added) it->second = db_.NewStatementName();
    result_ = db_.Execute(it->second, sql_, params_, types.data(), values.data());
    row_ = -1;
  }

  PostgresDatabase& db_;
  std::string sql_;
  int params_ = 0;
  std::vector<std::optional<std::string>> values_;
  std::vector<bool> numbers_;
  std::map<std::string, std::string> names_;  // parameter types -> server-side name
  PGresult* result_ = nullptr;
  int row_ = -1;
};

PostgresDatabase::PostgresDatabase(const std::string& conninfo) : conninfo_(conninfo) {
  conn_ = PQconnectdb(conninfo_.c_str());
  if (conn_ == nullptr || PQstatus(conn_) != CONNECTION_OK) {
    std::string cause = conn_ != nullptr ? PQerrorMessage(conn_) : "out of memory";
    while (!cause.empty() && cause.back() == '\n') cause.pop_back();
    PQfinish(conn_);
    conn_ = nullptr;
    throw StorageError(fmt::format("cannot open the backend's PostgreSQL database: {}", cause));
  }
  name_ = fmt::format("postgresql:{}@{}", PQdb(conn_), PQhost(conn_));
  // Schema statements that find their table made already say so; nobody reads it.
  PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
  Exec("SET client_min_messages = warning");
}

PostgresDatabase::~PostgresDatabase() {
  statements_.clear();
  PQfinish(conn_);
}

std::string PostgresDatabase::TranslatePlaceholders(std::string_view sql, int* highest) {
  std::string out;
  out.reserve(sql.size());
  *highest = 0;
  char quote = 0;  // ' or " while inside one
  for (std::size_t i = 0; i < sql.size(); ++i) {
    const char c = sql[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
      out += c;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      const std::size_t end = sql.find('\n', i);
      const std::size_t stop = end == std::string_view::npos ? sql.size() : end;
      out.append(sql.substr(i, stop - i));
      i = stop - 1;
      continue;
    } else if (c == '?' && i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
      int number = 0;
      const auto [end, ec] = std::from_chars(sql.data() + i + 1, sql.data() + sql.size(), number);
      out += '$';
      out.append(sql.data() + i + 1, end);
      *highest = std::max(*highest, number);
      i = static_cast<std::size_t>(end - sql.data()) - 1;
      continue;
    }
    out += c;
  }
  return out;
}

std::string PostgresDatabase::NewStatementName() {
  return fmt::format("s{}", next_name_++);
}

Statement PostgresDatabase::Prepare(std::string_view sql) {
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    it = statements_.emplace(std::string(sql), std::make_unique<PostgresStatement>(*this, sql)).first;
  }
  return Statement(*it->second);
}

PGresult* PostgresDatabase::Execute(const std::string& name, const std::string& sql, int params,
                                    const unsigned int* types, const char* const* values) {
  auto it = prepared_.find(name);
  if (it == prepared_.end() || it->second != generation_) {
    PGresult* made = PQprepare(conn_, name.c_str(), sql.c_str(), params, types);
    if (!Succeeded(made)) Fail(made, "preparing a statement");
    PQclear(made);
    prepared_[name] = generation_;
  }
  PGresult* result = PQexecPrepared(conn_, name.c_str(), params, values, nullptr, nullptr, 0);
  if (!Succeeded(result)) Fail(result, "running a statement");
  const std::string_view command = PQcmdStatus(result);
  if (command.starts_with("INSERT") || command.starts_with("UPDATE") || command.starts_with("DELETE")) {
    const std::string_view count = PQcmdTuples(result);
    changes_ = 0;
    std::from_chars(count.data(), count.data() + count.size(), changes_);
  }
  return result;
}

void PostgresDatabase::Exec(std::string_view sql) {
  const std::string text(sql);
  PGresult* result = PQexec(conn_, text.c_str());
  if (!Succeeded(result)) Fail(result, "running a statement");
  PQclear(result);
}

void PostgresDatabase::Reconnect() {
  PQreset(conn_);
  ++generation_;
  if (PQstatus(conn_) != CONNECTION_OK) {
    std::string cause = PQerrorMessage(conn_);
    while (!cause.empty() && cause.back() == '\n') cause.pop_back();
    throw StorageError(fmt::format("backend database '{}' cannot be reached: {}", name_, cause));
  }
  Exec("SET client_min_messages = warning");
}

void PostgresDatabase::Begin(TransactionKind kind) {
  // Writes are serialisable: a read-modify-write that raced another process
  // fails with a conflict instead of losing the other's change.
  const char* begin =
      kind == TransactionKind::kWrite ? "BEGIN ISOLATION LEVEL SERIALIZABLE" : "BEGIN ISOLATION LEVEL REPEATABLE READ";
  if (PQstatus(conn_) != CONNECTION_OK) Reconnect();
  try {
    Exec(begin);
  } catch (const StorageError&) {
    // A connection the server dropped while idle shows only at its next use.
    if (PQstatus(conn_) == CONNECTION_OK) throw;
    Reconnect();
    Exec(begin);
  }
}

void PostgresDatabase::Commit() {
  Exec("COMMIT");
}

void PostgresDatabase::Rollback() {
  if (PQstatus(conn_) == CONNECTION_OK) Exec("ROLLBACK");
}

bool PostgresDatabase::HasTable(std::string_view name) {
  auto stmt = Prepare(
      "SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() AND table_name = ?1");
  stmt.Bind(1, name);
  return stmt.Step();
}

std::int64_t PostgresDatabase::CountTables() {
  auto stmt = Prepare("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()");
  stmt.Step();
  return stmt.Int(0);
}

void PostgresDatabase::Fail(PGresult* result, std::string_view doing) {
  const std::string state(Field(result, PG_DIAG_SQLSTATE));
  std::string cause = result != nullptr ? PQresultErrorMessage(result) : PQerrorMessage(conn_);
  if (cause.empty()) cause = PQerrorMessage(conn_);
  while (!cause.empty() && (cause.back() == '\n' || cause.back() == ' ')) cause.pop_back();
  PQclear(result);
  StorageError::Cause kind = StorageError::Cause::kOther;
  if (state == "23505") kind = StorageError::Cause::kUnique;
  // Serialisation failures and deadlocks: the transaction may simply run again.
  if (state == "40001" || state == "40P01") kind = StorageError::Cause::kConflict;
  if (state == "55P03") kind = StorageError::Cause::kBusy;
  throw StorageError(fmt::format("backend database '{}': {} failed: {}", name_, doing, cause), kind);
}

}  // namespace backend
