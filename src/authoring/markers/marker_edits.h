#pragma once

#include <string>

namespace harvelle {

struct MusicData;

// Changes to a music's list of markers that keep its repeat and final markers right.

/// Adds a marker without weight. False, with nothing changed, unless the time lies strictly between two neighbours.
bool InsertMarker(MusicData& music, float time);
/// The repeat or final marker, if it is the one, passes to the marker before it.
void DeleteMarker(MusicData& music, int index);

// These two leave five seconds for a beginning and an ending. They throw `std::runtime_error`, with a message fit to
// show and nothing changed, for a music that is too short for that.

/// The fewest markers that make a music usable.
void ResetMarkers(MusicData& music, float length);
/// Those of a music that is new to the catalogue, which may change scene and finish at both ends of its body.
void GiveFirstMarkers(MusicData& music, float length);

/// Seconds as the tool shows them: to the millisecond, which is what the catalogue stores.
std::string FormatSeconds(double seconds);

}  // namespace harvelle
