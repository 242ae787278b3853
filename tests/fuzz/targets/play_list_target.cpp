/*
 * Reads a play list, lets the film plan check it against the music, and treats a runtime_error
 * from either as a refusal. A list that passes must survive writing and reading, and is then drawn
 * at a small size.
 */
#include <optional>

#include "fuzz/targets/fuzz_target.h"
#include "platform/system/drawing_services.h"
#include "scenes/projector.h"
#include "service/film/film_plan.h"

namespace harvelle {
namespace {

/// The play list's reader and the service's check of it. What passes both must be fit to draw.
class PlayListTarget final : public FuzzTarget {
public:
    bool Run(std::string_view input) override {
        std::optional<FilmPlan> plan;
        try {
            ScenesSequence list;
            list.RestoreFromString(input);
            plan.emplace(std::move(list), *mMusics);
        } catch (const std::runtime_error&) {
            return false;
        }
        const std::string written = plan->playList.ConvertToString();
        ScenesSequence again;
        again.RestoreFromString(written);
        // Compares two written texts and not the input, which may spell the same list differently.
        Require(again.ConvertToString() == written, "a written play list reads unchanged");

        Projector projector(plan->playList, {64, 36});
        // For a film of 10 seconds this draws at 4 seconds and at the very end, 10.
        for (const double share : {0.4, 1.0}) projector.DrawAt(share * plan->Seconds());
        return true;
    }

private:
    // Declared first, so the services are there when the music is fetched.
    DrawingServices mServices;
    std::shared_ptr<const MusicDataArray> mMusics = RequireMusics();
};

}  // namespace

std::unique_ptr<FuzzTarget> MakePlayListTarget() {
    return std::make_unique<PlayListTarget>();
}

}  // namespace harvelle
