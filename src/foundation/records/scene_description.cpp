/*
 * Describes the slots of a scene, estimates when their content has been taken in, and prints them
 * back as C++ source. The constructors differ in which of the two halves, text and icon, they
 * fill. The availability flags record that, and ToCodeString reads them to choose the constructor
 * call to print.
 */
#include "foundation/records/scene_description.h"

#include <fmt/format.h>

#include "platform/text/utf8.h"

namespace harvelle {

SceneCustomItem::SceneCustomItem(TextType textType, std::string textPath, double textStartTime, int characterLimit,
                                 bool isFadeCustomizable)
    : m_TextAvailable(true),
      m_TextType(textType),
      m_TextPath(std::move(textPath)),
      m_CharacterLimit(characterLimit),
      m_IsFadeAnimationCustomizable(isFadeCustomizable),
      m_TextStartTime(textStartTime) {}

SceneCustomItem::SceneCustomItem(std::string iconPath, double iconStartTime)
    : m_IconAvailable(true), m_IconPath(std::move(iconPath)), m_IconStartTime(iconStartTime) {}

// Passes false for the fade, unlike the plain text slot, whose default is true.
SceneCustomItem::SceneCustomItem(std::string textPath, double textStartTime, std::string iconPath, double iconStartTime,
                                 int textCharacterLimit)
    : SceneCustomItem(TextType::SPEECH_BUBBLE, std::move(textPath), false, textStartTime, std::move(iconPath),
                      iconStartTime, textCharacterLimit) {}

SceneCustomItem::SceneCustomItem(TextType textType, std::string textPath, bool isFadeCustomizable, double textStartTime,
                                 std::string iconPath, double iconStartTime, int textCharacterLimit)
    : SceneCustomItem(textType, std::move(textPath), textStartTime, textCharacterLimit, isFadeCustomizable) {
    // A delegating constructor cannot initialise members as well, so the icon half is assigned
    // here.
    m_IconAvailable = true;
    m_IconPath = std::move(iconPath);
    m_IconStartTime = iconStartTime;
}

double SceneCustomItem::ReadBy(bool iconSelected, std::string_view value) const {
    constexpr double ICON_SECONDS = 2, SIXTIETHS_PER_CHARACTER = 7;
    // GetCustomTimeFrom takes the maximum, so 0 lets an empty slot leave the time alone.
    if (value.empty()) return 0;
    if (iconSelected) return m_IconStartTime + ICON_SECONDS;
    // Spaces cost no time: 30 letters take 30 * 7 / 60 = 3.5 seconds, so a text that starts at 1.5
    // is read by 5.
    const auto count = static_cast<double>(Utf8::Length(value) - std::ranges::count(value, ' '));
    return count * SIXTIETHS_PER_CHARACTER / 60 + m_TextStartTime;
}

std::string SceneCustomItem::TimeToString(double seconds) {
    std::string text = fmt::format("{:.3f}", seconds);
    // Stops at the point, so "20.000" becomes "20." and then "20", while "5.500" becomes "5.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string SceneCustomItem::ToCodeString() const {
    const bool bubble = m_TextType == TextType::SPEECH_BUBBLE;
    const char* type = bubble ? "SPEECH_BUBBLE" : "NORMAL";
    const std::string start = TimeToString(m_TextStartTime);
    const std::string icon = fmt::format("\"{}\", {}", m_IconPath, TimeToString(m_IconStartTime));
    const std::string limit = fmt::format(", {}", m_CharacterLimit);
    const std::string unusualLimit = m_CharacterLimit == DEFAULT_CHARACTER_LIMIT ? "" : limit;
    std::string arguments;
    if (!m_TextAvailable) {
        arguments = icon;
    } else if (!m_IconAvailable) {
        // The fade flag comes after the limit, so writing false means writing the limit too, even
        // at 80.
        arguments = fmt::format("{}, \"{}\", {}{}", type, m_TextPath, start,
                                m_IsFadeAnimationCustomizable ? unusualLimit : limit + ", false");
    } else if (bubble && !m_IsFadeAnimationCustomizable) {
        // The short bubble constructor turns the fade off, so a bubble with a customizable fade
        // needs the long form below.
        arguments = fmt::format("\"{}\", {}, {}{}", m_TextPath, start, icon, unusualLimit);
    } else {
        arguments = fmt::format("{}, \"{}\", {}, {}, {}{}", type, m_TextPath, m_IsFadeAnimationCustomizable, start,
                                icon, unusualLimit);
    }
    return fmt::format("SceneCustomItem({}),", arguments);
}

std::string SceneDescription::ToCodeString() const {
    // Doubled braces print as single ones, and the separator closes and reopens the quotes between
    // layers.
    std::string code = fmt::format("{{\"{}\", \"{}\", {}, {}, {{\"{}\"}}, {{\n", m_Name, m_Title,
                                   SceneCustomItem::TimeToString(m_TimeFrom), SceneCustomItem::TimeToString(m_TimeTo),
                                   fmt::join(m_CharactersLayer, "\", \""));
    for (const SceneCustomItem& item : m_CustomItems) code += fmt::format("    {}\n", item.ToCodeString());
    return code + "}},";
}

}  // namespace harvelle
