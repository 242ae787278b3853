#pragma once

/// Lets a program end in good order when it is asked to with SIGINT or SIGTERM.
namespace harvelle::Interruption {

/// From now on the first such signal is only noted. A second one ends the program as usual.
void Catch();
bool IsRequested();

}  // namespace harvelle::Interruption
