#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class ReorderGrid;

/// The tags of an admin dialog: rows to tick and to drag into order, and a field that adds one.
/// It wraps the dialog's "TagsList".
class TagList final : public Wrapper {
public:
    explicit TagList(Node& dialog);

    void Clear();
    /// Unless the tag has a row already. The empty tag is labelled "All".
    void Add(const std::string& tag, bool ticked);

    /// With the ticked tags in the order of their rows.
    Event<const std::vector<std::string>&> Changed;

private:
    Node* RowOf(const std::string& tag) const;
    void Submit(const std::string& tag);
    void Report();

    ReorderGrid& mRows;
    std::map<const Node*, std::string> mTags;
};

}  // namespace harvelle
