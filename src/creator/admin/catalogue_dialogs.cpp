/*
 * Connects the controls of the category and option dialogs to the body catalogue. Refresh copies
 * the selected record into the controls, and each control's event writes its value back into the
 * record that is selected at that moment. Radio rows carry enum values as indices, while tags
 * travel as whole lists.
 */
#include "creator/admin/catalogue_dialogs.h"

#include <fmt/core.h>

#include "creator/admin/radio_list.h"
#include "creator/admin/tag_list.h"
#include "creator/character_creator.h"
#include "foundation/json/names.h"
#include "platform/ui/label.h"

namespace harvelle {
namespace {

/// One tab for each value of an enumeration, in the selector of that name.
template <class Enum>
RadioList& AddRadioList(Node& panel, std::string_view name) {
    // Names are taken up to COUNT and must stand in the order of the enum's values, because the
    // handlers cast a tab's index straight back to the enum.
    const auto& names = NAMES_OF<Enum>;
    return Spawn<RadioList>(panel.Require(fmt::format("{0}Selector/Viewport/{0}Content", name)),
                            std::vector<std::string>(names.begin(), names.begin() + static_cast<int>(Enum::COUNT)));
}

/// The category's filters, then its options' tags, with repeats.
std::vector<std::string> TagsOf(const BodyCategoryData& category) {
    // Filters {"", "hat"} and one option tagged {"hat", "red"} give "", "hat", "hat", "red".
    std::vector<std::string> tags = category.mFilters;
    for (const auto& option : category.mBodyPartData)
        tags.insert(tags.end(), option->mTags.begin(), option->mTags.end());
    return tags;
}

std::string TitleOf(const BodyPartData& option) {
    // Null marks the option that clears the category. Others are titled with element:name pairs,
    // with a comma only between pairs.
    if (option.mElements.IsNull()) return "[Empty/Clear]";
    std::string title;
    for (const auto& [element, name] : option.mElements) {
        title += fmt::format("{}{}:{}", title.empty() ? "" : ",", EnumName(element), name.c_str());
    }
    return title;
}

}  // namespace

AdminCategoryDialog::AdminCategoryDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry)
    : AdminDialog(panel, creator, menuEntry),
      mSceneViews(AddRadioList<ESceneView>(panel, "SceneView")),
      mRenderTemplates(AddRadioList<EBodyPartTemplate>(panel, "RenderTemplate")),
      mRenderMasks(AddRadioList<EBodyPartRenderMask>(panel, "RenderMask")),
      mTags(Spawn<TagList>(panel)) {
    // The creator takes the scene views when it opens, so rebuilding it would show nothing new.
    mSceneViews.Selected.Add(
        *this, [this](size_t index) { Change(Category().mSceneView, static_cast<ESceneView>(index), false); });
    mRenderTemplates.Selected.Add(
        *this, [this](size_t index) { Change(Category().mRenderTemplate, static_cast<EBodyPartTemplate>(index)); });
    mRenderMasks.Selected.Add(
        *this, [this](size_t index) { Change(Category().mRenderMask, static_cast<EBodyPartRenderMask>(index)); });
    // The list replaces the filters as a whole and skips the comparison in Change, so each report
    // counts as an edit and makes the creator stale.
    mTags.Changed.Add(*this, [this](const std::vector<std::string>& tags) {
        Category().mFilters = tags;
        MarkEdited();
    });
}

// Looked up on every call and not kept, because the creator's selection can change while the
// dialog is open.
BodyCategoryData& AdminCategoryDialog::Category() const {
    return Creator().State().CategoryData();
}

// The controls are set from the record itself. Should one of them report its new value, Change
// finds the field equal and marks no edit.
void AdminCategoryDialog::Refresh() {
    const BodyCategoryData& category = Category();
    GetNode().Require<Label>("CategoryName").SetText(std::string(EnumName(Creator().State().Category())));
    mSceneViews.Select(static_cast<size_t>(category.mSceneView));
    mRenderTemplates.Select(static_cast<size_t>(category.mRenderTemplate));
    mRenderMasks.Select(static_cast<size_t>(category.mRenderMask));
    const auto isFilter = [&](const std::string& tag) { return std::ranges::count(category.mFilters, tag) > 0; };
    mTags.Clear();
    // The empty tag is offered even when the category lacks it, switched off and ahead of the
    // others. If it is a filter already, the loop adds it in its own place.
    if (!isFilter("")) mTags.Add("", false);
    // Tags found only on options come up switched off, which is how they can be turned into
    // filters.
    for (const std::string& tag : TagsOf(category)) mTags.Add(tag, isFilter(tag));
}

AdminBodyPartDialog::AdminBodyPartDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry)
    : AdminDialog(panel, creator, menuEntry),
      mRenderTemplates(AddRadioList<EBodyPartTemplate>(panel, "RenderTemplate")),
      mRenderMasks(AddRadioList<EBodyPartRenderMask>(panel, "RenderMask")),
      mTags(Spawn<TagList>(panel)) {
    panel.Require<Toggle>("Male").ValueChanged.Add(*this, [this](bool on) { Change(Option().mMale, on); });
    panel.Require<Toggle>("Female").ValueChanged.Add(*this, [this](bool on) { Change(Option().mFemale, on); });
    mRenderTemplates.Selected.Add(
        *this, [this](size_t index) { Change(Option().mRenderTemplate, static_cast<EBodyPartTemplate>(index)); });
    mRenderMasks.Selected.Add(
        *this, [this](size_t index) { Change(Option().mRenderMask, static_cast<EBodyPartRenderMask>(index)); });
    mTags.Changed.Add(*this, [this](const std::vector<std::string>& tags) {
        // With no tags left, a default-constructed list is stored in place of a list built from
        // zero items.
        Option().mTags = tags.empty() ? NullableList<std::string>() : NullableList<std::string>(tags);
        MarkEdited();
    });
}

// Valid only while an option is chosen. Update asks HasSomethingToEdit before each Refresh and
// closes the dialog when there is none.
BodyPartData& AdminBodyPartDialog::Option() const {
    return *Creator().State().Choice();
}

bool AdminBodyPartDialog::HasSomethingToEdit() const {
    return Creator().State().Choice() != nullptr;
}

void AdminBodyPartDialog::Refresh() {
    const BodyPartData& option = Option();
    GetNode().Require<Label>("BodyPartName").SetText(TitleOf(option));
    GetNode().Require<Toggle>("Male").SetOn(option.mMale);
    GetNode().Require<Toggle>("Female").SetOn(option.mFemale);
    mRenderTemplates.Select(static_cast<size_t>(option.mRenderTemplate));
    mRenderMasks.Select(static_cast<size_t>(option.mRenderMask));
    mTags.Clear();
    for (const std::string& tag : TagsOf(Creator().State().CategoryData())) {
        // The tags come from the whole category, so those of other options can be picked here too.
        // The empty one is left out, as it is of use only as a filter.
        if (!tag.empty()) mTags.Add(tag, option.HasTag(tag));
    }
}

}  // namespace harvelle
