#pragma once

#include <array>
#include <memory>
#include <optional>

#include "foundation/json/names.h"
#include "foundation/json/nullable.h"

namespace harvelle {

/// The two JSON forms of a record.
enum class JsonForm {
    /// For what is stored: indented, with enumerations by name, floats at three decimals, and null for what is
    /// missing. Keys are read in any letter case.
    Stored,
    /// For play lists: compact, with enumerations by number, exact floats, and zero values for what is missing.
    Plain,
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

template <class T>
concept Record = requires {
    T::FIELD_NAMES;
};

template <class T>
concept MaybeMissing = IS_A<T, std::shared_ptr> || IS_A<T, std::optional>;

/// A list of pairs of a name and a value, which is an object in JSON.
template <class T>
concept NamedValues = IS_A<typename T::value_type, std::pair>;

/// Lets a colour, which knows nothing of JSON, be written and read as a record.
template <class ColorType>
struct ColorFields {
    explicit ColorFields(ColorType& color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    std::conditional_t<std::is_const_v<ColorType>, const float, float>&r, &g, &b, &a;

    HARVELLE_JSON_FIELDS(r, g, b, a)
};

}  // namespace detail
}  // namespace harvelle
