#pragma once

#include "foundation/records/body_data.h"

namespace harvelle {

/// Fills every palette with the lists of the colour sets that it names; due after each loading. A channel whose
/// name is unknown is logged and gets no colours.
void SetBodyDataFullColors(BodyData& bodyData);

/// How many tint colours the option's parts use; at least 1. An unknown part is logged and skipped.
int TintChannelCount(const BodyPartData& option);

/// Gives each option that has parts and a palette one list for each of its tint channels. New lists are copies of
/// the first.
void CheckData(BodyData& bodyData);

/// Takes repeats out of all swatches and palettes. A named set keeps its own.
void CleanUpBodyDataColors(BodyData& bodyData);

/// The first of each value, in order.
std::vector<Color> RemoveDuplicates(const std::vector<Color>& colors);
std::vector<TintSet> RemoveDuplicates(const std::vector<TintSet>& tintSets);

/// The name of the set with these colours, which is added when there is none. New sets take the names Skin, Hair,
/// Eyes, Mouth and Cloth in turn; once all five exist the answer is always Cloth.
std::string AddFullColors(BodyData& bodyData, const ColorList& colors);

/// Makes the named sets and all set names anew from the palettes, so that those can be stored.
void CreateFullColorsFromOldStructure(BodyData& bodyData);

}  // namespace harvelle
