#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/scene/Node.h"

namespace qiluan {

class Button;
class Image;
class Sprite;
class Toggle;

enum class UIMsgID { None };
DESCRIBE_ENUM(UIMsgID, None)

/// The controller of one window. `UIManager` owns it, and keeps it until the frame after it has closed, so a window
/// may close itself from anywhere.
class Window : public Object {
 public:
  /// Once, before the window can be found by name. The base puts its object in the middle, unscaled and unturned,
  /// and wires its entry slots from the features' entries.
  virtual void OnAwake(const Value& parms);
  /// After `OnAwake`, and whenever the hidden window is shown again.
  virtual void OnShow(const Value& /*parms*/) {}
  /// Each frame, also while hidden.
  virtual void OnUpdate() {}
  /// Esc was pressed, and this is the top shown window.
  virtual void OnEscape() {}
  /// The base removes all listeners of the controls in `mAllButton` and `mAllToggle`.
  virtual void OnClose();
  virtual void OnHide() {}
  virtual void OnSendMessage(std::string_view /*name*/, UIMsgID /*msgID*/, const Value& /*paraList*/) {}

  void AddButtonClickListener(Handle<Button> btn, std::function<void()> action);
  void AddToggleChanageListener(Handle<Toggle> toggle, std::function<void(bool)> action);

  /// Shows the sprite at `path` in the image. The caller gives the sprite back to `ResourceManager`.
  Handle<Sprite> ChangeImgSprite(std::string_view path, Handle<Image> image, bool isSetNativeSize = false);
  void SetInitSize(Handle<Node> rect);

  bool IsClosed() const { return closed_; }

  bool IsHot = false;        ///< The controller is a script object.
  std::string HotClassName;  ///< "HotScript.<name>Window" for a script object.
  std::string objName;
  std::string MyWindowName;
  Handle<Node> MyTransform;  ///< The same node as `MyGameObj`.
  Handle<Node> MyGameObj;
  std::vector<Handle<Button>> mAllButton;
  std::vector<Handle<Toggle>> mAllToggle;

  DESCRIBE(Window, (), IsHot, HotClassName, objName, MyWindowName, MyTransform, MyGameObj)

 private:
  friend class UIManager;

  bool closed_ = false;
};

}  // namespace qiluan
