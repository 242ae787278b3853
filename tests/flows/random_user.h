#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>

#include "action_trail.h"
#include "fickle_service.h"
#include "platform/system/driver.h"

namespace harvelle {

/// Works the app at random. It prefers the controls that it has used least, and so finds its way into every screen.
class RandomUser {
public:
    RandomUser(std::uint32_t seed, std::function<Driver&()> driver, FickleService& service, ActionTrail& trail)
        : mRandom(seed), mDriver(std::move(driver)), mService(service), mTrail(trail) {}

    void Act();
    /// Taps a control of that name, if one can be reached.
    void TapNamed(std::string_view name);
    /// Backs out of whatever is open, with Cancel, Close and their like, until `isOut`. False when that fails.
    bool BackOut(const std::function<bool()>& isOut);
    /// Whether a tap on the object's centre would reach it.
    static bool IsReachable(Node& control);

    /// How often it has used each kind of control.
    const std::map<std::string, int>& Uses() const { return mUses; }

private:
    size_t Below(size_t limit) { return mRandom() % limit; }
    float Share() { return static_cast<float>(Below(1001)) / 1000; }
    Input& GetInput() const { return mDriver().GetEngine().GetInput(); }
    void Frame(double seconds = 0.1);

    /// A control that can be reached, scrolled into view if need be; null when there is none.
    Node* Choose(const std::function<bool(const Node&)>& wanted = {});
    Vec2 Anywhere();
    /// Mostly on a control.
    Vec2 Aim(const char* action);
    void Click(Vec2 point, PointerButton button = PointerButton::Left);

    void Tap();
    void RightTap();
    void TapTwiceInOneFrame();
    void Drag();
    void LongPress();
    void HoldWhileTheScreenTurns();
    void Scroll();
    void Type();
    void PressKey();
    void ResizeScreen();
    void LetTimePass();
    void UpsetService();

    std::mt19937 mRandom;
    std::function<Driver&()> mDriver;
    FickleService& mService;
    ActionTrail& mTrail;
    std::map<std::string, int> mUses;
};

}  // namespace harvelle
