/*
 * Keeps a heading and the newest 40 actions in static storage, and writes them to standard error
 * when the process is dying. The constructor stores the heading and arms the handlers and the
 * alarm, Note fills a ring of lines and restarts the alarm, and the destructor disarms both.
 */
#include "action_trail.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

/// Null without the sanitizers.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*callback)());

namespace harvelle {
namespace {

constexpr unsigned SECONDS_TO_A_HANG = 240;

// Fixed storage, since a dying process cannot rely on its heap.
using Line = std::array<char, 200>;
Line sHeading;
std::array<Line, 40> sActions;
size_t sCount = 0;

// Cuts the text to 199 characters; copy returns how many it took, which is where the terminator
// goes.
void Store(Line& line, const std::string& text) {
    line[text.copy(line.data(), line.size() - 1)] = '\0';
}

void Write(const Line& line) {
    if (write(STDERR_FILENO, line.data(), std::strlen(line.data())) < 0 || write(STDERR_FILENO, "\n", 1) < 0) return;
}

void PrintAndDie(int signal) {
    ActionTrail::Print();
    // With the default action back, raising the signal again ends the process with its true cause.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Watch(bool watching) {
    for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, watching ? PrintAndDie : SIG_DFL);
    // The sanitizers tell more about a bad address than we can.
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(watching ? ActionTrail::Print : nullptr);
    } else {
        std::signal(SIGSEGV, watching ? PrintAndDie : SIG_DFL);
    }
    alarm(watching ? SECONDS_TO_A_HANG : 0);
}

}  // namespace

ActionTrail::ActionTrail(const std::string& heading) {
    Store(sHeading, heading);
    sCount = 0;
    Watch(true);
}

ActionTrail::~ActionTrail() {
    Watch(false);
}

void ActionTrail::Note(const std::string& action) {
    Store(sActions[sCount % sActions.size()], "  " + std::to_string(sCount) + ": " + action);
    ++sCount;
    alarm(SECONDS_TO_A_HANG);
}

void ActionTrail::Print() {
    Write(sHeading);
    // After 45 actions this runs from 5 to 44, so slots 5 to 39 come before 0 to 4, oldest first.
    for (size_t i = sCount - std::min(sCount, sActions.size()); i < sCount; ++i) Write(sActions[i % sActions.size()]);
}

}  // namespace harvelle
