/*
 * Builds the Settings tab as three cards in a scrolling container, stacked when upright and side
 * by side in landscape. A constant Layout gives each card a CardPlace, and the functions that add
 * the cards place both card and buttons through it. The buttons are children of the container, not
 * of their cards, and SettingsPanel finds them there by name; renaming or nesting one breaks its
 * lookups.
 */
#include "foundation/ui/widgets.h"
#include "online/account/settings_panel.h"
#include "platform/ui/scroll_view.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

/// Where a card stands in the container. Its buttons are the container's children too, and are placed through it.
struct CardPlace {
    // From 0 to 1 / 3.f, for example, is the left third.
    float from, to;  ///< shares of the width
    Insets margin;
    float height;
    /// From the card's edges to its first button.
    float buttonsLeft, buttonsTop;

    // Distances are from the card's edges. Both anchors lie on the container's top edge, so the
    // negative bottom inset is what gives the height: the upright sign-in button has y = 20 + 220
    // = 240 and a bottom inset of -340, and so covers 240 to 340.
    Element Put(Element element, float left, float top, float right, float length) const {
        const float y = margin.top + top;
        return element.Span({from, 1}, {to, 1}, {margin.left + left, y, margin.right + right, -y - length});
    }
    Element Card(Element card) const { return Put(card, 0, 0, 0, height); }
    // The right edge stays 36 inside the card; `below` counts from the first button's top.
    Element Control(Element control, float below, float length = BUTTON_HEIGHT) const {
        return Put(control, buttonsLeft, buttonsTop + below, 36, length);
    }
};

struct Layout {
    CardPlace account, cloud, brand;
    float height;
};

// Each card starts 28 under the one before: 20 + 480 + 28 = 528, and 528 + 540 + 28 = 1096. The
// last ends at 1496, within the height of 1530. A change to one height must be carried on to the
// cards below it.
constexpr Layout UPRIGHT{
    {0, 1, {40, 20}, 480, 310, 220}, {0, 1, {40, 528}, 540, 310, 220}, {0, 1, {40, 1096}, 400, 300, 264}, 1530};
// The brand card stands in the middle third, and its side margins of 28 make the gaps, as its
// neighbours have none on that side. All end at 48 + 844 = 892, which leaves 48 below.
constexpr Layout WIDE{{0, 1 / 3.f, {48, 48, 0, 0}, 844, 36, 530},
                      {2 / 3.f, 1, {0, 48, 48, 0}, 844, 36, 530},
                      {1 / 3.f, 2 / 3.f, {28, 48}, 844, 36, 680},
                      940};

Element AddLine(Element card, std::string name, std::string text, bool landscape) {
    const Element line = AddParagraph(card, std::move(name), std::move(text), BODY.Sized(34));
    // In landscape the text lies under the disc, which ends at 136 + 240 = 376, and above the
    // buttons at 530. Upright it stands beside the disc, in line with the buttons at 310.
    return landscape ? line.Top(100, {36, 400}) : line.Top(96, {310, 108, 36, 0});
}

Element DressCard(Element card, std::string title, std::string_view icon, Color fill, Color color, bool landscape) {
    AddLabel(MakeCard(card), "Title", std::move(title), CARD_TITLE).Top(64, {40, 36});
    const Element disc = AddIconDisc(card, "Disc", icon, landscape ? 240 : 220, fill, color);
    landscape ? disc.At(TOP, {0, 136}) : disc.At(LEFT, {44, -36});
    return card;
}

void AddAccountCard(Element container, const CardPlace& place, bool landscape) {
    const Element card = DressCard(place.Card(container.Add("Account")), "Account", "Pair", LILAC, IRIS, landscape);
    AddLine(card, "Line", "Use your videos on any device.", landscape);
    // Takes the same place as the line above; SettingsPanel shows one of the two.
    AddLine(card, "SignedIn", "You are signed in.", landscape);
    place.Control(AddButton(container, "SigninButton", "Sign in", Tone::Primary, "SignIn"), 0);
    // Shares its place with the sign-in button, as only one of them is shown at a time.
    place.Control(AddButton(container, "SignoutButton", "Sign out", Tone::Quiet, "SignOut"), 0);
    place.Control(AddButton(container, "DeleteAccountButton", "Delete account", Tone::Danger, "Trash"),
                  landscape ? 150 : 124);
}

void AddCloudCard(Element container, const CardPlace& place, bool landscape) {
    const Element card = DressCard(place.Card(container.Add("Cloud")), "Cloud", "CloudUp", MINT, PINE, landscape);
    AddLine(card, "Line", landscape ? "Keep your avatars\nand videos safe." : "Keep your avatars and videos safe.",
            landscape);
    const auto addAction = [&](const std::string& name, float below, const char* text, const char* icon,
                               const char* note) {
        // The box of 144 holds the button of 100 and a note of 42 under it. With steps of 150, 6
        // units stay free between the boxes.
        const Element box = place.Control(container.Add(name + "Container"), below, 144);
        AddButton(box, name, text, Tone::Watch, icon).Top(BUTTON_HEIGHT);
        AddLabel(box, "TextNotAvailable", note, BODY.Sized(30), TextAlign::Centre).Bottom(42);
    };
    addAction("CloudSave", 0, "Cloud save", "CloudUp", "Sign in to save");
    addAction("CloudLoad", 150, "Cloud load", "CloudDown", "Sign in to load");
}

void AddBrandCard(Element container, const CardPlace& place, bool landscape) {
    const Element card = MakeCard(place.Card(container.Add("Brand")), BLUSH);
    // In landscape the sprinkles stop at 844 - 200 = 644, clear of the About button at 680.
    AddSprinkles(card).Fill({20, 20, 20, landscape ? 200.f : 20.f});
    const float markTop = landscape ? 230 : 40;
    AddWordMark(card, 104).At(TOP, {0, markTop});
    place.Put(AddLabel(container, "VersionText", "", BODY.In(BERRY), TextAlign::Centre), 0, markTop + 150, 0, 48);
    // Put is used in place of Control to give equal margins left and right, which centres the
    // button: 300 each when upright.
    place.Put(AddButton(container, "AboutButton", "About", Tone::Raised, "Info"), place.buttonsLeft, place.buttonsTop,
              place.buttonsLeft, BUTTON_HEIGHT);
}

}  // namespace

Template SettingsPanelTemplate(bool landscape) {
    // The flag is captured by value because the lambda runs after this function has returned.
    return {"PanelSettings", [landscape](Node& root) {
                const Layout& layout = landscape ? WIDE : UPRIGHT;
                // The container has a fixed height from the layout; what does not fit in the
                // clipped root is reached by scrolling.
                const Element container = Element(root).Solid().Clip().Add("Container").Top(layout.height);
                root.Add<ScrollView>(RectOf(container), ScrollView::Axis::Vertical);
                AddAccountCard(container, layout.account, landscape);
                AddCloudCard(container, layout.cloud, landscape);
                AddBrandCard(container, layout.brand, landscape);
            }};
}

}  // namespace harvelle
