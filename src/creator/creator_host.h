#pragma once

#include <filesystem>
#include <memory>

#include "foundation/ui/dialog_host.h"
#include "platform/scene/geometry.h"

namespace harvelle {

struct AvatarData;
struct BodyData;

/// What the character creator needs of the app's controller.
class CreatorHost {
public:
    /// The creator opens where its dialogs do.
    virtual DialogHost& Dialogs() = 0;
    /// The one body catalogue, which the creator repairs and in admin mode edits in place.
    virtual BodyData& GetBodyData() = 0;
    virtual bool IsAdmin() const = 0;
    /// Where admin mode writes the catalogue; empty keeps the edits in memory.
    virtual std::filesystem::path AdminOutput() const = 0;
    virtual bool IsPortraitOrientation() const = 0;
    /// The safe area in shares of the canvas.
    virtual Rect SafeAnchors() const = 0;
    /// Called once, with the edited avatar or, after Cancel, with null.
    virtual void ReturnFromCharacterCreator(std::shared_ptr<AvatarData> result) = 0;

protected:
    ~CreatorHost() = default;
};

}  // namespace harvelle
