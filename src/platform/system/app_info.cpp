/*
 * Hands out the version text held in the HARVELLE_VERSION macro.
 */
#include "platform/system/app_info.h"

namespace harvelle::AppInfo {

std::string_view Version() {
    return HARVELLE_VERSION;
}

}  // namespace harvelle::AppInfo
