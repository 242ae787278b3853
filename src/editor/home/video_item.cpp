/*
 * Builds a video's card in two layouts and fills it in for one video. Both builders use the same
 * child names, so the constructor can look up the stage, title, places and buttons without knowing
 * which layout it got. Each place gets its name at once, while its portrait waits in a
 * `OnceInView` until the card scrolls onto the screen. The buttons hand the video on to the
 * `VideoEditor`.
 */
#include "editor/home/video_item.h"

#include "character/portrait.h"
#include "editor/home/delete_question.h"
#include "editor/home/once_in_view.h"
#include "editor/video_editor.h"
#include "foundation/records/user_data.h"
#include "foundation/ui/widgets.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

constexpr float PADDING = 20;

/// The stage in the card's upper left corner, and the two who face each other on it.
void AddPair(Element card, Vec2 size) {
    MakeStage(card.Add("Stage").At(TOP_LEFT, Vec2(PADDING), size));
    for (const bool receiver : {false, true}) {
        // In the landscape card size.x is 500, so the places start at 20 + 15 = 35 and 20 + 235 =
        // 255. Each is 250 wide, so they overlap by 30 in the middle and stay within the stage,
        // which ends at 520.
        const float left = PADDING + size.x * (receiver ? 0.47f : 0.03f);
        const Element place = card.Add(receiver ? "Character2" : "Character1");
        place.At(TOP_LEFT, {left, PADDING}, {size.x / 2, size.y});
        AddEmptySlot(place, "Missing").Fill({16, 130, 16, 20});
        // Wider than the place, so that no arm or hat is cut off at the side.
        AddPortraitImage(place.Add("ImageContainer").Fill({-40, 0}).Clip(), TO_THE_HIPS);
        AddNamePill(place, "Name", size.x * 0.42f);
    }
}

void BuildLandscapeCard(Element card) {
    // One ROW_PITCH is a button and a gap of 18. Counted from the bottom, Preview and the icons
    // take row 0, Edit scenes row 1 and the title row 2.
    constexpr float WIDTH = 540, INNER = WIDTH - 2 * PADDING, ROW_PITCH = BUTTON_HEIGHT + 18;
    MakeCard(card.Width(WIDTH));
    AddPair(card, {INNER, 480});
    AddCardTitle(card, "Title").Bottom(72, {PADDING + 12, PADDING + 2 * ROW_PITCH});
    AddButton(card, "EditButton", "Edit scenes", Tone::Edit, "Film")
        .Bottom(BUTTON_HEIGHT, {PADDING, PADDING + ROW_PITCH});
    // The 2 * 112 left free at the right hold the two icon buttons, which stand 112 apart.
    AddButton(card, "PreviewButton", "Preview", Tone::Watch, "Play")
        .At(BOTTOM_LEFT, Vec2(PADDING), {INNER - 2 * 112, BUTTON_HEIGHT});
    AddIconButton(card, "EditAvatarsButton", "Pair", Tone::Quiet, BUTTON_HEIGHT)
        .At(BOTTOM_RIGHT, {PADDING + 112, PADDING});
    AddIconButton(card, "DeleteButton", "Trash", Tone::Quiet, BUTTON_HEIGHT).At(BOTTOM_RIGHT, Vec2(PADDING));
}

void BuildPortraitCard(Element card) {
    // The stage ends at 490 + 20 = 510, so LEFT_EDGE = 538 leaves a gap of 28 before the title and
    // the buttons.
    constexpr float HEIGHT = 500, STAGE_WIDTH = 490, LEFT_EDGE = STAGE_WIDTH + PADDING + 28, EDGE = 24;
    constexpr float ROW_PITCH = BUTTON_HEIGHT + 18;
    MakeCard(card.Height(HEIGHT));
    AddPair(card, {STAGE_WIDTH, HEIGHT - 2 * PADDING});
    AddCardTitle(card, "Title").Top(80, {LEFT_EDGE + 4, 32, EDGE, 0});
    // Rows count upwards from the bottom edge. `roomRight` shortens a button from the right: row 0
    // gives up one ROW_PITCH there, which is the delete button and a gap of 18.
    const auto inRow = [](Element button, float row, float roomRight = 0) {
        button.Bottom(BUTTON_HEIGHT, {LEFT_EDGE, 0, EDGE + roomRight, EDGE + row * ROW_PITCH});
    };
    inRow(AddButton(card, "EditButton", "Edit scenes", Tone::Edit, "Film"), 2);
    inRow(AddButton(card, "PreviewButton", "Preview", Tone::Watch, "Play"), 1);
    inRow(AddButton(card, "EditAvatarsButton", "Avatars", Tone::Quiet, "Pair"), 0, ROW_PITCH);
    AddIconButton(card, "DeleteButton", "Trash", Tone::Quiet, BUTTON_HEIGHT).At(BOTTOM_RIGHT, Vec2(EDGE));
}

}  // namespace

Template VideoItemTemplate() {
    return {"VideoItem", BuildLandscapeCard};
}

Template VideoItemVerticalTemplate() {
    return {"VideoItemVertical", BuildPortraitCard};
}

VideoItem::VideoItem(const std::shared_ptr<VideoData>& video, int position, Node& parent, VideoEditor& editor)
    : Wrapper(editor.Metrics().mPortraitOrientation ? VideoItemVerticalTemplate() : VideoItemTemplate(), parent) {
    const Element card = GetNode();
    SetStageTurn(card["Stage"], position);
    card["Title"].Text(video->mName);
    const bool hasGiver = ShowAvatar("Character1", video->mAvatarId1, editor);
    // ShowAvatar stands first because `&&` skips its right side on false. The other way round, a
    // missing first avatar would leave the second one's place unfilled too.
    const bool hasPair = ShowAvatar("Character2", video->mAvatarId2, editor) && hasGiver;

    const auto wire = [&](std::string_view name, bool usable, std::function<void()> action) {
        auto& button = card[name].Get<Button>();
        button.SetInteractable(usable);
        button.Clicked.Add(*this, std::move(action));
    };
    wire("EditButton", hasPair, [&editor, video] { editor.EditVideo(video, EditorTab::AddScenesNew); });
    // Usability is worked out once, here. A card whose video gains its first scene needs
    // rebuilding before Preview can be pressed.
    wire("PreviewButton", hasPair && !video->mScenes.empty(),
         [&editor, video] { editor.EditVideo(video, EditorTab::PreviewVideo); });
    wire("EditAvatarsButton", true, [&editor, video] { editor.OnAddNewVideo(video->mUniqueId); });
    // The inner lambda holds its own pointer to the video, so the record lives until the question
    // is answered, even if the card is gone by then.
    wire("DeleteButton", true,
         [&editor, video] { AskToDelete(editor, [&editor, video] { editor.DeleteVideo(*video); }); });
}

bool VideoItem::ShowAvatar(std::string_view place, int avatarId, const VideoEditor& editor) {
    const auto avatar = editor.GetUserData().GetAvatarById(avatarId);
    if (!avatar) return false;
    const Element element = GetNode().Require(place);
    element["Missing"].Hidden();
    element["Name"].Text(avatar->mName);
    // `facingLeft` is computed now because the action may run many frames later, when the text
    // behind `place` need not exist any more. The captured `avatar` pointer keeps that record
    // alive until then.
    element.With<OnceInView>([element, avatar, &editor, facingLeft = place == "Character2"] {
        AddPortrait(element, "ImageContainer/TextureImage", STANDING_VIEW, facingLeft);
        element.Get<Portrait>().Draw(editor.AvatarToSceneCharacter(*avatar));
    });
    return true;
}

}  // namespace harvelle
