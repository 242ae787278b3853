#pragma once

#include <functional>
#include <string>

#include "foundation/json/json_value.h"

namespace harvelle {

class Random;

/// The document with one value changed, removed or repeated. Changing bytes at random seldom leaves a text that gets
/// past the parser; this always does.
JsonValue MutateJson(const JsonValue& document, Random& random,
                     const std::function<std::string(std::string)>& mutateText);

}  // namespace harvelle
