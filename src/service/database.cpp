/*
 * Wraps one SQLite connection that all threads share. A `Transaction` takes the mutex, begins, and
 * lets go of it only after a commit or a rollback. Its statements pass through `Run`, which binds
 * the parameters, collects the rows and turns errors into exceptions. The mutex is not recursive,
 * so a thread that has a transaction must not open a second one or call `Scrub`.
 */
#include "service/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace harvelle {
namespace {

void Check(sqlite3* connection, int result, int expected = SQLITE_OK) {
    // The message is that of the connection's latest call, so a result has to be checked before
    // the next call is made.
    if (result != expected) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

/// SQLite takes a null pointer for NULL, and an empty view may have one.
const char* Start(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

// SQLITE_STATIC means that SQLite keeps the pointer and copies nothing. The bytes must stay in
// place until the statement has run, which `Run` ensures by finishing within the call.
int Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* text = std::get_if<std::string_view>(&parameter))
        return sqlite3_bind_text64(statement, index, Start(*text), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    const std::string_view bytes = std::get<Database::Blob>(parameter).bytes;
    return sqlite3_bind_blob64(statement, index, Start(bytes), bytes.size(), SQLITE_STATIC);
}

Database::Cell ReadCell(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return {sqlite3_column_int64(statement, column)};
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    // SQLite gives a null pointer for NULL and for a value of no length, and both become the empty
    // cell.
    if (!bytes) return {};
    return {.text = {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))}};
}

}  // namespace

Database::Transaction::Transaction(Database& database)
    : mLock(database.mMutex), mConnection(database.mConnection.get()) {
    Run("BEGIN");
}

Database::Transaction::~Transaction() {
    // Autocommit is off only between BEGIN and its end, so this does nothing after a commit. The
    // lock is a member and is released after this body.
    if (!sqlite3_get_autocommit(mConnection)) sqlite3_exec(mConnection, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::vector<Database::Row> Database::Transaction::Run(Sql sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement of the text is compiled. Several at once need `Execute`.
    Check(mConnection, sqlite3_prepare_v2(mConnection, sql.Text(), -1, &statement, nullptr));
    // Finalises the statement also when binding or stepping throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int index = 1; const Parameter& parameter : parameters)
        Check(mConnection, Bind(statement, index++, parameter));

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(ReadCell(statement, column));
    }
    Check(mConnection, result, SQLITE_DONE);
    return rows;
}

// Runs the statement to its end and fetches every row, so an UPDATE with RETURNING is carried out
// in full.
std::optional<Database::Row> Database::Transaction::First(Sql sql, std::initializer_list<Parameter> parameters) {
    auto rows = Run(sql, parameters);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

Database::Database(const std::filesystem::path& file, Sql schema) : mConnection(nullptr, sqlite3_close) {
    // Only a backup or a curious administrator ever holds the file besides us.
    constexpr int PATIENCE_MS = 5000;
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(absolute(file).c_str(), &connection);
    // SQLite can hand out a connection even when opening fails. It is owned before the check, so
    // that it gets closed.
    mConnection.reset(connection);
    Check(connection, opened);
    sqlite3_busy_timeout(connection, PATIENCE_MS);
    // Foreign keys are a setting of the connection, not of the file, and have to be turned on at
    // each start.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");
    Execute(schema);
}

void Database::Scrub() {
    // `secure_delete` overwrites deleted content in the database, but older pages can linger in
    // the write-ahead log until it is emptied.
    Execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

void Database::Execute(Sql statements) {
    const std::scoped_lock lock(mMutex);
    Check(mConnection.get(), sqlite3_exec(mConnection.get(), statements.Text(), nullptr, nullptr, nullptr));
}

}  // namespace harvelle
