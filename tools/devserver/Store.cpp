/*
 * Wraps a SQLite connection so that failures become exceptions. Each call prepares a `Query`,
 * which binds its parameters, steps and finalizes its statement when it goes out of scope. Writes
 * outside `Transact` commit by themselves; those inside it stand or fall together.
 */
#include "devserver/Store.h"

#include <sqlite3.h>

#include "base/Error.h"

namespace qiluan::devserver {
namespace {

// How long a statement waits for a lock that another connection holds before it fails.
constexpr int BusyLimitMs = 2000;

// A committed transaction survives the end of the process, however sudden.
constexpr const char* Schema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, salt TEXT NOT NULL, hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS records (
    user INTEGER NOT NULL, name TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (user, name));
)";

// Call it right after the failing call, because the message is that of the connection's latest
// one.
void Check(sqlite3* database, int result) {
  if (result != SQLITE_OK) throw Error("the database says: {}", sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
  Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

/// One statement with its parameters bound.
class Query {
 public:
  // The comma fold binds from left to right, and SQLite counts parameters from 1. When a bind
  // fails, `statement_` already owns the statement and finalizes it.
  template <class... Parameters>
  Query(sqlite3* database, const char* sql, const Parameters&... parameters) : database_(database) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    statement_.reset(statement);
    int index = 0;
    (Check(database, Bind(++index, parameters)), ...);
  }

  /// Runs to the next row, and tells whether there is one.
  bool Step() {
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(database_, result);
    return result == SQLITE_ROW;
  }

  // Columns count from 0, unlike parameters.
  int Int(int column) const { return sqlite3_column_int(statement_.get(), column); }
  // Copies the text, as SQLite's pointer dies with the next step or the statement. A NULL column
  // would give a null pointer; the text columns of the schema are NOT NULL.
  std::string Text(int column) const {
    return reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  }

 private:
  int Bind(int index, int number) { return sqlite3_bind_int(statement_.get(), index, number); }
  int Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the argument needn't live until the step.
    return sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }

  sqlite3* database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
  // `absolute` gives a bare file name a parent folder too.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  sqlite3* database = nullptr;
  const int result = sqlite3_open(file.c_str(), &database);
  // SQLite usually hands out a handle even when opening fails. It is owned before the check, which
  // reads its message, and is then closed.
  database_.reset(database);
  Check(database, result);
  // Set before the schema runs, so that this too waits for a lock.
  sqlite3_busy_timeout(database, BusyLimitMs);
  Execute(database, Schema);
}

// Can't be nested, since SQLite refuses a BEGIN inside a transaction. A failed COMMIT is rolled
// back like a throw from `work`.
void Store::Transact(const std::function<void()>& work) {
  Execute(database_.get(), "BEGIN");
  try {
    work();
    Execute(database_.get(), "COMMIT");
  } catch (...) {
    // The result is ignored, so that the first error is the one that reaches the caller.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::optional<Store::Account> Store::FindAccount(const std::string& name) {
  Query query(database_.get(), "SELECT id, salt, hash FROM accounts WHERE name = ?", name);
  if (!query.Step()) return std::nullopt;
  return Account{query.Int(0), query.Text(1), query.Text(2)};
}

bool Store::HasUser(int userId) { return Query(database_.get(), "SELECT 1 FROM accounts WHERE id = ?", userId).Step(); }

int Store::AddAccount(const std::string& name, const std::string& salt, const std::string& passwordHash) {
  // `max` yields a row even for an empty table, with NULL, so the first user gets 100001 and the
  // next 100002. A name already taken breaks UNIQUE and throws.
  Query(database_.get(), "INSERT INTO accounts SELECT coalesce(max(id) + 1, ?), ?, ?, ? FROM accounts", FirstUserId,
        name, salt, passwordHash)
      .Step();
  // An INTEGER PRIMARY KEY is the rowid itself, so this is the new id.
  return static_cast<int>(sqlite3_last_insert_rowid(database_.get()));
}

std::optional<std::string> Store::ReadRecord(int userId, const std::string& name) {
  Query query(database_.get(), "SELECT json FROM records WHERE user = ? AND name = ?", userId, name);
  return query.Step() ? std::optional(query.Text(0)) : std::nullopt;
}

void Store::WriteRecord(int userId, const std::string& name, const std::string& json) {
  // The key is (user, name), so an older record of that name is replaced.
  Query(database_.get(), "REPLACE INTO records VALUES (?, ?, ?)", userId, name, json).Step();
}

}  // namespace qiluan::devserver
