/*
 * Gives one test a private folder of game resources for as long as the object lives. Construction
 * empties the folder, remembers the current LocalAssetMgr root and switches it to the folder;
 * destruction puts the old root back before deleting the files. Nested objects must end in reverse
 * order of creation, or a root that is already deleted comes back.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "refdata/local_asset_mgr.hpp"

namespace pawtel {

// A resource root of its own for one test: files are written under it, LocalAssetMgr reads from
// it, and it is removed afterwards.
class TempResourceRoot {
  public:
    TempResourceRoot() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // current_test_info() is null outside a running test, so build the object inside one.
        std::string name = std::string("pawtel-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(::getpid());
        // Parameterized tests have slashes in their names, which would turn into nested folders.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        root_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        previous_ = LocalAssetMgr::Root();
        LocalAssetMgr::SetRoot(root_);
    }
    ~TempResourceRoot() {
        LocalAssetMgr::SetRoot(previous_);
        std::filesystem::remove_all(root_);
    }
    TempResourceRoot(const TempResourceRoot&) = delete;
    TempResourceRoot& operator=(const TempResourceRoot&) = delete;

    // Writes <root>/<relativePath>, creating its folders.
    void Write(std::string_view relativePath, std::string_view contents) const {
        // Joining an absolute path would drop root_.
        const std::filesystem::path file = root_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << contents;
    }
    const std::filesystem::path& Path() const { return root_; }

  private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace pawtel
