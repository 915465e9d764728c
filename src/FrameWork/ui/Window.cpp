/*
 * Holds the behaviour that windows share: waking resets the window's node and has its entry slots
 * wired, and controls that get a listener through the window are recorded, so that closing can
 * clear them. A controller that overrides `OnAwake` or `OnClose` has to call the base for this to
 * happen.
 */
#include "FrameWork/ui/Window.h"

#include <utility>

#include "FrameWork/res/ResourceManager.h"
#include "FrameWork/ui/WindowEntries.h"
#include "base/Containers.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"

namespace qiluan {

void Window::OnAwake(const Value& /*parms*/) {
  SetInitSize(MyTransform);
  WindowEntries::Instance().Wire(*this);
}

void Window::OnClose() {
  // The list is emptied before the loop, so a second call finds nothing to clear.
  for (const Handle<Button>& button : std::exchange(mAllButton, {})) {
    if (button) button->onClick.Clear();
  }
  for (const Handle<Toggle>& toggle : std::exchange(mAllToggle, {})) {
    if (toggle) toggle->onValueChanged.Clear();
  }
}

void Window::AddButtonClickListener(Handle<Button> btn, std::function<void()> action) {
  if (!btn) return;
  // A control with several listeners is listed once, since one `Clear` drops them all.
  if (!Contains(mAllButton, btn)) mAllButton.push_back(btn);
  btn->onClick.Add(this, std::move(action));
}

void Window::AddToggleChanageListener(Handle<Toggle> toggle, std::function<void(bool)> action) {
  if (!toggle) return;
  if (!Contains(mAllToggle, toggle)) mAllToggle.push_back(toggle);
  toggle->onValueChanged.Add(this, std::move(action));
}

Handle<Sprite> Window::ChangeImgSprite(std::string_view path, Handle<Image> image, bool isSetNativeSize) {
  if (!image) return nullptr;
  const Handle<Sprite> sprite = ResourceManager::Instance().LoadResource<Sprite>(path);
  // The image keeps its former sprite when loading fails.
  if (!sprite) {
    LogInfo("图片加载失败,路径:{}", path);
    return nullptr;
  }
  image->sprite = sprite;
  if (isSetNativeSize) image->SetNativeSize();
  return sprite;
}

void Window::SetInitSize(Handle<Node> rect) {
  rect->localScale = Vector3(1);
  rect->localRotation = Quaternion();
  rect->SetLocalPosition({});
}

}  // namespace qiluan
