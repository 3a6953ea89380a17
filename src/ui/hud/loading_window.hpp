#pragma once

#include <string_view>

#include "ui/framework/base_window.hpp"

namespace pawtel {

// Shown while the tables load. It listens for LoadingProgress, which nothing publishes yet.
class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
  public:
    static constexpr std::string_view TYPE_NAME = "LoadingWindow";

    void InitMsg() override;
    void OnLoadingProgress(float progress);

    float progress = 0.0f;
};

}  // namespace pawtel
