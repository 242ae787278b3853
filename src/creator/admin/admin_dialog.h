#pragma once

#include "platform/scene/event.h"
#include "platform/scene/wrapper.h"

namespace harvelle {

class CharacterCreator;
class Toggle;

/// Base of the panels that edit the body catalogue in place. One is open exactly while its menu entry is on.
class AdminDialog : public Wrapper {
public:
    bool IsActive() const;
    /// Opening one that is open refreshes it.
    void SetActive(bool active);
    /// Shows the creator's current selection if it is open, and closes when that offers nothing to edit.
    void Update();

    /// After every edit.
    Event<> Edited;

protected:
    AdminDialog(Node& panel, CharacterCreator& creator, Toggle& menuEntry);

    CharacterCreator& Creator() const { return mCreator; }
    /// With `creatorIsStale`, closing rebuilds the creator's category.
    void MarkEdited(bool creatorIsStale = true);

    /// Edits a field, unless it has that value already.
    template <class T>
    void Change(T& field, const T& value, bool creatorIsStale = true) {
        if (field == value) return;
        field = value;
        MarkEdited(creatorIsStale);
    }

private:
    virtual bool HasSomethingToEdit() const { return true; }
    virtual void Refresh() = 0;
    void OnMenuEntry(bool on);

    CharacterCreator& mCreator;
    Toggle& mMenuEntry;
    bool mCreatorIsStale = false;
};

}  // namespace harvelle
