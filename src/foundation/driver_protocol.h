#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace harvelle {

class Driver;

/// Carries out one command of `harvelle-drive` and returns its answer, a line of JSON. See docs/testing.md.
std::string ExecuteDriverCommand(Driver& driver, std::string_view line);

/// Answers every line until the input ends.
void ServeDriverCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace harvelle
