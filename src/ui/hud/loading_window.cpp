#include "ui/hud/loading_window.hpp"

namespace pawtel {

void LoadingWindow::InitMsg() {
    msgScope.Register<&LoadingWindow::OnLoadingProgress>(SendType::LoadingProgress, this);
}

void LoadingWindow::OnLoadingProgress(float value) {
    progress = value;
}

}  // namespace pawtel
