#pragma once

#include "service/database.h"

namespace harvelle {

/// Everything that the service knows, but for the films themselves. Deleting an account's row deletes all of it.
inline constexpr Database::Sql SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        email TEXT UNIQUE                     -- NULL for an anonymous one
    );
    CREATE TABLE IF NOT EXISTS sessions (
        hash TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        -- A device that missed the answer to its save goes on with its old id, which then stands for the new one.
        old_save_id INTEGER,
        stands_for INTEGER
    );
    CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account);
    CREATE TABLE IF NOT EXISTS codes (
        email TEXT PRIMARY KEY,
        asked_at INTEGER NOT NULL,
        wrong_tries INTEGER NOT NULL DEFAULT 0,
        salt TEXT,
        hash TEXT                             -- NULL until the mail has gone
    );
    CREATE TABLE IF NOT EXISTS saves (
        account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        id INTEGER NOT NULL,
        data TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS save_requests (
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        request_id TEXT NOT NULL,
        save_id INTEGER,                      -- NULL for a blocked one
        hash TEXT,
        PRIMARY KEY (account, request_id)
    );
    CREATE TABLE IF NOT EXISTS exports (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        token TEXT NOT NULL UNIQUE,           -- the part of its addresses that cannot be guessed
        user_video_id INTEGER NOT NULL,
        name TEXT NOT NULL,
        description TEXT NOT NULL,
        error TEXT,                           -- NULL until the render has ended; empty when it went well
        thumbnail BLOB NOT NULL,
        play_list TEXT                        -- until the render has ended
    );
    CREATE INDEX IF NOT EXISTS exports_by_account ON exports (account);
    CREATE INDEX IF NOT EXISTS exports_waiting ON exports (id) WHERE error IS NULL;
)";

}  // namespace harvelle
