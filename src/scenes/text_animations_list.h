/*
 * Looks up a text animation by its exact name in a table fixed at compile time, giving its type
 * and description; all lookups go through `GetAnimationByName`.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The animations that a slot's text can play.
namespace harvelle::TextAnimationsList {

enum class EAnimationType { AnimationNotFound, Animator, RichTextCharScale };

struct AnimationItem {
    std::string_view m_Name;
    EAnimationType m_AnimationType = EAnimationType::AnimationNotFound;
    std::string_view m_Description;
};

// The size has to match the rows: one row too many does not compile, and one too few leaves an
// empty item at the end.
inline constexpr std::array<AnimationItem, 10> s_TextAnimationsList{{
    {"text-anim1", EAnimationType::Animator, "Fly from the right"},
    {"text-anim2", EAnimationType::Animator, "Fly from the top"},
    {"text-anim3", EAnimationType::Animator, "Fly from the left"},
    {"text-anim4", EAnimationType::Animator, "Fly from the bottom"},
    {"text-anim5", EAnimationType::Animator, "Appear from the right"},
    {"text-anim6", EAnimationType::Animator, "Appear from the top"},
    {"text-anim7", EAnimationType::Animator, "Appear from the left"},
    {"text-anim8", EAnimationType::Animator, "Appear from the bottom"},
    {"text-anim9", EAnimationType::Animator, "Jump from the bottom"},
    {"text-anim-scale", EAnimationType::RichTextCharScale, "Characters scale animation"},
}};

/// An empty item for an unknown name.
constexpr AnimationItem GetAnimationByName(std::string_view name) {
    // Compares the names one by one, which is enough for so short a table.
    const auto* found = std::ranges::find(s_TextAnimationsList, name, &AnimationItem::m_Name);
    return found == s_TextAnimationsList.end() ? AnimationItem{} : *found;
}

// Gives AnimationNotFound for an unknown name, since that is the default of an empty item.
constexpr EAnimationType GetAnimationType(std::string_view name) {
    return GetAnimationByName(name).m_AnimationType;
}

// Empty for an unknown name. The text is a literal, so the view stays valid.
constexpr std::string_view GetAnimationDescriptionByName(std::string_view name) {
    return GetAnimationByName(name).m_Description;
}

}  // namespace harvelle::TextAnimationsList
