/*
 * Loads and saves the music catalogue through `JsonFieldSerializer`; during a load,
 * `MusicData::OnRead` replaces a null marker list with an empty one.
 */
#include "foundation/records/music_data.h"

#include "foundation/json/json_field_serializer.h"

namespace harvelle {

std::shared_ptr<MusicDataArray> MusicDataArray::LoadFromString(std::string_view json) {
    return JsonFieldSerializer::LoadDocument<MusicDataArray>(json);
}

std::string MusicDataArray::ToJson() const {
    return JsonFieldSerializer::Serialize(*this);
}

}  // namespace harvelle
