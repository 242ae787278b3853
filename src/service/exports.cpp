/*
 * Takes in play lists to be rendered as films, reports their progress and finds the finished
 * files. `Add` checks an upload, stores it as a row and wakes the render queue. The row's `error`
 * column carries the outcome: NULL while the export is waiting or rendering, empty once the film
 * is there, and otherwise the reason it failed. `List` and `Find` read that state, and the random
 * token in the row forms the public addresses.
 */
#include "service/exports.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/render/bitmap.h"
#include "platform/text/utf8.h"
#include "service/accounts.h"
#include "service/film/film_plan.h"
#include "service/secrets.h"

namespace harvelle {
namespace {

using enum WebProtocol::RequestError;
using Transaction = Database::Transaction;

// Stands for a missing "videoid", and a request that sends -1 gets the whole list too.
constexpr int ALL_VIDEOS = -1;
// Longer captions are cut, not refused.
constexpr int LONGEST_TEXT = 1000;
/// Twice what an hour of the shortest scenes has.
constexpr std::ptrdiff_t MOST_PLAY_LIST_VALUES = 2'000'000;

/// The address of one kind of file, around its export's token.
struct AddressForm {
    std::string_view start, end;

    // The reverse of `TokenIn`: the token "abc" gives "films/abc.mp4" below the base, and that
    // path gives "abc" again.
    std::string Of(std::string_view base, std::string_view token) const {
        return fmt::format("{}{}{}{}", base, start, token, end);
    }

    std::optional<std::string_view> TokenIn(std::string_view path) const {
        if (!path.starts_with(start) || !path.ends_with(end)) return std::nullopt;
        // The lengths cannot come out negative: `start` ends in a slash and `end` has none, so the
        // two never overlap in a path.
        return path.substr(start.size(), path.size() - start.size() - end.size());
    }
};

constexpr AddressForm FILM{"films/", ".mp4"}, THUMBNAIL{"thumbnails/", ".jpeg"};

/// A field that must be there but may be empty.
std::string Caption(const Request& request, std::string_view name) {
    const auto text = request.Find(name);
    if (!text) throw Refusal(RenderWrongAddjsonData, fmt::format("The request has no \"{}\".", name));
    return std::string(Utf8::Prefix(Utf8::Sanitise(*text), LONGEST_TEXT));
}

}  // namespace

JsonValue Exports::Add(const Request& request) {
    {
        // Strangers do not get to make the service unpack anything.
        Transaction transaction(mDatabase);
        // Only the check matters here, and the session is dropped. The block ends the transaction,
        // so that others can use the database while the upload is examined.
        Session::Require(transaction, request);
    }
    const int userVideoId = request.Integer("uservideoid", RenderWrongUserVideoId);
    const std::string_view playList = request.Text("json", RenderNoJson);
    const std::string_view thumbnail = request.Text("thumb", RenderThumbFileNotFound);
    const std::string name = Caption(request, "videoname"), description = Caption(request, "videodescr");
    CheckUpload(playList, thumbnail);

    std::int64_t id = 0;
    {
        Transaction transaction(mDatabase);
        // The session is required again, since it may have ended during the check. The parameters
        // are views, and temporaries such as the new token last until this whole statement is
        // done.
        id = transaction
                 .Run(
                     "INSERT INTO exports (account, token, user_video_id, name, description, thumbnail, play_list) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING id",
                     {Session::Require(transaction, request).account, Secrets::NewToken(), userVideoId, name,
                      description, Database::Blob{thumbnail}, playList})
                 .at(0)
                 .at(0)
                 .number;
        transaction.Commit();
    }
    // Follows the commit and the release of the lock, so the row is already there when the queue
    // wakes.
    mQueue.Wake();
    return std::to_string(id);
}

void Exports::CheckUpload(std::string_view playList, std::string_view thumbnail) {
    const std::scoped_lock lock(mChecking);
    try {
        // Estimates the number of values before anything is built from them: "[1,2,3]" has one
        // bracket and two commas, which makes 3. Such characters inside strings count too, so the
        // estimate errs on the high side.
        if (std::ranges::count_if(playList, [](char c) { return c == ',' || c == '[' || c == '{'; }) >
            MOST_PLAY_LIST_VALUES)
            throw std::runtime_error("the play list is too large");
        ScenesSequence list;
        list.RestoreFromString(playList);
        // Built only to see whether it throws, and then discarded. A play list that cannot become
        // a film is thus refused now instead of failing in the queue.
        const FilmPlan plan(std::move(list), *mMusics);
    } catch (const std::runtime_error& error) {
        throw Refusal(RenderWrongAddjsonData, fmt::format("This video cannot be exported: {}.", error.what()));
    }
    if (!DecodeJpeg(thumbnail)) throw Refusal(RenderThumbFileNotFound, "The thumbnail is not a JPEG picture.");
}

JsonValue Exports::List(const Request& request) {
    // Taken first, so that a render that ends meanwhile never shows as waiting again.
    auto percentages = mQueue.Percentages();
    Transaction transaction(mDatabase);
    const Session session = Session::Require(transaction, request);
    const int wanted = request.Find("videoid") ? request.Integer("videoid", RenderWrongVideo) : ALL_VIDEOS;
    // With ?2 as 1 the condition holds for each export of the account, and with 0 only the wanted
    // id passes. The account is compared in both cases, so another user's export counts as not
    // found.
    const auto rows = transaction.Run(
        "SELECT id, user_video_id, name, description, error IS NOT NULL, error, token FROM exports "
        "WHERE account = ?1 AND (?2 OR id = ?3) ORDER BY id",
        {session.account, wanted == ALL_VIDEOS ? 1 : 0, wanted});
    // An account without exports gets an empty list. Only a particular id that is missing is an
    // error.
    if (rows.empty() && wanted != ALL_VIDEOS) throw Refusal(RenderVideoNotFound, "There is no such export.");

    JsonValue::Array list;
    for (const auto& row : rows) {
        // A cell reads NULL and the empty text alike, so the query asks for IS NOT NULL in a
        // column of its own. A failed export has also ended: it is "ready" with 0 percent and a
        // message.
        const bool ended = row[4].number != 0, rendered = ended && row[5].text.empty();
        const std::string& token = row[6].text;
        list.emplace_back(JsonValue::Object{
            {"id", row[0].number},
            {"user_video_id", row[1].number},
            {"video_name", row[2].text},
            {"video_descr", row[3].text},
            {"percent", rendered ? 100
                        : ended  ? 0
                                 : percentages[row[0].number]},
            {"ready", ended ? 1 : 0},
            {"errmsg", row[5].text},
            {"videourl", rendered ? FILM.Of(mSettings.publicUrl, token) : ""},
            {"thumburl", THUMBNAIL.Of(mSettings.publicUrl, token)},
        });
    }
    return list;
}

// Asks for no session: whoever knows the token gets the file.
std::optional<Download> Exports::Find(std::string_view path) {
    Transaction transaction(mDatabase);
    if (const auto token = FILM.TokenIn(path)) {
        // The empty `error` lets a film be found only once its render has succeeded. A thumbnail
        // has no such condition and is there from the start.
        if (const auto row = transaction.First("SELECT id FROM exports WHERE token = ? AND error = ''", {*token}))
            return Download{"video/mp4", mQueue.FilmOf(row->at(0).number)};
    }
    if (const auto token = THUMBNAIL.TokenIn(path)) {
        if (auto row = transaction.First("SELECT thumbnail FROM exports WHERE token = ?", {*token}))
            return Download{"image/jpeg", std::move(row->at(0).text)};
    }
    return std::nullopt;
}

}  // namespace harvelle
