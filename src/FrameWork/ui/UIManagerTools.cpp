/*
 * Forwards opening and closing by name to `UIManager`; the loading window is opened with its
 * scene-change flag off and is hidden rather than closed.
 */
#include "FrameWork/ui/UIManagerTools.h"

#include "FrameWork/ui/UIManager.h"

namespace qiluan {

void UIManagerTools::Open(std::string_view name, const Value& argument) {
  UIManager::Instance().OpenWindow(name, /*isLoadNewSceneDestroy=*/name != LoadingWindowName, /*isTop=*/true, argument);
}

void UIManagerTools::Close(std::string_view name) {
  if (name == LoadingWindowName) {
    UIManager::Instance().HideWindow(name);
  } else {
    UIManager::Instance().CloseWindow(name);
  }
}

}  // namespace qiluan
