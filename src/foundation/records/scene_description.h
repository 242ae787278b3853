#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace harvelle {

/// A slot of a scene that the user fills with a text, a thought icon, or either.
struct SceneCustomItem {
    enum class TextType { NORMAL, SPEECH_BUBBLE };

    static constexpr int DEFAULT_CHARACTER_LIMIT = 80;

    /// A text slot.
    SceneCustomItem(TextType textType, std::string textPath, double textStartTime,
                    int characterLimit = DEFAULT_CHARACTER_LIMIT, bool isFadeCustomizable = true);
    /// An icon slot.
    SceneCustomItem(std::string iconPath, double iconStartTime);
    /// A speech bubble.
    SceneCustomItem(std::string textPath, double textStartTime, std::string iconPath, double iconStartTime,
                    int textCharacterLimit = DEFAULT_CHARACTER_LIMIT);
    /// A text with an icon.
    SceneCustomItem(TextType textType, std::string textPath, bool isFadeCustomizable, double textStartTime,
                    std::string iconPath, double iconStartTime, int textCharacterLimit = DEFAULT_CHARACTER_LIMIT);

    /// The moment by which a text has been read or an icon seen; 0 for an empty value.
    double ReadBy(bool iconSelected, std::string_view value) const;

    /// With at most three decimals.
    static std::string TimeToString(double seconds);
    /// The slot as an entry of the catalogue's table.
    std::string ToCodeString() const;

    bool m_TextAvailable = false;
    bool m_IconAvailable = false;
    TextType m_TextType = TextType::NORMAL;
    std::string m_TextPath;  ///< under the scene's object
    int m_CharacterLimit = 0;
    bool m_IsFadeAnimationCustomizable = false;
    std::string m_IconPath;
    double m_TextStartTime = 0;
    double m_IconStartTime = 0;
};

/// One row of the scene catalogue.
struct SceneDescription {
    /// The minimum, raised so that every slot of a video scene or a play-list item can be read. Surplus values are
    /// ignored.
    template <class Use>
    double GetCustomTimeFrom(const Use& use) const {
        double time = m_TimeFrom;
        auto slot = m_CustomItems.begin();
        const auto raise = [&](bool iconSelected, std::string_view value) {
            if (slot != m_CustomItems.end()) time = std::max(time, slot++->ReadBy(iconSelected, value));
        };
        if constexpr (requires { use.SceneItems; }) {
            for (const auto& value : use.SceneItems) raise(value.IconSelected, value.Text);
        } else {
            for (const auto& entry : use.mItems)
                raise(entry.mIconSelected, entry.mIconSelected ? entry.mIcon : entry.mText);
        }
        return time;
    }

    /// The row as an entry of the catalogue's table.
    std::string ToCodeString() const;

    std::string m_Name;
    std::string m_Title;
    /// The least and the most seconds; 0 stands for the length of the scene's timeline.
    double m_TimeFrom = 0;
    double m_TimeTo = 0;
    /// The sorting layer of each character.
    std::vector<std::string> m_CharactersLayer;
    std::vector<SceneCustomItem> m_CustomItems;
};

}  // namespace harvelle
