#pragma once

#include <map>

#include "creator/admin/admin_dialog.h"
#include "foundation/records/body_data.h"

namespace harvelle {

class ReorderGrid;

/// What the two editors of colour lists share, the panel too: swatches to drag into order and to delete.
class AdminColorsDialog : public AdminDialog {
protected:
    AdminColorsDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry);

    void ShowSwatches(const std::vector<TintSet>& swatches, int colorCount, bool withSetSelector);

private:
    /// Writes the swatches, as they stand now, into the list.
    virtual void WriteBack(std::vector<TintSet> swatches) = 0;
    void RefreshColorsFromItems();

    ReorderGrid& mGrid;
    std::map<const Node*, TintSet> mColors;
};

/// Edits the swatches of the chosen option, or else of its category.
class AdminQuickColorsDialog final : public AdminColorsDialog {
public:
    AdminQuickColorsDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry)
        : AdminColorsDialog(panel, creator, menuEntry) {}

private:
    bool HasSomethingToEdit() const override;
    void Refresh() override;
    void WriteBack(std::vector<TintSet> swatches) override;
};

/// Edits one of the catalogue's named colour sets, and so every palette that uses it.
class AdminFullColorsDialog final : public AdminColorsDialog {
public:
    AdminFullColorsDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry, const BodyData& bodyData);

private:
    bool HasSomethingToEdit() const override { return mSelectedColors != nullptr; }
    void Refresh() override;
    void WriteBack(std::vector<TintSet> swatches) override;

    ColorList mSelectedColors;
};

}  // namespace harvelle
