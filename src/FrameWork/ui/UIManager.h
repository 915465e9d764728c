#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FrameWork/ui/Window.h"
#include "base/Containers.h"
#include "base/Error.h"
#include "base/Singleton.h"

namespace qiluan {

class Camera;
class EventSystem;

inline constexpr std::string_view LoadingWindowName = "UILoadingPanel";

/// Opens, shows, hides and closes the windows by name. They are all children of one root, and the last is on top.
/// Failures are logged, a controller's own included.
class UIManager : public Singleton<UIManager> {
 public:
  void Init(Handle<Node> root, Handle<Node> windowRoot, Handle<EventSystem> eventSystem, Handle<Camera> camera);
  /// Closes every window and destroys the controllers, so no controller may be the caller.
  void Dispose();
  void OnUpdate();

  /// The layer of a name, which selects its template's folder and nothing else; 0 for an unknown name.
  static int GetUIHigh(std::string_view name);
  /// Empty for a layer that has no folder.
  static std::string GetPathByWindowName(std::string_view name, int layer);

  /// Opens the window, or shows it again when it is hidden. A visible one is left as it is, not even raised.
  Handle<Window> OpenWindow(std::string_view name, bool isLoadNewSceneDestroy = true, bool isTop = true,
                            const Value& paraList = {});
  /// Closes all windows and opens this one.
  void SwitchOnlyWindow(std::string_view name, bool isLoadNewSceneDestroy = true, bool isTop = true,
                        const Value& paraList = {});
  void ShowWindow(std::string_view name, bool isTop = true, const Value& parms = {});
  void ShowWindow(Handle<Window> window, bool isTop = true, const Value& parms = {});
  void HideWindow(std::string_view name);
  void HideWindow(Handle<Window> window);
  /// A closed window is always destroyed, whatever `isDestory` says.
  void CloseWindow(std::string_view name, bool isDestory = true);
  void CloseWindow(Handle<Window> window, bool isDestory = true);
  void CloseAllWindow();

  /// The open window of that name, shown or hidden, or none. Throws when it is no `T`.
  template <class T = Window>
  Handle<T> FindWindowByName(std::string_view name) const {
    const Handle<Window> window = Find(name);
    if (window && !window.As<T>()) throw Error("the window {} is no {}", name, ClassName(typeid(T)));
    return window.As<T>();
  }
  /// Shown and hidden, in the order they were opened.
  std::vector<Handle<Window>> OpenWindows() const;
  /// Of the shown windows, the one drawn last among its siblings; none when none is shown.
  Handle<Window> TopShownWindow() const;
  std::vector<std::string> RegisteredNames() const;

  void SendMessageToWindow(std::string_view name, UIMsgID msgID = UIMsgID::None, const Value& paraList = {});
  void HideUIRoot(bool isActive);
  void SetNormalSelectObj(Handle<Node> obj);

  /// Set by the script host's wiring: whether controllers are script objects. Unset means they are native.
  std::function<bool()> isHot;
  /// Set along with `isHot`: a new controller of the script class "HotScript.<name>Window", or null without one.
  std::function<std::unique_ptr<Window>(const std::string& className)> makeHotWindow;

  Handle<Node> uiRoot;
  Handle<Node> uiWindRoot;
  Handle<Camera> uiCamer;
  float uiCanvasRate = 0;  ///< Screen units to a world unit.
  Handle<EventSystem> uiEvent;

 private:
  using ControllerFactory = std::unique_ptr<Window> (*)();

  void RigisterWind();
  Handle<Window> Find(std::string_view name) const;
  /// A controller with its object, neither awake nor listed yet.
  Handle<Window> Create(const std::string& name, bool isLoadNewSceneDestroy);
  std::unique_ptr<Window> MakeHotController(const std::string& name) const;

  OrderedMap<std::string, Handle<Window>> mWindowDic;
  OrderedMap<std::string, ControllerFactory> mRegisterDic;
  std::map<std::string, int> mWindUsedPrfDic;
  std::vector<std::unique_ptr<Window>> controllers_;
};

}  // namespace qiluan
