#pragma once

#include "platform/scene/wrapper.h"

namespace harvelle {

Template WorkingWindowTemplate();

/// A spinner over the screen. It is no dialog, and is not counted as one.
class WorkingWindow final : public Wrapper {
public:
    WorkingWindow(const Template& overlay, Node& parent) : Wrapper(overlay, parent) {}

    void Close() { Delete(); }
};

}  // namespace harvelle
