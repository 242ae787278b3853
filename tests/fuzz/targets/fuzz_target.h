#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace harvelle {

/// Code that takes outside input, set up once to be given many. docs/testing.md describes the inputs.
class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Whether the input got past the reader. A refusal is no fault; an exception, or any crash, is one.
    virtual bool Run(std::string_view input) = 0;

protected:
    /// Throws unless the promise is kept.
    static void Require(bool kept, const char* promise);
};

struct FuzzTargetKind {
    std::string_view name;
    /// The folder in tests/fuzz/cases with its seeds and the inputs that once broke it.
    std::string_view cases;
    std::unique_ptr<FuzzTarget> (*make)();
};

std::span<const FuzzTargetKind> FuzzTargetKinds();

std::unique_ptr<FuzzTarget> MakeRecordTarget();
std::unique_ptr<FuzzTarget> MakeAppTarget();
std::unique_ptr<FuzzTarget> MakePlayListTarget();
std::unique_ptr<FuzzTarget> MakeAnswerTarget();
std::unique_ptr<FuzzTarget> MakeRequestTarget();

}  // namespace harvelle
