/*
 * Runs the character creator's window on top of an EditState. Controls change the state first, and
 * then the parts that depend on it are rebuilt or redrawn from it. SelectCategory is the full
 * rebuild, used for a new category, filter or panel size, while SelectBodyPart refreshes only what
 * a choice affects. Saving applies the state to a clone of the avatar and hands that to the host;
 * cancelling hands over null.
 */
#include "creator/character_creator.h"

#include "character/body_colors.h"
#include "creator/admin/creator_admin.h"
#include "creator/body_part_item.h"
#include "creator/color_tools.h"
#include "creator/color_wheel.h"
#include "creator/creator_host.h"
#include "creator/creator_preview.h"
#include "creator/creator_template.h"
#include "creator/toggle_clicker.h"
#include "foundation/ui/element.h"
#include "platform/scene/stage.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace harvelle {
namespace {

constexpr std::string_view CATEGORY_CONTENT = "CategorySelector/Viewport/CategoryContent";

RectLayoutCopy PlaceOf(const Node& root, std::string_view path) {
    return RectLayoutCopy(root.Require<RectTransform>(path));
}

}  // namespace

// The avatar is copied, so typing a name does not touch the caller's. The placements are read
// before anything is moved: the portrait ones from the panels themselves, the landscape ones from
// separate nodes of the template.
CharacterCreator::CharacterCreator(CreatorHost& host, const AvatarData* avatar, bool weddingScene)
    : Wrapper(CharacterCreatorTemplate(), host.Dialogs().DialogParent()),
      mHost(host),
      mAvatar(avatar ? std::optional(*avatar) : std::nullopt),
      mState(host.GetBodyData(), avatar, weddingScene),
      mPanel(GetNode().Require("Panel")),
      mPanelCharacter(GetNode().Require("PanelCharacter")),
      mPortrait{PlaceOf(GetNode(), "Panel"), PlaceOf(GetNode(), "PanelCharacter")},
      mLandscape{PlaceOf(GetNode(), "PanelLandscape"), PlaceOf(GetNode(), "PanelCharacterLandscape")},
      mPreview(Spawn<CreatorPreview>(GetNode().GetStage().Root(),
                                     mPanelCharacter.Require<TextureImage>("SceneView/TextureImage"))),
      mColors(Spawn<ColorTools>(mPanel, mState)) {
    CheckData(host.GetBodyData());
    BindControls();
    for (size_t category = 0; category < CATEGORY_COUNT; ++category) BindCategory(static_cast<ECategoryType>(category));
    mColors.Changed.Add(*this, [this](bool final) {
        DrawMainScene();
        // Redrawing every thumbnail is left to the final change; those before it update only the
        // large picture.
        if (final) std::ranges::for_each(mBodyPartItems, &BodyPartItem::ReDraw);
    });
    // Has to come before UpdatePanelSize, which selects the first category and so raises the first
    // CategoryRebuilt.
    if (host.IsAdmin()) GetNode().Add<CreatorAdmin>(*this, host);
    UpdatePanelSize(true);
}

void CharacterCreator::BindControls() {
    for (Toggle* gender : mPanelCharacter.Require("GenderContent").GetAllBelow<Toggle>()) {
        gender->ValueChanged.Add(*this, [this](bool on) {
            if (on) SelectCategory(mState.Category());
        });
    }
    Node& controls = mPanelCharacter.Require("ControlPanel");
    controls.SetActive(mAvatar.has_value());
    // Without an avatar there is nothing to name or save, so the controls stay hidden and unbound.
    // OnAvatarSave relies on this when it uses mAvatar unchecked.
    if (!mAvatar) return;
    auto& name = controls.Require<TextInput>("Name");
    name.SetText(mAvatar->mName);
    name.ValueChanged.Add(*this, [this](const std::string& text) { mAvatar->mName = text; });
    controls.Require<Button>("Save").Clicked.Add(*this, [this] { OnAvatarSave(); });
    controls.Require<Button>("Cancel").Clicked.Add(*this, [this] { CloseCharacterCreator(nullptr); });
}

