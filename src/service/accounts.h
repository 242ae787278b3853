#pragma once

#include "foundation/json/json_value.h"
#include "service/database.h"
#include "service/mailer.h"
#include "service/request.h"

namespace harvelle {

/// Whom a request comes from.
struct Session {
    /// The session of the request's "sessionid", if it is a living one.
    static std::optional<Session> Find(Database::Transaction& transaction, const Request& request);
    /// Throws a `Refusal` where `Find` gives none.
    static Session Require(Database::Transaction& transaction, const Request& request);

    std::string hash;
    std::int64_t account = 0;
    std::string email;  ///< empty for an anonymous one
};

/// The operations that sign in and that delete an account. Each returns its result or throws a `Refusal`.
class Accounts {
public:
    Accounts(Database& database, const ServiceSettings& settings)
        : mDatabase(database), mSettings(settings), mMailer(settings) {}

    JsonValue RequestCode(const Request& request);
    JsonValue LogInWithCode(const Request& request);
    JsonValue LogInAnonymously();
    /// Returns the ids of the exports that went with it, whose renders and films are the caller's to remove.
    std::vector<std::int64_t> Delete(const Request& request);

private:
    void ReserveCode(const MailAddress& email);
    void UseCode(Database::Transaction& transaction, const MailAddress& email, std::string_view code);

    Database& mDatabase;
    const ServiceSettings& mSettings;
    Mailer mMailer;
};

}  // namespace harvelle
