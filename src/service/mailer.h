#pragma once

#include <optional>

#include "service/settings.h"

namespace harvelle {

/// An e-mail address in lower case, made only of characters that mean nothing in a header or an SMTP command.
class MailAddress {
public:
    static std::optional<MailAddress> Parse(std::string_view text);

    const std::string& Text() const { return mText; }

private:
    explicit MailAddress(std::string text) : mText(std::move(text)) {}

    std::string mText;
};

/// Sends sign-in codes by SMTP, or else delivers them as files into `mail` in the data folder. Safe on any thread.
class Mailer {
public:
    /// Throws `std::runtime_error` when the settings name no SMTP address or no sender.
    explicit Mailer(const ServiceSettings& settings);

    /// Throws `std::runtime_error`, whose message does not hold the code, when the mail was not taken.
    void SendCode(const MailAddress& to, std::string_view code, int validMinutes) const;
    /// Removes the files that were delivered for that address.
    void Forget(std::string_view address) const;

private:
    void SendBySmtp(const MailAddress& to, std::string_view message) const;
    void Deliver(const MailAddress& to, std::string_view message) const;

    const ServiceSettings& mSettings;
    std::filesystem::path mFolder;
};

}  // namespace harvelle
