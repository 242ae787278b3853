#pragma once

#include <memory>

namespace harvelle {

struct BodyData;
struct UserData;
struct VideoData;

/// What playing the user's scenes needs of the application controller.
class SceneHost {
public:
    virtual const BodyData& GetBodyData() const = 0;
    virtual const UserData& GetUserData() const = 0;
    /// The video being edited, or null.
    virtual std::shared_ptr<VideoData> GetCurrentVideo() const = 0;

protected:
    ~SceneHost() = default;
};

}  // namespace harvelle
