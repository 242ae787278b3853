#pragma once

#include "foundation/json/record_reader.h"
#include "foundation/json/record_writer.h"

/// Turns any record that has `HARVELLE_JSON_FIELDS` into its stored form and back. Include it in source files only.
namespace harvelle::JsonFieldSerializer {

template <class T>
std::string Serialize(const T& record) {
    return RecordWriter::ToJson(record, JsonForm::Stored);
}

/// Null when the text is blank or null. Throws `JsonError` when it is malformed or does not fit the record.
template <class T>
std::shared_ptr<T> Deserialize(std::string_view text) {
    std::shared_ptr<T> record;
    if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
        RecordReader::Fill(record, JsonValue::Parse(text), JsonForm::Stored);
    return record;
}

/// Null unless the text is a readable document whose `mVersion` is the record's `CURRENT_VERSION`.
template <class T>
std::shared_ptr<T> LoadDocument(std::string_view text) {
    try {
        auto record = Deserialize<T>(text);
        return record && record->mVersion == T::CURRENT_VERSION ? record : nullptr;
    } catch (const JsonError&) {
        return nullptr;
    }
}

}  // namespace harvelle::JsonFieldSerializer
