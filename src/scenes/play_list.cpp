/*
 * Converts a play list to JSON in the plain form and back.
 */
#include "scenes/play_list.h"

#include "foundation/json/record_reader.h"
#include "foundation/json/record_writer.h"

namespace harvelle {

std::string ScenesSequence::ConvertToString() const {
    return RecordWriter::ToJson(*this, JsonForm::Plain);
}

void ScenesSequence::RestoreFromString(std::string_view json) {
    // Filling a copy keeps this object whole if parsing or filling throws halfway.
    ScenesSequence restored = *this;
    RecordReader::Fill(restored, JsonValue::Parse(json), JsonForm::Plain);
    *this = std::move(restored);
}

}  // namespace harvelle
