#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The thought icons. Videos and play lists hold their display names.
namespace harvelle::ThoughtIconsList {

/// What an icon's sprite name is put after to give its resource path.
inline constexpr std::string_view SPRITE_FOLDER = "SpeechBubble/Icons/";
/// The sprite that stands for no icon in the editor.
inline constexpr std::string_view NO_ICON = "text-icon-none";

struct Icon {
    std::string_view name;
    std::string_view sprite;
};

/// In the order in which editors list them.
inline constexpr std::array<Icon, 34> s_ThoughtIconsList{{
    {"Architecture", "text-icon-architecture"},
    {"Baby", "text-icon-baby"},
    {"Balloon", "text-icon-balloon"},
    {"Baseball", "text-icon-baseball"},
    {"Basketball", "text-icon-basketball"},
    {"Bed", "text-icon-bed"},
    {"Book", "text-icon-book"},
    {"Burger", "text-icon-burger"},
    {"Car", "text-icon-car"},
    {"Cat", "text-icon-cat"},
    {"Cinema", "text-icon-cinema2"},
    {"Computer", "text-icon-computer"},
    {"Dancing", "text-icon-dancing"},
    {"Dog", "text-icon-dog"},
    {"Drawing", "text-icon-drawing"},
    {"Drinks", "text-icon-drinks"},
    {"Football", "text-icon-football"},
    {"Gamepad", "text-icon-gamepad"},
    {"Hockey", "text-icon-hockey"},
    {"House", "text-icon-house"},
    {"Laptop", "text-icon-laptop"},
    {"Motorcycle", "text-icon-motorcycle"},
    {"Museum", "text-icon-museum2"},
    {"Notes", "text-icon-notes"},
    {"Parrot", "text-icon-parrot"},
    {"Pizza", "text-icon-pizza"},
    {"Plane", "text-icon-plane"},
    {"Sculpture", "text-icon-sculpture"},
    {"Sea", "text-icon-sea"},
    {"Smartphone", "text-icon-smartphone"},
    {"Soccerball", "text-icon-soccerball"},
    {"Tennis", "text-icon-tennis"},
    {"Theatre", "text-icon-theatre"},
    {"Train", "text-icon-train2"},
}};

/// The sprite name; empty for an unknown icon.
constexpr std::string_view GetIconByName(std::string_view name) {
    const auto* found = std::ranges::find(s_ThoughtIconsList, name, &Icon::name);
    return found == s_ThoughtIconsList.end() ? "" : found->sprite;
}

}  // namespace harvelle::ThoughtIconsList
