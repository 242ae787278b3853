#pragma once

#include <string_view>
#include <utility>

namespace harvelle {

/// Owns an open file or one end of a pipe.
class FileDescriptor {
public:
    FileDescriptor() = default;
    /// Takes the result of `open` and its like; a negative one makes it empty.
    explicit FileDescriptor(int number) : mNumber(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : mNumber(std::exchange(other.mNumber, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(mNumber, other.mNumber);
        return *this;
    }
    ~FileDescriptor();

    int Get() const { return mNumber; }
    explicit operator bool() const { return mNumber >= 0; }

    /// False, with `errno` set, when not all of the bytes could be written.
    bool WriteAll(std::string_view bytes) const;

private:
    int mNumber = -1;
};

}  // namespace harvelle
