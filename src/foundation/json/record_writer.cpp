/*
 * Writes the two kinds of value that need preparing first: floats, which stored form rounds, and
 * colours, which go out as records.
 */
#include "foundation/json/record_writer.h"

#include <cmath>

namespace harvelle {

void RecordWriter::Write(float value) {
    constexpr double THOUSANDTHS = 1000;
    // In stored form 0.12345 becomes 0.123; the double constant keeps the scaling in double
    // precision.
    mJson.Number(mStored ? static_cast<float>(std::round(value * THOUSANDTHS) / THOUSANDTHS) : value);
}

void RecordWriter::Write(const Color& value) {
    Write(detail::ColorFields(value));
}

}  // namespace harvelle
