#pragma once

#include "creator/admin/admin_dialog.h"
#include "foundation/records/body_data.h"

namespace harvelle {

class RadioList;
class TagList;

/// Edits the selected category: its preview scene, its thumbnails' framing and mask, and its filter tabs.
class AdminCategoryDialog final : public AdminDialog {
public:
    AdminCategoryDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry);

private:
    BodyCategoryData& Category() const;
    void Refresh() override;

    RadioList& mSceneViews;
    RadioList& mRenderTemplates;
    RadioList& mRenderMasks;
    TagList& mTags;
};

/// Edits the chosen option: its genders, its thumbnail's own framing and mask, and its tags.
class AdminBodyPartDialog final : public AdminDialog {
public:
    AdminBodyPartDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry);

private:
    BodyPartData& Option() const;
    bool HasSomethingToEdit() const override;
    void Refresh() override;

    RadioList& mRenderTemplates;
    RadioList& mRenderMasks;
    TagList& mTags;
};

}  // namespace harvelle
