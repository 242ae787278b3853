/*
 * Changes a JSON document at one random place. MutateJson mostly steps into a container, where
 * MutateEntry picks an entry and drops it, puts a copy of some entry before it, overwrites its
 * value or calls MutateJson on it, and so goes down a level. At a leaf the value is changed within
 * its type or gives way to an awkward one. The work is done on copies, so the caller's document
 * stays as it was.
 */
#include "fuzz/engine/json_mutator.h"

#include "platform/scene/random.h"

namespace harvelle {
namespace {

// Values at the edges of what readers expect, such as 2147483647 and 2147483648 on either side of
// the 32-bit limit. They are parsed once, before main.
const JsonValue AWKWARD_VALUES = JsonValue::Parse(R"([
    null, true, false, [], {}, [null], [{}], 0, -1, -2, 1, 255, 3600, 2147483647, -2147483648, 2147483648,
    9223372036854775807, -9223372036854775807, 0.5, -0.0, 1e-320, 1e-9, 3e38, -3e38, 1e308, -1e308,
    "", " ", "\n", "\u0000", "NaN", "Infinity", "-1", "{name1}", "{name2}{name2}", "{}", "%s", "<b><i>", "</b>", "&",
    "<size=99999999999>x", "<color=#zz>x</color>", "\u202e\u05d0a", "\ud83d\udc69\u200d\u2764\ufe0f", "\u0301",
    "../../x", "file:///dev/zero"])");

template <class List>
const auto& Pick(const List& list, Random& random) {
    // The list must not be empty, since there would be no index to draw.
    return list[static_cast<size_t>(random.Below(static_cast<int>(list.size())))];
}

// With these two overloads MutateEntry treats arrays and objects alike: it changes an element
// itself, or a member's value but not its key.
JsonValue& ValueOf(JsonValue& element) {
    return element;
}

JsonValue& ValueOf(JsonValue::Object::value_type& member) {
    return member.second;
}

template <class List>
List MutateEntry(List list, Random& random, const std::function<std::string(std::string)>& mutateText) {
    const auto entry = list.begin() + random.Below(static_cast<int>(list.size()));
    // A copy, taken before the list changes, because erasing or inserting would invalidate a
    // reference into it.
    auto other = Pick(list, random);
    // Three draws in 24 edit this list; the other 21 go deeper.
    switch (random.Below(24)) {
        case 0:
            list.erase(entry);
            break;
        case 1:
            // In an object the copy brings its key along, so a key can occur twice.
            list.insert(entry, std::move(other));
            break;
        case 2:
            ValueOf(*entry) = ValueOf(other);
            break;
        default:
            ValueOf(*entry) = MutateJson(ValueOf(*entry), random, mutateText);
    }
    return list;
}

}  // namespace

JsonValue MutateJson(const JsonValue& document, Random& random,
                     const std::function<std::string(std::string)>& mutateText) {
    // One draw in 30 skips the descent, and then the whole container is replaced by an awkward
    // value. Empty containers end up there too.
    if (random.Below(30) != 0) {
        if (document.IsArray() && !document.AsArray().empty())
            return MutateEntry(document.AsArray(), random, mutateText);
        if (document.IsObject() && !document.AsObject().empty())
            return MutateEntry(document.AsObject(), random, mutateText);
    }
    if (random.Below(2) == 0) {
        if (document.IsBool()) return !document.AsBool();
        // Gives -2 to 5 or -2 to 61, so small numbers, which are likelier to be valid indices,
        // come up often.
        if (document.IsNumber()) return random.Below(random.Below(2) == 0 ? 8 : 64) - 2;
        if (document.IsString()) return mutateText(document.AsString());
    }
    return Pick(AWKWARD_VALUES.AsArray(), random);
}

}  // namespace harvelle
