#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "foundation/json/fields.h"

namespace harvelle {
namespace detail {

/// Splits a list of names as the preprocessor quotes it.
template <std::string_view (*List)()>
consteval auto SplitNames() {
    std::array<std::string_view, static_cast<size_t>(std::ranges::count(List(), ',')) + 1> names;
    std::string_view rest = List();
    for (std::string_view& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find_first_of(", "));
        rest.remove_prefix(name.size());
    }
    return names;
}

template <class T>
constexpr std::string_view NameList() {
    if constexpr (std::is_enum_v<T>) {
        return EnumeratorList(T{});
    } else {
        return T::FIELD_NAMES;
    }
}

}  // namespace detail

/// The names of a record's fields or of a named enumeration's values, in order.
template <class T>
inline constexpr auto NAMES_OF = detail::SplitNames<detail::NameList<T>>();

/// Empty for a value without a name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<size_t>(value);
    return index < NAMES_OF<Enum>.size() ? NAMES_OF<Enum>[index] : std::string_view();
}

}  // namespace harvelle