void CharacterCreator::BindCategory(ECategoryType category) {
    // The toggles must lie in the order of ECategoryType, whose value is the index here.
    auto& toggle = mPanel.Require(CATEGORY_CONTENT).Children()[static_cast<size_t>(category)]->Require<Toggle>();
    toggle.ValueChanged.Add(*this, [this, category](bool on) {
        if (!on) return;
        SelectCategory(category);
        PositionCategoryScrollBar(false);
    });
    toggle.GetNode().Add<ToggleClicker>([this, &toggle] { CategoryRightClicked(toggle); });
}

// Works from the outside in, as each step measures what the one before has sized: the window, the
// panels, the category strip, the option grid. Without a change of orientation the panels keep
// their placements.
void CharacterCreator::UpdatePanelSize(bool orientationChanged) {
    const Rect safe = mHost.SafeAnchors();
    const bool portrait = mHost.IsPortraitOrientation();
    RectOf(GetNode()).Span(safe.min, safe.max);
    if (orientationChanged) {
        const Placements& placements = portrait ? mPortrait : mLandscape;
        placements.panel.SaveTo(RectOf(mPanel));
        placements.preview.SaveTo(RectOf(mPanelCharacter));
        mPanel.Require("TopSeparator").SetActive(portrait);
        mPanel.Require("LeftSeparator").SetActive(!portrait);
    }

    auto& strip = mPanel.Require<ScrollSnap>("CategorySelector");
    mPanel.Require<StackLayout>(CATEGORY_CONTENT).settings.spacing =
        creator_layout::CategorySpacing(RectOf(strip.GetNode()).Size().x);
    strip.Setup();
    PositionCategoryScrollBar(true);

    // Needed before SelectCategory, whose BuildOptions places the items by this grid.
    mGrid = creator_layout::OptionGrid(mPanel.Require<RectTransform>("PartSelector/Viewport").Size());
    PlacePicture();
    mColors.Wheel().FitDisc();
    SelectCategory(mState.Category());
}

void CharacterCreator::PlacePicture() {
    const Vec2 room = RectOf(mPanelCharacter).Size();
    const float side = creator_layout::PreviewSide(std::min(room.x, room.y));
    // A figure that shows its feet stands on the name field; a face runs on behind it to the screen's edge.
    const bool landscape = !mHost.IsPortraitOrientation() && mAvatar;
    const float floor = landscape && !mState.ShowsFace() ? creator_layout::LANDSCAPE_FLOOR : 0;
    auto& view = mPanelCharacter.Require<RectTransform>("SceneView");
    view.SetSize(Vec2(side));
    view.SetAnchoredPosition({0, floor});
    // Up to the screen's edge, so that a close view of the legs does not end in mid-air.
    auto& picture = mPanelCharacter.Require<RectTransform>("SceneView/TextureImage");
    const float height = room.y - floor;
    const float inset = creator_layout::PreviewInset(side, height);
    picture.SetOffsetMin({inset, 0});
    // The picture rises above the square view by the height left over: with 900 of height and a
    // side of 700, by 200. If the square is the taller one, it adds nothing.
    picture.SetOffsetMax({-inset, std::max(height - side, 0.f)});
    mPreview.FitToDisplay();
}

// The state changes first because the builders read the category, filter and choice from it.
// CategoryRebuilt comes last, so its listeners find the new options and filters in place.
void CharacterCreator::SelectCategory(ECategoryType category) {
    mColors.HidePickers();
    mState.SelectCategory(category);
    BuildOptions();
    mColors.RefreshQuickColors();
    BuildFilters();
    DrawMainScene();
    CategoryRebuilt();
}

