/*
 * Holds the table by which the fuzzer and the replay test find their targets, and the check that
 * turns a broken promise into an exception.
 */
#include "fuzz/targets/fuzz_target.h"

#include <array>
#include <stdexcept>
#include <string>

namespace harvelle {

void FuzzTarget::Require(bool kept, const char* promise) {
    // Not a runtime_error, which some targets catch as a refusal.
    if (!kept) throw std::logic_error(std::string("it is not true that ") + promise);
}

std::span<const FuzzTargetKind> FuzzTargetKinds() {
    // Static, because the returned span points into it. Two targets share the folder of records.
    static constexpr std::array<FuzzTargetKind, 5> KINDS{{
        {"record", "records", MakeRecordTarget},
        {"app", "records", MakeAppTarget},
        {"playlist", "playlists", MakePlayListTarget},
        {"answer", "answers", MakeAnswerTarget},
        {"request", "requests", MakeRequestTarget},
    }};
    return KINDS;
}

}  // namespace harvelle
