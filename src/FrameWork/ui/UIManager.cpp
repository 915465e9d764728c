/*
 * Opens, shows, hides and closes windows, each a controller paired with an instance of its prefab.
 * A window's name leads to a factory and a layer, and the layer to the prefab's folder; `Create`
 * joins these, and `OpenWindow` then runs `OnAwake` and `OnShow`. `controllers_` owns the
 * controllers, while `mWindowDic` finds the open ones, hidden ones included, by name. `Init` has
 * to run first, since it sets the root and fills the factories.
 */
#include "FrameWork/ui/UIManager.h"

#include <utility>

#include "FrameWork/res/ObjectManager.h"
#include "FrameWork/ui/UILoadingPanel.h"
#include "FrameWork/ui/WindowList.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace qiluan {
namespace {

struct WindowEntry {
  std::string_view name;
  int layer;
};

#define WINDOW_ENTRY(name, layer, open, close) {name, layer},
constexpr WindowEntry Windows[] = {FOR_EACH_WINDOW(WINDOW_ENTRY)};
#undef WINDOW_ENTRY

/// It has a layer, but cannot be opened.
constexpr WindowEntry Unregistered = {"UIQLLianDanPanel", 102};

// Layer 107 gives the folder "uiqlpanel07": 100 is taken off and the rest padded to two digits.
// Other layers give an empty string, which `GetPathByWindowName` passes on.
std::string FolderOfLayer(int layer) {
  if (layer == 1) return "Assets/FrameWork/Res/UIPrefabs/uilow/";
  if (layer == 2) return "Assets/FrameWork/Res/UIPrefabs/uimiddle/";
  if (layer == 3) return "Assets/FrameWork/Res/UIPrefabs/uihigh/";
  if (layer == 4) return "Assets/GameCS/QiluanXianlv/Res/ui/uipanel01/";
  if (layer >= 102 && layer <= 115)
    return fmt::format("Assets/GameCS/QiluanXianlv/Res/ui/uiqlpanel{:02}/", layer - 100);
  return "";
}

template <class Controller>
std::unique_ptr<Window> Make() {
  return std::make_unique<Controller>();
}

/// One of a controller's operations, inside the failure boundary.
template <class... Args>
void Call(const Handle<Window>& window, void (Window::*operation)(const Args&...), const Args&... args) {
  Guarded(window->MyWindowName, [&] { (*window.*operation)(args...); });
}

}  // namespace

void UIManager::Init(Handle<Node> root, Handle<Node> windowRoot, Handle<EventSystem> eventSystem,
                     Handle<Camera> camera) {
  uiRoot = std::move(root);
  uiWindRoot = std::move(windowRoot);
  uiEvent = std::move(eventSystem);
  uiCamer = std::move(camera);
  uiCanvasRate = uiCamer->Zoom();
  RigisterWind();
  LogInfo("UI管理者初始化完成......");
}

void UIManager::RigisterWind() {
  mRegisterDic.clear();
  for (const auto& [name, layer] : Windows) {
    // Only the loading window has a native controller of its own; the others get a plain `Window`.
    // For a name listed twice the first entry counts.
    mRegisterDic.try_emplace(std::string(name),
                             name == LoadingWindowName ? &Make<UILoadingPanelWindow> : &Make<Window>);
  }
  LogInfo("注册完成");
}

void UIManager::Dispose() {
  // Closing comes first, because it works through handles to the controllers that are destroyed
  // below.
  CloseAllWindow();
  mWindowDic.clear();
  controllers_.clear();
}

// Esc goes to the top shown window alone, once a frame, so that no window need look at the key each frame.
void UIManager::OnUpdate() {
  // Closed controllers are destroyed here and not in `CloseWindow`, so a window can close itself
  // in one of its own callbacks without being destroyed while that runs.
  std::erase_if(controllers_, [](const auto& window) { return window->IsClosed(); });
  if (Input::Instance().WasKeyPressed(Key::Escape)) {
    if (const Handle<Window> top = TopShownWindow()) Call(top, &Window::OnEscape);
  }
  for (const Handle<Window>& window : OpenWindows()) {
    if (!window->IsClosed()) Call(window, &Window::OnUpdate);
  }
}