void CharacterCreator::BuildOptions() {
    auto& view = mPanel.Require<ScrollView>("PartSelector");
    view.Content().GetNode().DestroyChildren();
    // These are plain pointers to the items just destroyed, so they must go at the same time.
    mBodyPartItems.clear();
    const std::vector<int> offered = mState.OfferedOptions();
    view.Content().SetSizeDelta({mGrid.ContentWidth(static_cast<int>(offered.size())), 0});
    // Starts at the beginning; the loop scrolls on if it meets the selected option. A choice that
    // the filter leaves out keeps the list here.
    view.ScrollTo(0);
    const Vec2 viewport = mPanel.Require<RectTransform>("PartSelector/Viewport").Size();
    for (const int option : offered) {
        auto& item = Spawn<BodyPartItem>(view.Content().GetNode(), mState, option);
        const int place = static_cast<int>(mBodyPartItems.size());
        const Vec2 corner = mGrid.Position(place);
        // The grid counts downwards from the top, while the layout's y axis points up, hence the
        // minus.
        ui::Element(item.GetNode()).At(ui::TOP_LEFT, {corner.x, -corner.y}, Vec2(mGrid.side));
        mBodyPartItems.push_back(&item);

        Toggle& toggle = item.GetToggle();
        if (toggle.IsOn()) view.ScrollTo(mGrid.OffsetToShow(place, viewport.x));
        // Added once the item has its initial state, so only later changes select an option.
        toggle.ValueChanged.Add(item, [this, option](bool on) {
            if (on) SelectBodyPart(option);
        });
        item.GetNode().Add<ToggleClicker>([this, &toggle] { OptionRightClicked(toggle); });
    }
}

void CharacterCreator::BuildFilters() {
    Node& content = mPanel.Require("FilterSelector/Viewport/FilterContent");
    content.DestroyChildren();
    const auto& filters = mState.CategoryData().mFilters;
    // A null list still gives one filter, the empty tag labelled "All"; a list that is merely
    // empty gives none.
    for (const std::string& tag : filters.IsNull() ? NullableList<std::string>{""} : filters) {
        auto& toggle = content.Instantiate(FilterItemTemplate(tag.empty() ? "All" : tag)).Require<Toggle>();
        toggle.SetOn(tag == mState.Filter());
        toggle.ValueChanged.Add(toggle, [this, tag](bool on) {
            if (on) SelectFilter(tag);
        });
    }
}

void CharacterCreator::SelectBodyPart(int option) {
    // Remembers whose swatches are shown before the choice changes. Only the addresses are
    // compared: the row is rebuilt when the owner becomes another one, and left alone when both
    // options share their category's swatches.
    const ColorPresets& swatches = mState.SwatchOwner();
    mState.Choose(option);
    if (&swatches != &mState.SwatchOwner()) mColors.RefreshQuickColors();
    DrawMainScene();
    ChoiceChanged();
}

void CharacterCreator::SelectFilter(const std::string& tag) {
    // Choosing the current filter again would rebuild everything and scroll the options back.
    if (tag == mState.Filter()) return;
    mState.SetFilter(tag);
    SelectCategory(mState.Category());
}

void CharacterCreator::PositionCategoryScrollBar(bool jump) {
    constexpr float SECONDS = 0.3f;
    const Node& content = mPanel.Require(CATEGORY_CONTENT);
    const auto selected = static_cast<size_t>(mState.Category());
    // The content's own position carries the scrolling, so the sum is where the toggle now stands
    // in the strip: content at -300 and a toggle at 450 give 150.
    const float x = content.Require<RectTransform>().AnchoredPosition().x +
                    RectOf(*content.Children()[selected]).AnchoredPosition().x;
    auto& strip = mPanel.Require<ScrollSnap>("CategorySelector");
    // No result means that the strip can stay where it is.
    if (const auto first =
            creator_layout::CategoryToScrollTo(static_cast<int>(selected), x, RectOf(strip.GetNode()).Size().x,
                                               content.Require<StackLayout>().settings.spacing)) {
        strip.MoveTo(*first, jump, SECONDS);
    }
}

void CharacterCreator::DrawMainScene() {
    // Repeated for each drawing, because the floor depends on whether the state now shows the
    // face.
    PlacePicture();
    mPreview.Show(mState.SceneName(), mState.Character());
}

// The clone already has the typed name, which goes straight into mAvatar; the state adds the rest.
void CharacterCreator::OnAvatarSave() {
    auto result = mAvatar->Clone();
    mState.ApplyTo(*result);
    CloseCharacterCreator(std::move(result));
}

void CharacterCreator::CloseCharacterCreator(std::shared_ptr<AvatarData> result) {
    // Comes first, while everything still exists, since the admin side saves its pending edits on
    // it. Delete comes last because it gives up this object.
    Closing();
    mPreview.Close();
    mHost.ReturnFromCharacterCreator(std::move(result));
    Delete();
}

}  // namespace harvelle
