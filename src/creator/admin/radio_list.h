#pragma once

#include <string>
#include <vector>

#include "creator/creator_template.h"
#include "platform/scene/wrapper.h"
#include "platform/ui/toggle.h"

namespace harvelle {

/// Tabs of which one is on. It wraps their content, which has the toggle group.
class RadioList final : public Wrapper {
public:
    RadioList(Node& content, const std::vector<std::string>& labels) : Wrapper(content) {
        for (size_t index = 0; index < labels.size(); ++index) {
            content.Instantiate(FilterItemTemplate(labels[index]))
                .Require<Toggle>()
                .ValueChanged.Add(*this, [this, index](bool on) {
                    if (on) Selected(index);
                });
        }
    }

    /// Notifies as a tap does. An index without a tab changes nothing.
    void Select(size_t index) {
        if (index < GetNode().Children().size()) GetNode().Children()[index]->Require<Toggle>().SetOn(true);
    }

    Event<size_t> Selected;
};

}  // namespace harvelle
