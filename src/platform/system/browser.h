#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harvelle {

/// Opens addresses outside the app. One of the `Services`.
class Browser {
public:
    enum class Mode {
        System,     ///< hands addresses to the desktop
        Recording,  ///< only remembers them
    };

    explicit Browser(Mode mode) : mMode(mode) {}

    /// Opens an http, https, mailto or market address, and ignores any other.
    void Open(std::string_view url);

    /// The addresses opened so far.
    const std::vector<std::string>& Opened() const { return mOpened; }

private:
    Mode mMode;
    std::vector<std::string> mOpened;
};

}  // namespace harvelle
