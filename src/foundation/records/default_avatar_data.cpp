/*
 * Converts the default avatars from and to JSON text by handing the whole record to
 * `JsonFieldSerializer`, which the header need not include.
 */
#include "foundation/records/default_avatar_data.h"

#include "foundation/json/json_field_serializer.h"

namespace harvelle {

std::shared_ptr<DefaultAvatarData> DefaultAvatarData::LoadFromString(std::string_view json) {
    return JsonFieldSerializer::LoadDocument<DefaultAvatarData>(json);
}

std::string DefaultAvatarData::ToJson() const {
    return JsonFieldSerializer::Serialize(*this);
}

}  // namespace harvelle
