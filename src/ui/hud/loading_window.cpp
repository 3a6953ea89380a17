/*
 * Once InitMsg has subscribed the window, keeps the latest LoadingProgress value in progress.
 */
#include "ui/hud/loading_window.hpp"

namespace pawtel {

void LoadingWindow::InitMsg() {
    msgScope.Listen<SendType::LoadingProgress, &LoadingWindow::OnLoadingProgress>(this);
}

void LoadingWindow::OnLoadingProgress(float value) {
    progress = value;
}

}  // namespace pawtel
