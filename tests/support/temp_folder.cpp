/*
 * Makes a folder with a unique name, which mkdtemp writes over the Xs of the pattern, and removes
 * it on destruction, ignoring errors.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace harvelle {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "harvelle-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    mPath = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace harvelle
