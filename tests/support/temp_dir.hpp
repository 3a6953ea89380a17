#pragma once

#include <filesystem>
#include <string_view>

namespace pawtel::testing {

// A fresh directory of its own under the system's temporary folder (mkdtemp, so programs that
// ctest runs side by side never share one), removed with everything in it when the object goes.
class TempDir {
  public:
    explicit TempDir(std::string_view name = "test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

  private:
    std::filesystem::path path_;
};

}  // namespace pawtel::testing