Handle<Window> UIManager::TopShownWindow() const {
  Handle<Window> top;
  int highest = 0;
  for (const Handle<Window>& window : OpenWindows()) {
    const Handle<Node>& node = window->MyGameObj;
    if (window->IsClosed() || !node || !node->IsActiveInHierarchy()) continue;
    // The window with the highest sibling index is on top. `!top` lets in the first candidate even
    // at index 0.
    if (!top || node->SiblingIndex() > highest) {
      top = window;
      highest = node->SiblingIndex();
    }
  }
  return top;
}

// Returns 0 for an unknown name, which makes `Create` give up.
int UIManager::GetUIHigh(std::string_view name) {
  const auto* entry = std::ranges::find(Windows, name, &WindowEntry::name);
  if (entry != std::end(Windows)) return entry->layer;
  return name == Unregistered.name ? Unregistered.layer : 0;
}

std::string UIManager::GetPathByWindowName(std::string_view name, int layer) {
  const std::string folder = FolderOfLayer(layer);
  return folder.empty() ? "" : fmt::format("{}{}.prefab", folder, name);
}

Handle<Window> UIManager::OpenWindow(std::string_view name, bool isLoadNewSceneDestroy, bool isTop,
                                     const Value& paraList) {
  // A hidden window counts as open, so it is shown again without another `OnAwake`. If it is
  // already visible, `ShowWindow` returns early and `paraList` goes unused.
  if (const Handle<Window> open = Find(name)) {
    ShowWindow(open, isTop, paraList);
    return open;
  }

  const Handle<Window> window = Create(std::string(name), isLoadNewSceneDestroy);
  if (!window) return nullptr;
  Call(window, &Window::OnAwake, paraList);
  // `OnAwake` may have closed the window. The handle still points to its controller, which lasts
  // until the next `OnUpdate`.
  if (window->IsClosed()) return window;
  if (isTop) window->MyTransform->SetAsLastSibling();
  Call(window, &Window::OnShow, paraList);
  // `Find` doesn't see a new window until here, so not during its first `OnAwake` and `OnShow`.
  // One that closed itself in `OnShow` stays out of the map.
  if (!window->IsClosed()) mWindowDic.try_emplace(window->MyWindowName, window);
  return window;
}

Handle<Window> UIManager::Create(const std::string& name, bool isLoadNewSceneDestroy) {
  const ControllerFactory makeNative = ValueOr(mRegisterDic, name);
  if (!makeNative) {
    LogError("尝试创建的Window不存在注册,windName窗口名:{}", name);
    return nullptr;
  }
  std::unique_ptr<Window> window;
  // An unset `isHot` means the native controller. Even for a script controller the name must be
  // registered, as the check above comes first.
  Guarded(name, [&] { window = isHot && isHot() ? MakeHotController(name) : makeNative(); });
  if (!window) {
    LogError("创建窗口失败,实例化失败:{}", name);
    return nullptr;
  }
  const int layer = GetUIHigh(name);
  if (layer == 0) {
    LogError("获取优先级失败:{}", name);
    return nullptr;
  }

  mWindUsedPrfDic[name] = layer;
  const Handle<Node> object =
      ObjectManager::Instance().LoadInstaObj(GetPathByWindowName(name, layer), uiWindRoot, isLoadNewSceneDestroy);
  if (!object) {
    LogError("创建窗口失败,实例化失败:{}", name);
    return nullptr;
  }
  window->objName = object->name;
  window->MyGameObj = object;
  window->MyWindowName = name;
  window->MyTransform = object;
  // The list takes ownership only now; at the earlier returns the `unique_ptr` still destroys the
  // controller. Growth of the list moves the pointers, not the controllers.
  return controllers_.emplace_back(std::move(window)).get();
}

