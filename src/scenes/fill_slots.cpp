/*
 * Writes a scene's slot values into objects found by path under its root. FillSlots pairs each
 * catalogue item with the value at the same index and routes it to the icon, text or speech bubble
 * helper. An item that takes both icons and text has both filled in one call, and the kind that
 * was not chosen gets an empty value.
 */
#include "scenes/fill_slots.h"

#include "character/set_default_animation.h"
#include "foundation/records/scene_description.h"
#include "foundation/resources/resource_manager.h"
#include "platform/render/sprite_renderer.h"
#include "platform/system/log.h"
#include "scenes/text_animated_scale.h"
#include "scenes/text_animations_list.h"
#include "scenes/thought_icons_list.h"

namespace harvelle {
namespace {

// The player sits on the slot, while the scale effect is looked for on the object with the label.
// Both are set for every type, which undoes the choice of an earlier use. An Animator animation
// called "wave" gives the names "wave" and "wavei".
void ChooseAnimation(Node& slot, const Node& target, const std::string& animation) {
    using TextAnimationsList::EAnimationType;
    const EAnimationType type = TextAnimationsList::GetAnimationType(animation);
    auto& player = slot.Require<SetDefaultAnimation>();
    player.m_DefaultAnimation = type == EAnimationType::Animator ? animation : "";
    player.m_FinalAnimation = type == EAnimationType::Animator ? animation + 'i' : "";
    if (auto* effect = target.Get<TextAnimatedScale>()) effect->SetEnabled(type == EAnimationType::RichTextCharScale);
}

void FillText(Node& scene, const SceneCustomItem& item, const std::string& text, const std::string& animation) {
    Node* slot = scene.Find(item.m_TextPath);
    if (!slot) return;
    // The first of these that has a label takes the text, and the rest are left alone. When that
    // is the slot itself, empty text switches off the whole slot.
    for (Node* target : {slot->Find("TextItem"), slot->Find("RichTextItem"), slot}) {
        auto* label = target ? target->Get<WorldLabel>() : nullptr;
        if (!label) continue;
        label->SetText(text);
        target->SetActive(!text.empty());
        if (item.m_IsFadeAnimationCustomizable) ChooseAnimation(*slot, *target, animation);
        return;
    }
}

void FillSpeechBubble(Node& scene, const SceneCustomItem& item, const std::string& text) {
    Node* bubble = scene.Find(item.m_TextPath + "/SpeechBubbleRectAnim");
    if (!bubble) return;
    const Node* child = bubble->Find("RichTextItem");
    auto* label = child ? child->Get<WorldLabel>() : nullptr;
    if (!child) Log::Debug("Can't find RichTextItem object in {} object", item.m_TextPath);
    // A missing label matters only when there is text to show, whereas a missing child is reported
    // either way.
    if (child && !label && !text.empty()) Log::Debug("Can't find RichText component in {} object", item.m_TextPath);
    if (label) label->SetText(text);
    bubble->SetActive(label && !text.empty());
}

/// Switches `holder` on when the sprite loads.
void ShowIcon(Node& holder, Node& icon, std::string_view spriteName) {
    const std::string path = std::string(ThoughtIconsList::SPRITE_FOLDER).append(spriteName);
    auto sprite = ResourceManager::GetInstance().Load<Sprite>(path);
    if (!sprite) Log::Debug("Can't load sprite: {}", path);
    // This test must come before the sprite is moved from.
    holder.SetActive(sprite != nullptr);
    icon.Require<SpriteRenderer>().SetSprite(std::move(sprite));
}

void FillIcon(Node& scene, const SceneCustomItem& item, std::string_view spriteName) {
    Node* slot = scene.Find(item.m_IconPath);
    if (!slot) return Log::Debug("Can't find object: {}", item.m_IconPath);
    Node* bubble = slot->Find("Icon Bubble Animator");
    // A slot without a bubble is both the object that is switched and the one that carries the
    // renderer.
    if (!bubble) return ShowIcon(*slot, *slot, spriteName);
    Node* icon = bubble->Find("Bubble/Icon");
    if (!icon) return;
    // With no icon chosen the bubble goes off without trying to load anything.
    if (spriteName.empty()) return bubble->SetActive(false);
    ShowIcon(*bubble, *icon, spriteName);
}

}  // namespace

void FillSlots(Node& scene, const SceneDescription& row, std::span<const SceneCustomItemInstance> values) {
    const SceneCustomItemInstance empty;
    for (size_t i = 0; i < row.m_CustomItems.size(); ++i) {
        const SceneCustomItem& item = row.m_CustomItems[i];
        const SceneCustomItemInstance& value = i < values.size() ? values[i] : empty;
        // With an icon selected, Text is the icon's name, which must not show up as words.
        const SceneCustomItemInstance& words = value.IconSelected ? empty : value;
        if (item.m_IconAvailable)
            FillIcon(scene, item, value.IconSelected ? ThoughtIconsList::GetIconByName(value.Text) : "");
        if (!item.m_TextAvailable) continue;
        if (item.m_TextType == SceneCustomItem::TextType::SPEECH_BUBBLE) {
            FillSpeechBubble(scene, item, words.Text);
        } else {
            FillText(scene, item, words.Text, words.Animation);
        }
    }
}

}  // namespace harvelle
