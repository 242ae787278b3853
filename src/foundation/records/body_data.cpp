/*
 * Looks up options, tags and palettes in the body catalogue, and completes the catalogue after
 * reading. The record reader fills the fields first and then calls `BodyData::OnRead`, which
 * rejects a list with gaps and brings it to one entry per category, so that `Category` can index
 * by type.
 */
#include "foundation/records/body_data.h"

#include "foundation/json/json_field_serializer.h"

namespace harvelle {

bool BodyPartData::HasTag(std::string_view tag) const {
    return std::ranges::find(mTags, tag) != mTags.end();
}

std::shared_ptr<BodyPartData> BodyCategoryData::GetOption(int choice) const {
    if (mBodyPartData.empty()) return nullptr;
    // A choice of -1 becomes a huge index and so gets option 0, as does 7 in a list of five.
    const auto index = static_cast<size_t>(choice);
    return mBodyPartData[index < mBodyPartData.size() ? index : 0];
}

std::shared_ptr<BodyData> BodyData::LoadFromString(std::string_view json) {
    return JsonFieldSerializer::LoadDocument<BodyData>(json);
}

std::string BodyData::ToJson() const {
    return JsonFieldSerializer::Serialize(*this);
}

ColorList BodyData::GetFullColorSet(std::string_view name) const {
    for (const auto& [setName, colors] : mFullColorSets) {
        // The first set of that name wins, and the caller shares its colours rather than getting a
        // copy.
        if (setName == name) return colors;
    }
    return nullptr;
}

void BodyData::OnRead(const JsonValue& json) {
    // A category is known by its position, so a null one cannot be left out like any other null entry.
    const JsonValue* categories = json.Find("mData");
    // The reader drops nulls, so 17 entries with one null arrive as 16 and the sizes differ.
    if (mData.IsNull() || (categories && categories->AsArray().size() != mData.size()))
        throw JsonError("a body category is missing");
    // A shorter list gains default categories at its end, and a longer one loses its surplus.
    mData.resize(CATEGORY_COUNT);
    // Categories added by the resize were never read, so their gender filters still need their
    // size. For the others the repeated call changes nothing.
    for (BodyCategoryData& category : mData) category.OnRead();
}

}  // namespace harvelle
