/*
 * Splits a path at its last separator and last dot, and hashes text.
 */
#include "foundation/utils.h"

#include "platform/system/md5.h"

namespace harvelle::Utils {

PathParts ExplodePath(std::string_view path) {
    // Without a separator, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view name = path.substr(path.find_last_of("/\\") + 1);
    // "a/b.tar.gz" gives "a/", "b.tar" and "gz".
    const size_t dot = name.rfind('.');
    return {std::string(path.substr(0, path.size() - name.size())), std::string(name.substr(0, dot)),
            dot == std::string_view::npos ? "" : std::string(name.substr(dot + 1))};
}

std::string SHA1Hash(std::string_view text) {
    return Md5Hex(text);
}

}  // namespace harvelle::Utils
