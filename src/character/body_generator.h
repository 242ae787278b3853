#pragma once

#include "foundation/records/body_data.h"

namespace harvelle {

class Random;

/// Builds a body catalogue from the part catalogue, as a start for authoring: every option is there, but most colours
/// are random.
namespace BodyGenerator {

using Options = RecordList<BodyPartData>;

/// A whole catalogue whose palettes have names, ready for `ToJson`.
BodyData CreateBodyData(Random& random);

/// All categories. Their palettes have no names yet.
std::vector<BodyCategoryData> InitData(Random& random);
/// Takes only the categories of another catalogue file. False, with nothing changed, when that gives no catalogue.
bool LoadDataFromAsset(BodyData& bodyData, std::string_view file);

/// The skin tones.
std::vector<TintSet> CreateBodyQuickColors();
/// One list: blues, greens, reds, greys and the skin tones.
std::vector<ColorList> CreateBodyFullColors();

/// One option for each part, after one that draws nothing where the element can be hidden.
Options CreateAllBodyPartData(CharacterStructure::EStructureElements element);
/// The same, each part with clothing colours of its own.
Options CreateAllBodyPartDataCustomColors(CharacterStructure::EStructureElements element, Random& random);
/// Every hairstyle with its back hair, then all again with long hair.
Options CreateHairBodyPartData();
Options CreatePantsBodyPartData(Random& random);
/// Shirts of which only the second has colours; `InitData` does not use these.
Options CreateShirtsBodyPartData();

}  // namespace BodyGenerator
}  // namespace harvelle
