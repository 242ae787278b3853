/*
 * Builds the node trees for the marker tool: the screen itself, a row of the music list and a row
 * of the marker list. Node names are the contract with the code that runs the screen, since
 * MusicEditor looks its parts up by paths such as "PanelMain/MusicSelector/Viewport/Content"; a
 * renamed or moved node has to be changed there too. The screen template contains no rows, because
 * MusicEditor spawns them into the scroll contents. Column widths are shared constants, so that
 * the titles and the separately built marker rows line up.
 */
#include "authoring/markers/templates.h"

#include <fmt/core.h>

#include "authoring/markers/admin_music_item.h"
#include "authoring/tool_page.h"
#include "foundation/ui/widgets.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

namespace harvelle {

using namespace theme;
using namespace ui;

namespace {

constexpr float FIELD_HEIGHT = 76, GAP = 8, PADDING = 20;
// The list width is used three times: for the list, for the space the main panel keeps free beside
// it, and for the halves of a music row.
constexpr float MUSIC_LIST_WIDTH = 780, PREVIEW_HEIGHT = 260;
// The columns of the marker list.
constexpr float NUMBER = 70, NUDGE = 78, TIME = 210, WEIGHT = 110, CHECK = 100, AUDITION = 118;

/// A row that shows the selection, which a tap anywhere beside its controls makes.
Element MakeSelectableRow(Element row) {
    row.Filled(WHITE, INPUT_RADIUS).Solid().With<Toggle>();
    // The painter outlives this call, so it captures the row by value; a reference to the
    // parameter would dangle.
    row.GetNode().Add<ControlLook>().SetPainter([row](const ControlLook::Blend& blend) {
        row.Tint(blend.Of({WHITE, SAND, BLUSH, MIST})).Outline(Mix(LINE, ACTION, blend.selected), 4);
    });
    return row;
}

void AddSmallButton(Element row, std::string name, std::string text, Tone tone, float width) {
    const Element button = row.Add(std::move(name));
    AddLabel(button, "Text", std::move(text), BADGE, TextAlign::Centre);
    // The width comes from the caller because it has to match a title in AddColumnTitles.
    MakeTileButton(button, tone, CELL_RADIUS).Size(width, FIELD_HEIGHT);
}

/// The lists are denser than the app's forms.
Element WithSmallText(Element field, float size) {
    // Takes the last label below the field, so the field must have at least one. The style is
    // copied and put back with nothing but the size changed.
    auto& label = *field.GetNode().GetAllBelow<Label>().back();
    TextStyle style = label.Style();
    style.size = size;
    label.SetStyle(style);
    return field;
}

void AddColumnTitles(Element row) {
    // A title may span several controls and then includes the gaps between them. The time column
    // covers four nudge buttons and the input, 210 + 4 * (78 + 8) = 554; the listening column
    // covers four buttons and three gaps, 4 * 118 + 3 * 8 = 496. A control added to the marker
    // row, or a changed width, has to be followed here.
    constexpr std::array<std::pair<const char*, float>, 7> COLUMNS{{
        {"", NUMBER},
        {"Time (Left, Right)", TIME + 4 * (NUDGE + GAP)},
        {"Weight", WEIGHT},
        {"Repeat", CHECK},
        {"Final", CHECK},
        {"Finish", CHECK},
        {"Listen (Z, X, C)", 4 * AUDITION + 3 * GAP},
    }};
    for (const auto& [title, width] : COLUMNS)
        AddLabel(row, "Title", title, BADGE.In(SOFT_INK), TextAlign::Centre).Width(width);
}

void BuildMusicList(Element list) {
    const Element content = MakeScroll(list, Scroll::Vertical).Column(PADDING).HugHeight().Exclusive();
    // These buttons sit in the same content as the rows, and RefreshMusics moves them to the end
    // after each rebuild.
    AddButton(content, "AddMissingButton", "Add missing music", Tone::Edit, "Plus");
    AddButton(content, "UpdateTagsButton", "Offer the tags in use", Tone::Tool, "Tag");
}

void BuildMarkerList(Element list) {
    constexpr float TITLES_HEIGHT = 50;
    const Element content = MakeScroll(list, Scroll::Vertical).Column(GAP, {0, 0, 0, PADDING}).HugHeight().Exclusive();
    // The viewport starts below the titles, which belong to the list and not to the content, so
    // they stay in place while the rows scroll.
    content.Parent().Fill({0, TITLES_HEIGHT, 0, 0});
    AddButton(content, "ResetButton", "Reset the markers", Tone::Danger, "Refresh");
    // Gap and side padding equal those of a marker row; otherwise the columns would drift apart.
    AddColumnTitles(list.Add("Titles").Top(TITLES_HEIGHT).Row(GAP, {GAP, 0}, LEFT));
    // The groups are children of the list rather than of the content, so they remain when
    // RefreshSequences deletes the rows.
    for (const char* group : {"ToggleGroupRepeat", "ToggleGroupFinal"}) list.Add(group).Exclusive();
    // MusicEditor shows this while no music is selected, and hides the reset button for that time.
    AddEmptyState(list, "Empty", "Record", "Choose a music", "Its markers say where a scene may change.");
}

void BuildPreview(Element panel) {
    MakeSheet(panel, Edge::Bottom);
    // Play and Pause share one position, so only one of them should be active at a time.
    AddIconButton(panel, "ButtonPlay", "Play", Tone::Primary).At(TOP_LEFT, {32, 20});
    AddIconButton(panel, "ButtonPause", "Pause", Tone::Primary).At(TOP_LEFT, {32, 20});
    AddSlider(panel, "Slider").Top(44, {150, 42, 40, 0});
    panel.Add("BeatImage").Span(LEFT, LEFT, {0, -7}).Filled(TEAL, PILL);

    const Element controls = panel.Add("ControlPanel").Bottom(TOUCH_TARGET, {32, 0, 32, 20}).Row(BUTTON_GAP, {}, LEFT);
    AddInput(controls, "TimeInput", "0", 0, {}).Size(TIME, FIELD_HEIGHT);
    AddLabel(controls, "TotalTimeText", "", BODY).Grow();
    AddButton(controls, "InsertTimeButton", "Insert here (Q)", Tone::Edit, "Plus").Height(TOUCH_TARGET);
    AddButton(controls, "UpdateTimeButton", "Move here (W)", Tone::Tool, "Marker").Height(TOUCH_TARGET);
}

}  // namespace

Template MusicEditorTemplate() {
    return {
        "MusicEditor", [](Node& root) {
            const Element header = MakeToolPage(root, "Markers");
            AddSpacer(header);
            // Starts hidden; ShowProblem switches the whole pill on and off and writes to its
            // "Text" child.
            const Element problem =
                header.Add("Problem").Height(FIELD_HEIGHT).Shrink().Filled(BLUSH, PILL).Row(ICON_GAP, {32, 0}).Hidden();
            AddIcon(problem, "Icon", "Warning", 44, BERRY);
            AddLabel(problem, "Text", "", ROW.In(BERRY)).Shrink();
            AddLabel(header, "Status", "", LABEL, TextAlign::Right).Width(180);

            const Element main = Element(root).Add("PanelMain").Fill({PAGE_MARGIN, TOOL_HEADER_HEIGHT, PAGE_MARGIN, 0});
            // The left padding keeps a strip free for the music list, which floats outside the
            // column. In the column itself the preview has a fixed height and the marker list
            // takes the rest.
            main.Column(0, {MUSIC_LIST_WIDTH + CARD_GAP, 0, 0, 0});
            BuildMusicList(main.Add("MusicSelector").Floating().Left(MUSIC_LIST_WIDTH));
            BuildMarkerList(main.Add("SequenceSelector").Grow());
            BuildPreview(main.Add("MusicPreview").Height(PREVIEW_HEIGHT));
        }};
}

Template AdminMusicItemTemplate() {
    return {"MusicItem", [](Node& root) {
                // Two lines of fields with padding above, between and below: 2 * 76 + 3 * 20 =
                // 212.
                const Element row = MakeSelectableRow(root).Height(2 * FIELD_HEIGHT + 3 * PADDING);
                const float half = MUSIC_LIST_WIDTH / 2;
                // In a row 780 wide the title ends at 390 and the file name starts at 398, which
                // leaves one gap in the middle.
                WithSmallText(AddInput(row, "TitleInput", "Title", 0, {}), CAPTION.size)
                    .Top(FIELD_HEIGHT, {PADDING, PADDING, half, 0});
                WithSmallText(AddInput(row, "FilenameInput", "File", 0, {}), CAPTION.size)
                    .Top(FIELD_HEIGHT, {half + GAP, PADDING, PADDING, 0});
                const Element tags = row.Add("Tags").Bottom(FIELD_HEIGHT, {PADDING, 0, PADDING, PADDING}).Row(GAP);
                // The names count from 1, "Tag1" onwards. Zero width with Grow shares the line
                // evenly, whatever the length of the chosen tag.
                for (size_t i = 1; i <= AdminMusicItem::TAG_COUNT; ++i)
                    WithSmallText(AddDropdown(tags, fmt::format("Tag{}", i)), BADGE.size)
                        .Width(0)
                        .Grow()["Text"]
                        .Fill({22, 0, 54, 0});
            }};
}

Template AdminMusicSequenceItemTemplate() {
    return {"MusicSequenceItem", [](Node& root) {
                const Element row = MakeSelectableRow(root).Height(FIELD_HEIGHT + 3 * GAP).Row(GAP, {GAP, 0}, LEFT);
                AddLabel(row, "Number", "", ROW, TextAlign::Centre).Width(NUMBER).Solid();
                // The suffix 2 marks the coarse step of .1; the names without it are the fine step
                // of .01.
                AddSmallButton(row, "ButtonTimeMinus2", "−.1", Tone::Quiet, NUDGE);
                AddSmallButton(row, "ButtonTimeMinus", "−.01", Tone::Quiet, NUDGE);
                AddInput(row, "TimeInput", "0", 0, {}).Size(TIME, FIELD_HEIGHT);
                AddSmallButton(row, "ButtonTimePlus", "+.01", Tone::Quiet, NUDGE);
                AddSmallButton(row, "ButtonTimePlus2", "+.1", Tone::Quiet, NUDGE);
                AddInput(row, "WeightInput", "0", 0, {}).Size(WEIGHT, FIELD_HEIGHT);
                for (const char* name : {"RepeatToggle", "FinalToggle", "FinishToggle"})
                    AddCheckBox(row, name, "").Width(CHECK).Row(0);
                // The std::string type lets + join the parts into names such as
                // "PreviewFullButton"; two character pointers could not be added.
                for (const std::string audition : {"Full", "Finish", "Next", "Repeat"})
                    AddSmallButton(row, "Preview" + audition + "Button", audition, Tone::Watch, AUDITION);
                // Takes up the spare width, which puts the delete button at the far end, away from
                // the listening buttons.
                AddSpacer(row);
                AddIconButton(row, "DeleteButton", "Trash", Tone::Bare, FIELD_HEIGHT);
            }};
}

}  // namespace harvelle
