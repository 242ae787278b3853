// The real app without a window, worked by commands on stdin. docs/testing.md lists them.

#include <iostream>

#include "apps/app_options.h"
#include "foundation/driver_protocol.h"
#include "platform/system/driver.h"

int main(int argc, char** argv) try {
    using namespace harvelle;
    CLI::App program("Runs the app without a window. Reads a command a line, and answers each with a line of JSON.",
                     "harvelle-drive");
    // WIRE authoring: --screen parts|markers
    const auto options = ParseAppOptions(program, argc, argv);
    if (!options) return 0;
    App app(*options);
    Driver driver(app.GetEngine());
    ServeDriverCommands(driver, std::cin, std::cout);
} catch (const std::exception& error) {
    fmt::print(stderr, "harvelle-drive: {}\n", error.what());
    return 1;
}
