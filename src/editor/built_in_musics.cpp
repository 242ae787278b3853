/*
 * Supplies the music list that Init falls back on when no music document can be loaded. Four
 * tracks are described in a local array, each pointing to one of two marker tables, and are then
 * copied into the shared list.
 */
#include "editor/catalogues.h"
#include "foundation/records/music_data.h"

namespace harvelle::Catalogues {
namespace {

// Seconds, switch weight, and whether the music can finish from there.
// clang-format off
const MusicData::Markers DREAMS_MARKERS = {
    {0, 0, true},          {5.892f, 1, false},    {11.76f, 5, true},     {17.643f, 1, false},   {23.505f, 1, false},
    {29.367f, 1, false},   {36.716f, 5, true},    {42.607f, 1, false},   {48.469f, 1, false},   {54.331f, 1, false},
    {60.222f, 2, false},   {66.055f, 1, false},   {73.375f, 5, true},    {79.295f, 1, false},   {85.157f, 1, false},
    {91.019f, 1, false},   {96.867f, 3, true},    {102.771f, 1, false},  {108.633f, 1, false},  {114.524f, 1, false},
    {120.388f, 4, true},   {126.248f, 1, false},  {132.139f, 1, false},  {138.001f, 1, false},  {143.877f, 5, true},
    {149.753f, 1, false},  {155.622f, 5, true},   {155.622f, 0, false},  {161.449f, 1, false},  {170.896f, 0, false},
};

// Times never decrease, but one may occur twice with different flags: at 137.703 seconds the music
// can finish by the first entry and not by the second. The weight tells entries apart in the same
// way, so 75.035 with weight 3 counts for more than its neighbours with 1.
const MusicData::Markers PLACE_MARKERS = {
    {0, 0, false},         {0.379f, 0, true},     {5.705f, 1, false},    {11.03f, 1, true},     {16.38f, 1, true},
    {21.658f, 1, true},    {27.031f, 1, false},   {32.357f, 1, true},    {37.707f, 1, false},   {43.009f, 1, true},
    {48.358f, 1, false},   {53.684f, 1, true},    {55.01f, 1, false},    {56.335f, 1, false},   {59.01f, 1, true},
    {60.335f, 1, false},   {61.685f, 1, false},   {63.034f, 1, false},   {64.359f, 1, true},    {65.661f, 1, false},
    {67.058f, 1, false},   {69.709f, 1, true},    {71.034f, 1, false},   {75.035f, 3, true},    {80.384f, 1, false},
    {85.686f, 1, true},    {91.012f, 1, true},    {96.338f, 1, true},    {101.687f, 1, false},  {106.99f, 1, true},
    {112.363f, 1, false},  {117.668f, 1, true},   {123.014f, 1, false},  {128.387f, 3, true},   {133.69f, 1, true},
    {135.015f, 1, false},  {137.703f, 0, true},   {137.703f, 0, false},  {141.344f, 0, false},
};
// clang-format on

}  // namespace

// Builds a new list at each call, so a caller may change its copy without touching another's.
std::shared_ptr<MusicDataArray> BuiltInMusics() {
    // Each table is copied once per call and shared by two tracks, so a change made through one of
    // them would show in the other.
    const auto dreams = std::make_shared<MusicData::Markers>(DREAMS_MARKERS);
    const auto place = std::make_shared<MusicData::Markers>(PLACE_MARKERS);
    // The ids 0 to 3 match the positions in the list.
    const MusicData tracks[] = {
        {0, "Happy Dreams", "HappyDreams", {"Upbeat"}, dreams, 2, 27},
        {1, "Beautiful Memories", "BeautifulMemories", {"Slow"}, dreams, 2, 27},
        {2, "Happy Place", "happy-place-nonloop-2m23s", {"Upbeat"}, place, 1, 37},
        {3, "Breezy Ukulele", "breezy-ukulele-pop", {"Pop", "Upbeat"}, place, 1, 37},
    };
    auto musics = std::make_shared<MusicDataArray>();
    musics->mVisibleTags = {"", "Upbeat", "Slow"};
    musics->mAllTags = {"Upbeat", "Slow"};
    // The array is local, so each track is copied to an object of its own; the copies still point
    // to the shared marker tables.
    for (const MusicData& track : tracks) musics->AddMusic(std::make_shared<MusicData>(track));
    return musics;
}

}  // namespace harvelle::Catalogues
