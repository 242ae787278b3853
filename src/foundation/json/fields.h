#pragma once

#include <string_view>

/// Inside a record: names the members that go into its JSON, in order. Each is written under its own name.
/// A record may also have `OnRead()` or `OnRead(const JsonValue&)`, which runs after reading to put odd data right.
#define HARVELLE_JSON_FIELDS(...)                                 \
    static constexpr std::string_view FIELD_NAMES = #__VA_ARGS__; \
    void VisitFields(auto&& visit) {                              \
        visit(__VA_ARGS__);                                       \
    }                                                             \
    void VisitFields(auto&& visit) const {                        \
        visit(__VA_ARGS__);                                       \
    }

/// Declares an enumeration, counted from 0, whose values are stored by name. Inside a record use the second form.
#define HARVELLE_NAMED_ENUM(Name, ...) HARVELLE_DETAIL_ENUM(, Name, __VA_ARGS__)
#define HARVELLE_NAMED_MEMBER_ENUM(Name, ...) HARVELLE_DETAIL_ENUM(friend, Name, __VA_ARGS__)

#define HARVELLE_DETAIL_ENUM(linkage, Name, ...)              \
    enum class Name { __VA_ARGS__ };                          \
    linkage constexpr std::string_view EnumeratorList(Name) { \
        return #__VA_ARGS__;                                  \
    }
