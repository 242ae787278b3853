#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace harvelle {

/// An SQLite file that threads take turns on. What is committed is on the disk. Failures throw `std::runtime_error`.
class Database {
public:
    /// A statement. It can only be a literal, so no outside text can become SQL.
    class Sql {
    public:
        consteval Sql(const char* text) : mText(text) {}
        const char* Text() const { return mText; }

    private:
        const char* mText;
    };

    struct Blob {
        std::string_view bytes;
    };
    using Parameter = std::variant<std::int64_t, std::string_view, Blob>;

    /// One value of a result. NULL reads as 0 and as the empty text.
    struct Cell {
        std::int64_t number = 0;
        std::string text;
    };
    using Row = std::vector<Cell>;

    /// Has the database to itself while it lives, and rolls back unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        std::vector<Row> Run(Sql sql, std::initializer_list<Parameter> parameters = {});
        std::optional<Row> First(Sql sql, std::initializer_list<Parameter> parameters = {});
        void Commit() { Run("COMMIT"); }

    private:
        std::scoped_lock<std::mutex> mLock;
        sqlite3* mConnection;  // owned by the database
    };

    /// Opens or creates the file and runs `schema`, which may hold several statements.
    Database(const std::filesystem::path& file, Sql schema);

    /// Leaves no trace of deleted rows in the journal.
    void Scrub();

private:
    void Execute(Sql statements);

    std::mutex mMutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

}  // namespace harvelle
