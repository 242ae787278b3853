#include "platform/audio/audio_clip.h"
#include "platform/system/files.h"
#include "platform/system/key_value_store.h"
#include "support/temp_folder.h"
#include "target.h"

namespace harvelle {
namespace {

/// What the user waits for behind "Loading music...".
void DecodeLongestMusic(benchmark::State& state) {
    const auto bytes = ReadFile(ContentFolder() / "Music/happy-place-nonloop-2m23s.mp3");
    if (!bytes) return state.SkipWithError("the music is missing");
    for (auto _ : state) benchmark::DoNotOptimize(DecodeMp3(*bytes));
    TimeTarget(state, 500, "ms");
}
BENCHMARK(DecodeLongestMusic);

/// Every edit saves the whole user record, within its frame.
void SaveRecordOf200Kilobytes(benchmark::State& state) {
    const TempFolder folder;
    KeyValueStore store(folder.Path());
    std::string record(200'000, 'a');
    for (auto _ : state) {
        ++record[0];
        store.Set("record", record);
        store.Flush();
    }
    TimeTarget(state, 16.7, "ms");
}
BENCHMARK(SaveRecordOf200Kilobytes)->UseRealTime();

}  // namespace
}  // namespace harvelle
