#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip_reader.h"
#include "platform/render/color.h"

namespace harvelle {

/// What can be animated on the camera, a prop, a flock or a slot.
namespace prop {
enum Channel : size_t { X, Y, SCALE, STRETCH, ROTATE = STRETCH + 2, OPACITY, VISIBLE, DEPTH, COLOR, COUNT = COLOR + 3 };
const Vocabulary& Words();
}  // namespace prop

/// One thing of a scene file: how it is set up, and what it does.
struct Role {
    enum class Kind { Camera, Actor, Prop, Group, Flock, Slot };

    /// The word that gives a setting, if the file has one.
    const Word* Setting(std::string_view key) const;
    float Number(std::string_view key, float fallback) const;
    Vec2 Pair(std::string_view key, Vec2 fallback) const;
    std::string Text(std::string_view key, std::string_view fallback = {}) const;
    /// The index of the setting's value among `choices`; 0 without the setting.
    size_t Choice(std::string_view key, const std::vector<std::string_view>& choices) const;
    bool Flag(std::string_view key) const { return Choice(key, {"no", "yes"}) == 1; }
    /// A setting's values, which are separated by commas.
    std::vector<std::string> List(std::string_view key) const;
    std::vector<Color> Colors(std::string_view key) const;

    Kind kind;
    Word name;
    std::string artFolder;  ///< where sprites without a folder are looked for
    std::map<std::string, Word, std::less<>> settings;
    std::shared_ptr<Clip> clip = std::make_shared<Clip>();
};

/// A scene file with the sets that it names, read but not yet built. docs/content.md describes the format.
class SceneScript {
public:
    /// Gives the text of a file that a `set` line names.
    using FileReader = std::function<std::optional<std::string>(const std::string& fileName)>;

    /// Throws `ScriptError`.
    SceneScript(std::string_view text, const std::string& fileName, const FileReader& readFile);

    const std::string& FileName() const { return mFileName; }
    /// In the order of the file.
    const std::vector<Role>& Roles() const { return mRoles; }
    const Role* Find(Role::Kind kind, std::string_view name) const;

private:
    void Read(std::string_view text, const std::string& fileName, const FileReader& readFile, int nesting);
    Role& Open(const Line& heading, const std::string& artFolder);
    void Fill(Role& role, const Block& block, size_t firstSetting);

    std::string mFileName;
    std::vector<Role> mRoles;
    ClipLibrary mClips;
};

}  // namespace harvelle
