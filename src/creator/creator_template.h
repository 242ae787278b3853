#pragma once

#include "platform/scene/node.h"

namespace harvelle {

/// The screen without its admin parts, which admin mode adds.
Template CharacterCreatorTemplate();

/// A tab of a list of filters or other choices, with the label "Text".
Template FilterItemTemplate(std::string text);

}  // namespace harvelle
