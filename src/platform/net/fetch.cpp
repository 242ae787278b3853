/*
 * Performs one HTTP transfer with libcurl and blocks until it is over. Fetch configures an easy
 * handle, attaches the form as URL-encoded text or, if it has a file, as multipart, and collects
 * the body in a string. Perform drives the handle through a multi handle, because a waiting multi
 * handle can be woken from another thread when a stop is requested. Failures of the transfer and
 * error statuses leave as exceptions.
 */
#include "platform/net/fetch.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <cctype>
#include <stdexcept>

#include "platform/system/app_info.h"
#include "platform/system/url.h"

namespace harvelle {
namespace {

constexpr long MAX_REDIRECTS = 8;
constexpr long FIRST_ERROR_STATUS = 400;

template <auto Free>
struct Freer {
    // The freeing function is part of the type, so an Owned pointer needs no deleter passed to it.
    void operator()(auto* handle) const { Free(handle); }
};
template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Taken as unsigned, since isalnum is undefined for negative values and the hex form needs 00
    // to FF. "a b&" becomes "a%20b%26".
    for (const unsigned char c : text) {
        const bool plain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~');
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

void AttachUrlEncoded(CURL* easy, const Form& form) {
    std::string body;
    for (const auto& [name, value] : form.fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
    }
    // The copying option is needed because `body` ends with this function. Encoding leaves no zero
    // byte that could cut it short.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

/// The result must outlive the transfer.
Owned<curl_mime, curl_mime_free> AttachMultipart(CURL* easy, const std::vector<FormField>& fields,
                                                 const FormFile& file) {
    Owned<curl_mime, curl_mime_free> mime(curl_mime_init(easy));
    const auto addPart = [&](const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        curl_mime_name(part, name.c_str());
        // curl copies the data, and the explicit size lets a file contain zero bytes.
        curl_mime_data(part, bytes.data(), bytes.size());
        return part;
    };
    for (const auto& [name, value] : fields) addPart(name, value);
    curl_mimepart* filePart = addPart(file.name, file.bytes);
    curl_mime_filename(filePart, file.fileName.c_str());
    curl_mime_type(filePart, file.contentType.c_str());
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, mime.get());
    return mime;
}

// Called from C code, which no exception may cross. Returning 0 for a block that holds bytes makes
// curl end the transfer with a write error.
size_t Collect(char* bytes, size_t, size_t count, void* body) noexcept {
    try {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void Configure(CURL* easy, const HttpRequest& request) {
    // A form holds the session, which a redirect must not carry out of an encrypted connection.
    const bool staysEncrypted = request.form && UrlScheme(request.url) == "https";
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, staysEncrypted ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // Without this curl may use signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, fmt::format("Harvelle/{}", AppInfo::Version()).c_str());
    // The star bypasses a proxy for all hosts; a proxy would look for a loopback address on its
    // own machine.
    if (IsLoopbackUrl(request.url)) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
}

/// As `curl_easy_perform`, but it returns at once when `stop` is requested.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    constexpr int LONGEST_WAIT_MS = 1000;
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;
    // Declared after `multi` and so destroyed before it; its destructor waits for a running
    // callback, which therefore never wakes a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        // A wake-up that comes just before the poll is remembered and makes it return at once.
        curl_multi_poll(multi.get(), nullptr, 0, LONGEST_WAIT_MS, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    // There is no message when a stop ended the loop before the transfer was complete, so that
    // counts as aborted.
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The easy handle must leave the multi handle before either is cleaned up.
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

std::string Fetch(const HttpRequest& request, const std::stop_token& stop) {
    // A static is initialised once, even if several threads make their first request together.
    static const CURLcode STARTED = curl_global_init(CURL_GLOBAL_DEFAULT);
    const Owned<CURL, curl_easy_cleanup> easy(STARTED == CURLE_OK ? curl_easy_init() : nullptr);
    if (!easy) throw std::runtime_error(curl_easy_strerror(CURLE_FAILED_INIT));
    Configure(easy.get(), request);

    // Declared out here so that the parts live until Perform has sent them.
    Owned<curl_mime, curl_mime_free> multipart;
    if (request.form && request.form->file) {
        multipart = AttachMultipart(easy.get(), request.form->fields, *request.form->file);
    } else if (request.form) {
        AttachUrlEncoded(easy.get(), *request.form);
    }

    std::string body;
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = Perform(easy.get(), stop); result != CURLE_OK) {
        throw std::runtime_error(curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // curl reports a 404 as a successful transfer, so the status needs its own check.
    if (status >= FIRST_ERROR_STATUS) throw std::runtime_error(fmt::format("HTTP error {}", status));
    return body;
}

bool IsLoopbackUrl(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* name = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &name, 0) != CURLUE_OK) {
        return false;
    }
    // curl allocated the name, so it is owned from here on.
    const Owned<char, curl_free> host(name);
    in_addr address{};
    if (inet_pton(AF_INET, name, &address) == 1) return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // curl keeps the brackets around an IPv6 host.
    return strcasecmp(name, "localhost") == 0 || std::string_view(name) == "[::1]";
}

}  // namespace harvelle
