/*
 * Builds text, icons, pictures, spinners and textures as child objects. They go through Show,
 * which adds the graphic and lets taps pass, so a caller that wants clicks has to make the object
 * solid. Labels start from LineStyle and differ in how they overflow; sprites are loaded by name
 * and throw when absent.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "foundation/resources/resource_manager.h"
#include "foundation/ui/display_aids.h"
#include "foundation/ui/surfaces.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"

namespace harvelle::ui {

using namespace theme;

namespace {

/// Draws a pill behind the label that follows it on its object.
class TextPill final : public UiElement {
public:
    static constexpr float PADDING = 22;

    using UiElement::UiElement;

    // The label is looked up on drawing, since AddNamePill adds it after this element so that the
    // text lies over the pill.
    void Draw(const UiCanvasState& state) override {
        if (GetNode().Require<Label>().Text().empty()) return;
        const Rect pill{state.rect.min - Vec2(PADDING, 0), state.rect.max + Vec2(PADDING, 0)};
        ShapePainter(state.list, state.toPixels).Fill(pill, PILL, WHITE.Faded(state.opacity));
    }
};

/// Fades a texture image in over its ground, which then goes.
class StillFade final : public Behaviour {
public:
    StillFade(Node& node, Image& ground)
        : Behaviour(node, Phase::Pose), mStill(node.Require<TextureImage>()), mGround(ground) {}

private:
    // A render texture can exist before anything is drawn into it, so it counts once IsDrawn says
    // so; any other texture counts as soon as it is set.
    bool HasPicture() const {
        const auto* rendered = dynamic_cast<const RenderTexture*>(mStill.GetTexture().get());
        return rendered ? rendered->IsDrawn() : mStill.GetTexture() != nullptr;
    }
    // A picture that is already there at the start is shown at once, without a fade.
    void Start() override { mShown = HasPicture() ? 1 : 0; }
    void Update() override {
        // Losing the picture resets the fade. The tint eases out: half way through, 0.5 * (2 -
        // 0.5) = 0.75 of the opacity is reached. The ground keeps its tint until the end, so the
        // half clear picture has something behind it.
        mShown = HasPicture() ? std::min(mShown + DeltaTime() / STILL_SECONDS, 1.f) : 0;
        mStill.SetTint(WHITE.Faded(mShown * (2 - mShown)));
        mGround.SetTint(mShown < 1 ? WHITE : CLEAR);
    }

    TextureImage& mStill;
    Image& mGround;  // of this object or an ancestor
    float mShown = 0;
};

/// Adds a graphic that lets taps through.
template <class T, class... Args>
Element Show(Element self, Args&&... args) {
    self.GetNode().Add<T>(std::forward<Args>(args)...).SetBlocksPointer(false);
    return self;
}

std::shared_ptr<const Sprite> InterfaceSprite(std::string_view folder, std::string_view name) {
    const std::string path = fmt::format("Interface/{}/{}", folder, name);
    auto sprite = ResourceManager::GetInstance().Load<Sprite>(path);
    if (!sprite) throw std::logic_error("There is no sprite " + path);
    return sprite;
}

TextStyle LineStyle(Type type, TextAlign align) {
    return {
        .font = type.font, .size = type.size, .color = type.color, .align = align, .overflow = TextOverflow::Ellipsis};
}

}  // namespace

Element AddLabel(Element parent, std::string name, std::string text, Type type, TextAlign align) {
    const Element label = Show<Label>(parent.Add(std::move(name)), LineStyle(type, align), std::move(text));
    // A label in a row may shrink, so the row's layout must be on the parent before the label is
    // added.
    const auto* stack = parent.GetNode().Get<StackLayout>();
    return stack && stack->settings.axis == StackLayout::Axis::Horizontal ? label.Shrink() : label;
}

Element AddCardTitle(Element parent, std::string name, TextAlign align) {
    TextStyle style = LineStyle(CARD_TITLE, align);
    style.overflow = TextOverflow::Shrink;
    style.minSize = 0.7f * style.size;
    return Show<Label>(parent.Add(std::move(name)), style, "");
}

Element AddParagraph(Element parent, std::string name, std::string text, Type type, TextAlign align) {
    TextStyle style = LineStyle(type, align);
    style.wrap = style.rich = true;
    style.overflow = TextOverflow::Spill;
    return Show<Label>(parent.Add(std::move(name)), style, std::move(text));
}

Element AddNamePill(Element parent, std::string name, float maxWidth) {
    const Element pill = parent.Add(std::move(name)).With<TextPill>();
    Show<Label>(pill, LineStyle(LABEL.In(INK), TextAlign::Centre));
    // The pill is drawn 22 beyond the text on both sides, so with a maximum of 220 the text may
    // hug up to 220 - 44 = 176.
    return pill.Height(56).At(BOTTOM, {0, 14}).HugWidth(maxWidth - 2 * TextPill::PADDING);
}

Element AddIcon(Element parent, std::string name, std::string_view icon, float size, Color color) {
    const Element element = parent.Add(std::move(name)).Size(size, size);
    SetIcon(Show<SpriteImage>(element, nullptr, color, Rect::Around({0, 0}, Vec2(48))), icon);
    return element;
}

// The height picks the folder, so set the size first, as AddIcon does; a later resize keeps the
// old sprite until this is called again.
void SetIcon(Element element, std::string_view icon) {
    const bool large = RectOf(element).Size().y >= LARGE_ICON;
    element.Get<SpriteImage>().SetSprite(InterfaceSprite(large ? "LargeIcons" : "Icons", icon));
}

Element AddPicture(Element parent, std::string_view picture, float scale) {
    const auto sprite = InterfaceSprite("Pictures", picture);
    const Vec2 size = sprite->Bounds().Size() * scale;
    return Show<SpriteImage>(parent.Add(std::string(picture)), sprite).Size(size.x, size.y).Shrink();
}

Element AddSpinner(Element parent, std::string name, float size, Color color) {
    const float stroke = size / 11;
    const Element spinner = parent.Add(std::move(name)).Size(size, size);
    Show<ArcImage>(spinner, color.Faded(0.2f), 0.f, 1.f, stroke);
    Show<ArcImage>(spinner.Add("Arc"), color, 0.f, 0.3f, stroke).With<LoadingAnimation>(-360.f);
    return spinner;
}

Element AddTexture(Element parent, std::string name, float radius) {
    return Show<TextureImage>(parent.Add(std::move(name)), radius);
}

Element AddStill(Element parent, std::string_view path, float radius) {
    // For "Card/Photo" the ground is "Card" and the picture goes on "Card/Photo"; without a slash
    // both calls get the whole path. The ground's Image must exist before StillFade takes a
    // reference to it.
    const Element ground = parent.Nest(path.substr(0, path.find('/'))).Filled(LILAC, radius);
    Show<TextureImage>(parent.Nest(path), radius, TextureImage::Scaling::Cover).With<StillFade>(ground.Get<Image>());
    return ground;
}

Element MakeColorDisc(Element self) {
    self.Size(SWATCH_SIZE, SWATCH_SIZE).Add("Image").Filled(WHITE, PILL);
    for (const int count : {2, 3}) {
        const Element wedges = self.Add(fmt::format("Color{}", count)).Hidden();
        const float share = 1.f / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            // Positions are in turns and may pass 0 or 1: two wedges start at 0.625 and 1.125,
            // three at -1/3, 0 and 1/3.
            const float from = (count == 2 ? 0.625f : -share) + share * static_cast<float>(i);
            Show<ArcImage>(wedges.Add(fmt::format("Image{}", i + 1)), WHITE, from, from + share);
        }
    }
    self.Add("Rim").Filled(CLEAR, PILL).Outline(INK.WithAlpha(0.14f), 2);
    return self;
}

}  // namespace harvelle::ui
