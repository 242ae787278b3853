/*
 * Keeps one save for each account, numbered upwards, and detects when a device works from an
 * outdated one. `Save` and `Check` both begin by building an `Attempt`, which reads all that their
 * decision needs inside the caller's transaction. Request ids are recorded in `save_requests`, so
 * that a repeated `Save` gets its first answer again and one that `Check` has given up on cannot
 * be stored late. The lock of the transaction keeps these readings true until the answer is
 * decided.
 */
#include "service/cloud.h"

#include "platform/system/md5.h"
#include "platform/text/utf8.h"
#include "service/accounts.h"

namespace harvelle::Cloud {
namespace {

using enum WebProtocol::RequestError;
using Transaction = Database::Transaction;

constexpr size_t LONGEST_REQUEST_ID = 128;

/// What a save and a check both say, and what the service knows about it.
struct Attempt {
    // The session is required first, so a device that is signed out hears that before any
    // complaint about its fields.
    Attempt(Transaction& transaction, const Request& request)
        : session(Session::Require(transaction, request)),
          requestId(request.Text("requestid", CloudEmptyRequestId)),
          saveId(request.Integer("saveid", CloudWrongSaveId)),
          hash(Lowered(request.Text("savehash", CloudEmptySaveHash))) {
        if (requestId.size() > LONGEST_REQUEST_ID) throw Refusal(CloudEmptyRequestId, "The request's id is too long.");
        // Without a save `currentId` stays 0, so a device that sends 0 counts as up to date and
        // may store the first one.
        if (const auto save = transaction.First("SELECT id FROM saves WHERE account = ?", {session.account}))
            currentId = save->at(0).number;
        const auto earlier =
            transaction.First("SELECT save_id, hash FROM save_requests WHERE account = ? AND request_id = ?",
                              {session.account, requestId});
        seen = earlier.has_value();
        // An id that comes back with other data is seen but not stored, which `Save` answers with
        // BLOCKED. A row that `Check` wrote was given no hash and ends the same way.
        if (earlier && earlier->at(1).text == hash) storedAs = earlier->at(0).number;
        // The second way covers a device that never heard the answer to its own save. Say it sent
        // 4 and the save became 5: `Check` notes that 4 stands for 5, and its next save with 4
        // passes. Once another device stores 6, the note no longer matches.
        upToDate = saveId == currentId ||
                   transaction.First("SELECT 1 FROM sessions WHERE hash = ? AND old_save_id = ? AND stands_for = ?",
                                     {session.hash, saveId, currentId});
    }

    Session session;
    // A view, so the request must outlive the attempt.
    std::string_view requestId;
    int saveId;
    std::string hash;

    std::int64_t currentId = 0;
    bool seen = false;          ///< the request id has been stored or blocked
    std::int64_t storedAs = 0;  ///< the id that this very request got, if any
    bool upToDate = false;      ///< the device has, or itself made, the current save
};

JsonValue Status(std::string_view status, std::int64_t saveId) {
    return JsonValue::Object{{"saveStatus", status}, {"saveid", saveId}};
}

}  // namespace

JsonValue Save(Database& database, const Request& request) {
    // The work on the data comes first, while others can still use the database.
    const std::string_view data = request.Find("data").value_or("");
    const std::string digest = Md5Hex(data);
    const bool isText = Utf8::Sanitise(data) == data;

    Transaction transaction(database);
    const Attempt attempt(transaction, request);
    // The data was examined above but is refused only here, so that an ended session is reported
    // first.
    if (data.empty() || !isText) throw Refusal(CloudEmptyData, "The data to save is empty or is not text.");
    if (attempt.hash != digest) throw Refusal(CloudEmptySaveHash, "The data was damaged on its way. Please try again.");
    // Must come before the test of `seen`, which is true here as well. The id is the one given
    // then, even if newer saves have followed.
    if (attempt.storedAs != 0) return Status("SAVED", attempt.storedAs);
    if (attempt.seen) return Status("BLOCKED", attempt.currentId);
    if (!attempt.upToDate && request.Find("override") != "1") return Status("CONFLICT", attempt.currentId);

    // The first save gets 1, and one made over save 4 gets 5, also when it overrides a conflict.
    const std::int64_t account = attempt.session.account, id = attempt.currentId + 1;
    transaction.Run("REPLACE INTO saves VALUES (?, ?, ?)", {account, id, data});
    // Committed together with the save, so `Check` never finds one without the other.
    transaction.Run("INSERT INTO save_requests VALUES (?, ?, ?, ?)", {account, attempt.requestId, id, digest});
    transaction.Commit();
    return Status("SAVED", id);
}

JsonValue Check(Database& database, const Request& request) {
    Transaction transaction(database);
    const Attempt attempt(transaction, request);
    const bool found = attempt.storedAs != 0;
    // A request may have been stored and since been replaced by another device's save. It is then
    // reported as found, but does not make this device current.
    const bool isCurrent = found && attempt.storedAs == attempt.currentId;
    if (isCurrent) {
        transaction.Run("UPDATE sessions SET old_save_id = ?, stands_for = ? WHERE hash = ?",
                        {attempt.saveId, attempt.currentId, attempt.session.hash});
    } else if (!attempt.seen) {
        // Blocks the id: if the delayed `Save` arrives after all, it finds itself seen and stores
        // nothing.
        transaction.Run("INSERT INTO save_requests (account, request_id) VALUES (?, ?)",
                        {attempt.session.account, attempt.requestId});
    }
    transaction.Commit();
    return Status(isCurrent || attempt.upToDate ? "OK" : "CONFLICT", attempt.currentId)
        .Set("requestFound", found ? 1 : 0);
}

JsonValue Load(Database& database, const Request& request) {
    Transaction transaction(database);
    auto save = transaction.First("SELECT id, data FROM saves WHERE account = ?",
                                  {Session::Require(transaction, request).account});
    if (!save) throw Refusal(CloudNoData, "Nothing has been saved to the cloud yet.");
    const std::int64_t id = save->at(0).number;
    // No id and 0 both ask for whatever save is current.
    const int wanted = request.Find("saveid") ? request.Integer("saveid", CloudWrongSaveId) : 0;
    if (wanted != 0 && wanted != id) throw Refusal(CloudWrongSaveId, "The cloud no longer has that save.");
    JsonValue result = JsonValue::Object{{"saveid", id}};
    result.Set("data", std::move(save->at(1).text));
    return result;
}

}  // namespace harvelle::Cloud
