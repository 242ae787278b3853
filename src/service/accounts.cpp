/*
 * Signs users in, by a mailed code or anonymously, and deletes accounts. A code passes through
 * three steps: `RequestCode` reserves a row in `codes`, mails the code, then stores its salted
 * hash, and `LogInWithCode` later spends it through `UseCode`. The client holds a session id of
 * which the database has only the hash, so `Session::Find` hashes what a request brings before it
 * looks. A `Transaction` holds the database's lock while it lives, which is why the mail goes out
 * between two of them.
 */
#include "service/accounts.h"

#include "platform/system/log.h"
#include "service/secrets.h"

namespace harvelle {
namespace {

using enum WebProtocol::RequestError;
using Transaction = Database::Transaction;

// Also handed to the mailer, so the mail and the expiry check in `UseCode` go by the same number.
constexpr int CODE_MINUTES = 10;
constexpr int CODE_SECONDS = CODE_MINUTES * 60;
constexpr int CODE_TRIES = 5;
constexpr int RESEND_SECONDS = 60;
/// An expired code is remembered this long, so that its user can be told what is wrong with it.
constexpr int FORGET_SECONDS = 24 * 60 * 60;

MailAddress RequireEmail(const Request& request) {
    const std::string_view text = Trimmed(request.Find("email").value_or(""));
    if (text.empty()) throw Refusal(AuthEmptyEmail, "Please enter your e-mail address.");
    const auto email = MailAddress::Parse(text);
    if (!email || text.find('.', text.find('@')) == std::string_view::npos)
        throw Refusal(AuthIncorrectEmail, "That does not look like an e-mail address.");
    return *email;
}

// The id itself exists only in the return value. The session becomes real with the caller's
// commit, so the id must not be given out before that.
std::string OpenSession(Transaction& transaction, std::int64_t account) {
    std::string id = Secrets::NewToken();
    transaction.Run("INSERT INTO sessions (hash, account) VALUES (?, ?)", {Secrets::Hash(id), account});
    return id;
}

/// Ends an anonymous account and gives what it has to another. Returns the id of its cloud save if that came along,
/// which it does unless the other has one, and else 0.
std::int64_t Absorb(Transaction& transaction, std::int64_t anonymous, std::int64_t account) {
    // What is to be kept moves before the account's row is deleted, as the old id belongs to
    // nobody afterwards.
    transaction.Run("UPDATE exports SET account = ? WHERE account = ?", {account, anonymous});
    // Where the other account has a save, OR IGNORE skips the row and RETURNING yields nothing,
    // which becomes the 0 below.
    const auto save = transaction.First("UPDATE OR IGNORE saves SET account = ? WHERE account = ? RETURNING id",
                                        {account, anonymous});
    transaction.Run("DELETE FROM accounts WHERE id = ?", {anonymous});
    return save ? save->front().number : 0;
}

}  // namespace

std::optional<Session> Session::Find(Transaction& transaction, const Request& request) {
    std::string hash = Secrets::Hash(request.Find("sessionid").value_or(""));
    // The join makes a session whose account is gone count as none. An e-mail that is NULL is read
    // as the empty text, the mark of an anonymous session.
    auto row = transaction.First("SELECT id, email FROM sessions JOIN accounts ON id = account WHERE hash = ?", {hash});
    if (!row) return std::nullopt;
    return Session{std::move(hash), row->at(0).number, std::move(row->at(1).text)};
}

Session Session::Require(Transaction& transaction, const Request& request) {
    auto session = Find(transaction, request);
    if (!session) throw Refusal(AuthNoSession, "Your session has ended. Please sign in again.");
    return std::move(*session);
}

JsonValue Accounts::RequestCode(const Request& request) {
    const MailAddress email = RequireEmail(request);
    // Commits a transaction of its own, so the lock is free again before the mail is sent.
    ReserveCode(email);

    // Others go on while the mail is sent. The code counts only afterwards, or failed mails would buy free tries.
    const std::string code = Secrets::NewCode(), salt = Secrets::NewToken();
    try {
        mMailer.SendCode(email, code, CODE_MINUTES);
    } catch (const std::runtime_error& error) {
        Log::Report("cannot send a sign-in code: {}", error.what());
        Transaction transaction(mDatabase);
        // Without its row the address need not sit out the resend wait, and the user can try again
        // at once.
        transaction.Run("DELETE FROM codes WHERE email = ?", {email.Text()});
        transaction.Commit();
        throw Refusal(AuthCantSendTempPassEmail, "The e-mail could not be sent. Please try again later.");
    }
    Transaction transaction(mDatabase);
    // Until this update the reserved row has no hash, and `UseCode` passes over such rows.
    transaction.Run("UPDATE codes SET salt = ?, hash = ? WHERE email = ?",
                    {salt, Secrets::Hash(salt + code), email.Text()});
    transaction.Commit();
    return true;
}

// The check and the new row share one transaction, so of two requests at the same moment only one
// gets through.
void Accounts::ReserveCode(const MailAddress& email) {
    const std::int64_t now = mSettings.now();
    Transaction transaction(mDatabase);
    // After a request at second 1000, another is refused up to 1059 and accepted from 1060.
    if (transaction.First("SELECT 1 FROM codes WHERE email = ? AND asked_at > ?", {email.Text(), now - RESEND_SECONDS}))
        throw Refusal(AuthWaitBeforeNextRequestTempPass,
                      "A code has just been sent. Please wait a minute before you ask for another.");
    transaction.Run("DELETE FROM codes WHERE asked_at < ?", {now - FORGET_SECONDS});
    // REPLACE drops the address's older row whole: the earlier code stops working here, before the
    // new one is mailed, and the columns not named start from their defaults.
    transaction.Run("REPLACE INTO codes (email, asked_at) VALUES (?, ?)", {email.Text(), now});
    transaction.Commit();
}

// Spending the code, merging the accounts and opening the session are committed together. If a
// later step fails, the code is still there to be used.
JsonValue Accounts::LogInWithCode(const Request& request) {
    const MailAddress email = RequireEmail(request);
    Transaction transaction(mDatabase);
    UseCode(transaction, email, Trimmed(request.Find("temppass").value_or("")));
    // The first sign-in creates the account and later ones change nothing. An ignored insert would
    // return no id, hence the separate SELECT.
    transaction.Run("INSERT OR IGNORE INTO accounts (email) VALUES (?)", {email.Text()});
    const std::int64_t account =
        transaction.Run("SELECT id FROM accounts WHERE email = ?", {email.Text()}).at(0).at(0).number;

    // A session that has ended is no obstacle: signing in is how a device gets out of that.
    const auto earlier = Session::Find(transaction, request);
    // Only an anonymous session is merged. The account of one that has an e-mail stays as it is.
    const bool moved = earlier && earlier->email.empty();
    const std::int64_t saveId = moved ? Absorb(transaction, earlier->account, account) : 0;
    const std::string session = OpenSession(transaction, account);
    transaction.Commit();
    return JsonValue::Object{{"sessionid", session}, {"moved", moved}, {"saveid", saveId}};
}

// Takes the caller's transaction and returns normally only for the right code. The order of the
// checks decides which message the user sees.
void Accounts::UseCode(Transaction& transaction, const MailAddress& email, std::string_view code) {
    // The app adds the full stop to the messages about an empty and a wrong code.
    if (code.empty()) throw Refusal(AuthEmptyTempPass, "The code is empty");
    const auto row = transaction.First(
        "SELECT asked_at, wrong_tries, salt, hash FROM codes WHERE email = ? AND hash IS NOT NULL", {email.Text()});
    if (!row)
        throw Refusal(AuthNoEmailRequestTempPass, "No code is waiting for this address. Please ask for a new one.");
    // Counted from the request, not from the arrival of the mail. At exactly 600 seconds the code
    // still works, at 601 it does not.
    if (mSettings.now() - row->at(0).number > CODE_SECONDS)
        throw Refusal(AuthRequestTempPass, "The code has expired. Please ask for a new one.");
    // Stands before the comparison, so after five wrong codes even the right one is refused.
    if (row->at(1).number >= CODE_TRIES)
        throw Refusal(AuthWrongTempPassAttemptsExceed, "Too many wrong codes. Please ask for a new one.");
    if (Secrets::Hash(row->at(2).text + std::string(code)) != row->at(3).text) {
        transaction.Run("UPDATE codes SET wrong_tries = wrong_tries + 1 WHERE email = ?", {email.Text()});
        // The exception would otherwise roll the count back and make tries unlimited. This ends
        // the caller's transaction too, so the caller must not have written anything before this
        // call that depends on success.
        transaction.Commit();
        throw Refusal(AuthWrongTempPass, "The code is wrong");
    }
    // Makes the code good for one sign-in, once the caller commits.
    transaction.Run("DELETE FROM codes WHERE email = ?", {email.Text()});
}

JsonValue Accounts::LogInAnonymously() {
    Transaction transaction(mDatabase);
    const std::int64_t account = transaction.Run("INSERT INTO accounts DEFAULT VALUES RETURNING id").at(0).at(0).number;
    const std::string session = OpenSession(transaction, account);
    transaction.Commit();
    return session;
}

// The ids are read before the account is deleted, because the exports go with it and could not be
// listed afterwards.
std::vector<std::int64_t> Accounts::Delete(const Request& request) {
    Transaction transaction(mDatabase);
    const Session session = Session::Require(transaction, request);
    std::vector<std::int64_t> exports;
    for (const auto& row : transaction.Run("SELECT id FROM exports WHERE account = ?", {session.account}))
        exports.push_back(row[0].number);
    transaction.Run("DELETE FROM codes WHERE email = ?", {session.email});
    transaction.Run("DELETE FROM accounts WHERE id = ?", {session.account});
    transaction.Commit();
    // Comes after the commit, so a deletion that fails leaves the mailer as it was.
    mMailer.Forget(session.email);
    return exports;
}

}  // namespace harvelle
