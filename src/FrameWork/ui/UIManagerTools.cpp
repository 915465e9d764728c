#include "FrameWork/ui/UIManagerTools.h"

#include "FrameWork/ui/UIManager.h"

namespace qiluan {

void UIManagerTools::Open(std::string_view name) {
  UIManager::Instance().OpenWindow(name, /*isLoadNewSceneDestroy=*/name != LoadingWindowName);
}

void UIManagerTools::Close(std::string_view name) {
  if (name == LoadingWindowName) {
    UIManager::Instance().HideWindow(name);
  } else {
    UIManager::Instance().CloseWindow(name);
  }
}

}  // namespace qiluan
