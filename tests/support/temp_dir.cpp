/*
 * Lets mkdtemp fill in the X's in place, so the pattern becomes the real path.
 */
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

namespace pawtel::testing {

TempDir::TempDir(std::string_view name) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("pawtel-" + std::string(name) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary directory from " << pattern;
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    // Taking an error_code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace pawtel::testing
