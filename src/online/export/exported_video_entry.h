#pragma once

#include "foundation/records/user_data.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

/// "ExportedVideoVertical", a row of the upright list, or in landscape the column "ExportedVideoHorizontal".
Template ExportedVideoTemplate(bool landscape);

/// The card of one export: its thumbnail and title, and its progress or the button that opens the film.
class ExportedVideoEntry final : public Wrapper {
public:
    ExportedVideoEntry(Node& list, bool landscape);

    /// Also asks for the thumbnail, unless that is on show or on its way.
    void Show(const UserData::RenderVideo& video);

private:
    void LoadThumbnail(const std::string& url);

    std::string mVideoUrl;
    std::optional<std::string> mThumbUrl;  // none again after a failure
    std::string mFailedThumbUrl;           // of the last failure, until that address has loaded
};

}  // namespace harvelle
