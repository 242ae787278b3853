#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace harvelle {

/// A text or a list whose JSON tells null from empty. It starts as null, and while it is null it reads as empty, so
/// only code to which the difference matters has to ask. Assigning to it or adding to it gives it a value.
template <class Container>
class Nullable : public Container {
public:
    using Container::Container;
    Nullable() : mHasValue(false) {}
    Nullable(std::nullptr_t) : Nullable() {}
    Nullable(Container value) : Container(std::move(value)) {}

    bool IsNull() const { return !mHasValue && this->empty(); }

private:
    bool mHasValue = true;
};

using NullableString = Nullable<std::string>;
template <class T>
using NullableList = Nullable<std::vector<T>>;

}  // namespace harvelle
