/*
 * Reads bundled text through the `Resources` service, so `catalogue.h` needs no include for it.
 */
#include "foundation/records/catalogue.h"

#include "platform/system/resources.h"

namespace harvelle {

std::optional<std::string> ReadAsset(std::string_view file) {
    return Services::Get<Resources>().ReadText(file);
}

}  // namespace harvelle
