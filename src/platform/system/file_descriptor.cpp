/*
 * Closes the descriptor it owns and writes whole buffers through it, going on after short writes
 * and interrupting signals.
 */
#include "platform/system/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace harvelle {

FileDescriptor::~FileDescriptor() {
    // Empty and moved-from objects hold -1 and close nothing.
    if (mNumber >= 0) close(mNumber);
}

bool FileDescriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(mNumber, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace harvelle