std::unique_ptr<Window> UIManager::MakeHotController(const std::string& name) const {
  LogInfo("windName:{}", name);
  // "UILoadingPanel" becomes "HotScript.UILoadingPanelWindow".
  const std::string className = fmt::format("HotScript.{}Window", name);
  std::unique_ptr<Window> window = makeHotWindow(className);
  if (window) {
    window->IsHot = true;
    window->HotClassName = className;
  }
  return window;
}

void UIManager::SwitchOnlyWindow(std::string_view name, bool isLoadNewSceneDestroy, bool isTop, const Value& paraList) {
  // Closes a window of the same name too, so the one opened next is new and gets its `OnAwake`.
  CloseAllWindow();
  OpenWindow(name, isLoadNewSceneDestroy, isTop, paraList);
}

void UIManager::ShowWindow(std::string_view name, bool isTop, const Value& parms) {
  ShowWindow(Find(name), isTop, parms);
}

void UIManager::ShowWindow(Handle<Window> window, bool isTop, const Value& parms) {
  // Looks at the window's own switch, so a window under a hidden UI root still counts as shown and
  // gets no second `OnShow`.
  if (!window || !window->MyGameObj || window->MyGameObj->IsActiveSelf()) return;
  window->MyGameObj->SetActive(true);
  if (isTop) window->MyTransform->SetAsLastSibling();
  Call(window, &Window::OnShow, parms);
}

void UIManager::HideWindow(std::string_view name) { HideWindow(Find(name)); }

void UIManager::HideWindow(Handle<Window> window) {
  if (!window) return;
  // Runs while the window's node has not yet been switched off.
  Call(window, &Window::OnHide);
  if (window->MyGameObj) window->MyGameObj->SetActive(false);
}

void UIManager::CloseWindow(std::string_view name, bool isDestory) { CloseWindow(Find(name), isDestory); }

void UIManager::CloseWindow(Handle<Window> window, bool /*isDestory*/) {
  // Marks the window closed before anything else, so a second close, even from within `OnClose`,
  // does nothing.
  if (!window || std::exchange(window->closed_, true)) return;
  // Done before `OnClose`, so opening the same name from there creates a new window instead of
  // finding this one.
  mWindowDic.erase(window->MyWindowName);
  Call(window, &Window::OnClose);
  if (!window->MyGameObj) return LogError("关闭窗口失败,因为找不到窗口的实例化OBJ");
  ObjectManager::Instance().ReleaseObject(window->MyGameObj);
}

void UIManager::CloseAllWindow() {
  for (const Handle<Window>& window : OpenWindows()) CloseWindow(window);
}

Handle<Window> UIManager::Find(std::string_view name) const { return ValueOr(mWindowDic, std::string(name)); }

// Returns a copy, so callers can loop over it while callbacks open and close windows. Entries may
// have closed by the time the loop reaches them, hence the `IsClosed` checks.
std::vector<Handle<Window>> UIManager::OpenWindows() const {
  std::vector<Handle<Window>> windows;
  for (const auto& [name, window] : mWindowDic) windows.push_back(window);
  return windows;
}

std::vector<std::string> UIManager::RegisteredNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : mRegisterDic) names.push_back(name);
  return names;
}

void UIManager::SendMessageToWindow(std::string_view name, UIMsgID msgID, const Value& paraList) {
  const Handle<Window> window = Find(name);
  if (!window) return LogError("没找到该UI:{}", name);
  Guarded(name, [&] { window->OnSendMessage(name, msgID, paraList); });
}

void UIManager::HideUIRoot(bool isActive) {
  // True shows the root and false hides it.
  if (uiRoot) uiRoot->SetActive(isActive);
}

void UIManager::SetNormalSelectObj(Handle<Node> obj) {
  // Falls back to the shared event system when `Init` gave none.
  if (!uiEvent) uiEvent = &EventSystem::Instance();
  uiEvent->SetFocus(std::move(obj));
}

}  // namespace qiluan
