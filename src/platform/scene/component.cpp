/*
 * Turns changes of a component's switch or its object's activity into hooks, comparing the new
 * state with the remembered one so that repeated calls do nothing.
 */
#include "platform/scene/component.h"

#include "platform/scene/node.h"
#include "platform/scene/stage.h"

namespace harvelle {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Refresh();
}

void Component::Refresh() {
    if (mNode.IsActive() && !mCreated) {
        // Set before the hook, which may lead back into Refresh.
        mCreated = true;
        OnCreate();
    }
    const bool running = mEnabled && mNode.IsActive();
    if (running == mRunning) return;
    mRunning = running;
    // Comes before OnEnable, so a behaviour is already scheduled when that hook runs.
    OnRunningChanged();
    if (running) {
        OnEnable();
    } else {
        OnDisable();
    }
}

float Behaviour::DeltaTime() const {
    return GetNode().GetStage().GetClock().DeltaTime();
}

void Behaviour::OnRunningChanged() {
    if (IsRunning()) GetNode().GetStage().Schedule(*this);
}

}  // namespace harvelle
