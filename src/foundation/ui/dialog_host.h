#pragma once

#include <string>
#include <string_view>

namespace harvelle {

class Node;

// The pages of the product's web site.
inline constexpr std::string_view TERMS_PAGE = "/terms-of-service/";
inline constexpr std::string_view PRIVACY_PAGE = "/privacy-policy/";
inline constexpr std::string_view CONTACT_PAGE = "/contact-us/";

/// What the standard dialogs need of the app's controller.
class DialogHost {
public:
    /// The object that dialogs open under. It covers the canvas.
    virtual Node& DialogParent() const = 0;
    /// The address of the product's web site, without a trailing slash.
    virtual std::string SiteAddress() const = 0;

protected:
    ~DialogHost() = default;
};

}  // namespace harvelle
