#pragma once

#include <string>

namespace harvelle::GenerateTestJSON {

/// A fixed play list of one scene with two characters, for trying the scene player out.
std::string GetTestJSON();

}  // namespace harvelle::GenerateTestJSON
