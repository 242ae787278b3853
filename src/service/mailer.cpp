/*
 * Checks e-mail addresses and sends sign-in codes to them. SendCode composes one message and hands
 * it to libcurl when an SMTP address is set, or else writes it to a file in the mail folder. Such
 * a file's name ends with a hash of the recipient's address, by which Forget finds it again
 * without opening it.
 */
#include "service/mailer.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

#include <algorithm>

#include "platform/net/fetch.h"
#include "platform/system/files.h"
#include "platform/system/log.h"
#include "platform/system/url.h"
#include "service/request.h"
#include "service/secrets.h"

namespace harvelle {
namespace {

constexpr long SMTP_TIMEOUT_SECONDS = 30;

/// Whether the text is words of letters, digits and `others`, with single dots between them.
bool IsDotted(std::string_view text, std::string_view others) {
    // Capitals are refused, so the text has to be lowered first, as Parse does.
    const auto allowed = [others](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || others.find(c) != std::string_view::npos;
    };
    return !text.empty() && text.front() != '.' && text.back() != '.' && text.find("..") == std::string_view::npos &&
           std::ranges::all_of(text, allowed);
}

/// What the names of all files for one address end with.
std::string FileEnding(std::string_view address) {
    // The precision cuts the hash to 16 characters, which keeps the address itself out of the file
    // name.
    return fmt::format("-{:.16}.eml", Secrets::Hash(address));
}

// The read callback for libcurl. It takes what it hands over off the front of the view, and so
// returns 0 once all is sent, which libcurl takes as the end of the mail.
size_t Feed(char* buffer, size_t, size_t count, void* unsent) {
    auto& rest = *static_cast<std::string_view*>(unsent);
    const size_t fed = rest.copy(buffer, count);
    rest.remove_prefix(fed);
    return fed;
}

}  // namespace

std::optional<MailAddress> MailAddress::Parse(std::string_view text) {
    constexpr size_t LONGEST = 254;
    const std::string address = Lowered(Trimmed(text));
    // This finds the first @; a second one would land in the domain part, where IsDotted refuses
    // it. A name such as "a..b" fails as well.
    const size_t at = address.find('@');
    if (at == std::string::npos || address.size() > LONGEST) return std::nullopt;
    if (!IsDotted(address.substr(0, at), "+-_'") || !IsDotted(address.substr(at + 1), "-")) return std::nullopt;
    return MailAddress(address);
}

// The settings are kept by reference and must outlive the mailer.
Mailer::Mailer(const ServiceSettings& settings) : mSettings(settings), mFolder(settings.dataFolder / "mail") {
    if (!MailAddress::Parse(settings.mailFrom)) throw std::runtime_error("the sender is not an e-mail address");
    // Mail that goes to files needs neither a scheme nor libcurl.
    if (settings.smtpUrl.empty()) return;
    // The address is not quoted, since it may hold a password.
    if (const std::string scheme = UrlScheme(settings.smtpUrl); scheme != "smtp" && scheme != "smtps")
        throw std::runtime_error("the mail server's address must start with smtp:// or smtps://");
    // Done here once, so that the threads that send later do not each set libcurl up.
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void Mailer::SendCode(const MailAddress& to, std::string_view code, int validMinutes) const {
    // The empty line ends the headers. A parsed recipient holds no line break, so it cannot start
    // a header of its own.
    const std::string message = fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\n"
        "From: Harvelle <{}>\r\n"
        "To: {}\r\n"
        "Subject: Your Harvelle sign-in code\r\n"
        "\r\n"
        "Your sign-in code is {}\r\n"
        "\r\n"
        "It works once, within {} minutes. If you did not ask for it, you can ignore this mail.\r\n",
        fmt::gmtime(mSettings.now()), mSettings.mailFrom, to.Text(), code, validMinutes);
    mSettings.smtpUrl.empty() ? Deliver(to, message) : SendBySmtp(to, message);
}

// The address must be spelt as MailAddress::Text gives it, since other capitals would give another
// hash. A missing folder yields an empty loop, and a file that cannot be removed is passed over.
void Mailer::Forget(std::string_view address) const {
    std::error_code absent;
    for (const auto& entry : std::filesystem::directory_iterator(mFolder, absent)) {
        if (entry.path().native().ends_with(FileEnding(address))) remove(entry.path(), absent);
    }
}

void Mailer::SendBySmtp(const MailAddress& to, std::string_view message) const {
    // Declared before the handle and so freed after it, because libcurl does not copy the list of
    // recipients.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, to.Text().c_str()), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* easy = owner.get();
    if (!easy || !recipients) throw std::runtime_error(curl_easy_strerror(CURLE_FAILED_INIT));
    curl_easy_setopt(easy, CURLOPT_URL, mSettings.smtpUrl.c_str());
    // A server on this machine is reached directly, past any proxy from the environment, and may
    // do without TLS. For any other server the transfer fails unless it is encrypted.
    if (IsLoopbackUrl(mSettings.smtpUrl)) {
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    } else {
        curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    }
    if (!mSettings.smtpAuthorities.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, mSettings.smtpAuthorities.c_str());
    // Lets libcurl look for the login in the user's .netrc file when the address holds none.
    curl_easy_setopt(easy, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_OPTIONAL));
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, mSettings.mailFrom.c_str());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, Feed);
    // Feed shortens this very view, so it is empty after the transfer and cannot serve for a
    // second attempt.
    curl_easy_setopt(easy, CURLOPT_READDATA, &message);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, SMTP_TIMEOUT_SECONDS);
    // Keeps libcurl from using signals for its timeouts, which would disturb the other threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (const CURLcode result = curl_easy_perform(easy); result != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(result));
}

void Mailer::Deliver(const MailAddress& to, std::string_view message) const {
    // The names sort by time.
    const auto sinceEpoch = std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch());
    // The count of nanoseconds has 19 digits, so order by text is order by time.
    const auto file = mFolder / fmt::format("{}{}", sinceEpoch.count(), FileEnding(to.Text()));
    std::error_code error = CreatePrivateFolder(mFolder);
    if (!error) error = WriteFileAtomically(file, message);
    if (error) throw std::system_error(error, "cannot write " + file.string());
    Log::Report("no mail server is set, so the mail with the sign-in code is in {}", file.string());
}

}  // namespace harvelle
