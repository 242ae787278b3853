#pragma once

#include <chrono>
#include <filesystem>

#include "platform/system/engine.h"
#include "platform/ui/input_handlers.h"

namespace harvelle {

/// Works an engine without a window as a user would, for `harvelle-drive` and for tests. docs/testing.md has the
/// commands. A path is the trailing segments of an active object's; of several matches it means the last, and
/// `PATH#n` match n. Positions are pixels from the top left. What cannot be done throws `std::runtime_error`.
class Driver {
public:
    struct Match {
        std::string path;
        Rect rect;
        std::optional<std::string> text;
        std::optional<bool> on, usable;
        std::optional<float> value;
    };

    explicit Driver(Engine& engine) : mEngine(engine) {}

    Engine& GetEngine() const { return mEngine; }

    void Frames(int count);
    /// Moves the engine and UTC clocks on, then runs a frame.
    void Wait(double seconds);
    /// Runs frames until `done`, letting requests finish between them. False when that much real time has passed.
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds patience = std::chrono::seconds(120));

    /// Scrolls the object into view and clicks its centre; fails when something else covers that.
    void Tap(std::string_view path, PointerButton button = PointerButton::Left);
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    /// Presses, moves in `steps` frames, and releases.
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    /// Replaces the text of the focused input.
    void Type(const std::string& text);
    /// By its SDL name.
    void Key(const std::string& name);
    void Resize(Vec2i size);

    std::vector<Match> FindAll(std::string_view path) const;
    bool Has(std::string_view path) const { return !Objects(path).empty(); }
    Match Find(std::string_view path) const { return Describe(Object(path)); }
    Node& Object(std::string_view path) const;
    void Shot(const std::filesystem::path& file);

private:
    std::vector<Node*> Objects(std::string_view path) const;
    Match Describe(const Node& object) const;
    /// Between positions from the top and screen points, either way.
    Vec2 Flipped(Vec2 point) const { return {point.x, static_cast<float>(mEngine.ScreenSize().y) - point.y}; }
    Input& CurrentInput() const;

    Engine& mEngine;
};

}  // namespace harvelle
