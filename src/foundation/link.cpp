/*
 * Passes addresses to the registered `Browser` service; the store page takes the same path, as a
 * market address ending in the application id.
 */
#include "foundation/link.h"

#include "platform/system/app_info.h"
#include "platform/system/browser.h"
#include "platform/system/services.h"

namespace harvelle::Link {

void OpenURL(std::string_view url) {
    Services::Get<Browser>().Open(url);
}

void OpenStorePage() {
    OpenURL(std::string("market://details?id=").append(AppInfo::APPLICATION_ID));
}

}  // namespace harvelle::Link
