#include "platform/system/local_time.h"

#include <iomanip>
#include <locale>
#include <sstream>
#include <stdexcept>

namespace harvelle {
namespace {

std::locale UserLocale() {
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

std::string Format(const std::tm& time, const char* format) {
    static const std::locale LOCALE = UserLocale();
    std::ostringstream text;
    text.imbue(LOCALE);
    text << std::put_time(&time, format);
    return text.str();
}

}  // namespace

std::string ShortTimeText(const std::tm& time) {
    // Locales have a long form only; how it writes an hour of the evening tells which clock they keep.
    static const bool TWELVE_HOURS = Format({.tm_hour = 23}, "%X").find("23") == std::string::npos;
    if (!TWELVE_HOURS) return Format(time, "%H:%M");
    const std::string text = Format(time, "%I:%M %p");
    return text.substr(text.starts_with('0') ? 1 : 0);
}

}  // namespace harvelle
