/*
 * Shows tags as rows of a ReorderGrid, which holds their order, while a map from row to tag holds
 * their text. Ticking, dragging and submitting all lead to Report, which reads both and sends the
 * ticked tags. The two must be filled and cleared together, since the lookups throw for a row that
 * has no tag.
 */
#include "creator/admin/tag_list.h"

#include "creator/admin/admin_templates.h"
#include "creator/admin/reorder_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"
#include "platform/ui/toggle.h"

namespace harvelle {

TagList::TagList(Node& dialog)
    : Wrapper(dialog.Require("TagsList")), mRows(GetNode().Require("Viewport/TagsContent").Add<ReorderGrid>()) {
    mRows.Reordered.Add(*this, [this] { Report(); });
    dialog.Require<Button>("SubmitTag").Clicked.Add(*this, [this, &field = dialog.Require<TextInput>("InputTag")] {
        Submit(field.Text());
    });
}

void TagList::Clear() {
    mRows.Reset(TAG_ROW_SIZE, 1);
    mTags.clear();
    RectOf(mRows.GetNode()).SetSizeDelta({0, 0});
}

void TagList::Add(const std::string& tag, bool ticked) {
    if (RowOf(tag)) return;
    Node& row = mRows.GetNode().Instantiate(AdminTagItemTemplate(tag.empty() ? "All" : tag));
    mRows.Add(row, row.Require("Background"));
    mTags[&row] = tag;
    RectOf(mRows.GetNode()).SetSizeDelta({0, TAG_ROW_SIZE.y * static_cast<float>(mTags.size())});
    // Set before the listener is added, so that filling the list reports nothing.
    row.Require<Toggle>().SetOn(ticked);
    row.Require<Toggle>().ValueChanged.Add(row, [this](bool) { Report(); });
}

Node* TagList::RowOf(const std::string& tag) const {
    const auto row = std::ranges::find(mRows.Items(), tag, [this](const Node* item) { return mTags.at(item); });
    return row == mRows.Items().end() ? nullptr : *row;
}

// Adds the row unticked and then ticks it, so that the change is reported. A tag that is already
// listed just gets its tick.
void TagList::Submit(const std::string& tag) {
    Add(tag, false);
    RowOf(tag)->Require<Toggle>().SetOn(true);
}

void TagList::Report() {
    std::vector<std::string> ticked;
    for (const Node* row : mRows.Items()) {
        if (row->Require<Toggle>().IsOn()) ticked.push_back(mTags.at(row));
    }
    Changed(ticked);
}

}  // namespace harvelle
