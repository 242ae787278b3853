/*
 * Sets a flag from the signal handler, for the program to poll when it suits.
 */
#include "platform/system/interruption.h"

#include <atomic>
#include <csignal>

namespace harvelle::Interruption {
namespace {

std::atomic<bool> sRequested = false;

}  // namespace

void Catch() {
    struct sigaction action {};
    action.sa_handler = [](int) { sRequested = true; };
    // Interrupted system calls resume where they can, and the handler is used once per signal.
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool IsRequested() {
    return sRequested;
}

}  // namespace harvelle::Interruption
