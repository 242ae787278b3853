// What libFuzzer calls. It leaves options with two dashes alone, so --target=NAME chooses what is fuzzed.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz/engine/json_mutator.h"
#include "fuzz/targets/fuzz_target.h"
#include "platform/scene/random.h"
#include "platform/system/log.h"

// libFuzzer's runtime defines this, so a declaration is enough. It changes the buffer in place and
// returns the new size, at most `room`.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t room);

namespace {

using namespace harvelle;

// Set by LLVMFuzzerInitialize, which exits if no name matches, so the later calls use it without a
// check.
std::unique_ptr<FuzzTarget> gTarget;

std::string MutateText(std::string text) {
    constexpr size_t GROWTH = 64;
    const size_t size = text.size();
    // The spare characters let the mutator lengthen the text: 10 characters get a room of 74. The
    // second resize cuts the text to the size returned.
    text.resize(size + GROWTH);
    text.resize(LLVMFuzzerMutate(text.data(), size, text.size()));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    const std::span options(*argv, static_cast<size_t>(*argc));
    for (const FuzzTargetKind& kind : FuzzTargetKinds()) {
        if (std::ranges::count(options, fmt::format("--target={}", kind.name)) > 0) gTarget = kind.make();
    }
    if (!gTarget) {
        Log::Report("harvelle-fuzz: name a target with --target=NAME; tools/fuzz --help lists them");
        std::exit(EXIT_FAILURE);
    }
    // Comes after the report above, which still needs the log's normal outlet.
    Log::SetSink([](std::string_view) {});
    // Before the statics that the target has made go.
    return std::atexit([] { gTarget.reset(); });
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    // The verdict is dropped, since a refusal is no fault. An exception leaves this function and
    // ends the run as a crash.
    gTarget->Run({data, size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t room, unsigned seed) {
    Random random(seed);
    // One input in four gets plain byte changes, which also reach texts that are not JSON.
    if (random.Below(4) == 0) return LLVMFuzzerMutate(data, size, room);
    try {
        JsonValue document = JsonValue::Parse({data, size});
        // Makes 1 to 4 changes, one on top of the other.
        for (int changes = 1 + random.Below(4); changes > 0; --changes)
            document = MutateJson(document, random, MutateText);
        // copy stops at `room` and returns the number of characters written.
        return document.ToJson().copy(data, room);
    } catch (const JsonError&) {
        return LLVMFuzzerMutate(data, size, room);
    }
}
