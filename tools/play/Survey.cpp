/*
 * Reports what the screen offers by walking the nodes of the stage and the windows of the
 * `UIManager`. `IsOperable` decides for both `ReachableControls` and `DeadButtons` whether a node
 * reacts to the pointer; the first then also demands a point where it can be reached.
 */
#include "play/Survey.h"

#include <ranges>

#include "FrameWork/res/AssetBundleManager.h"
#include "FrameWork/tools/Crc32.h"
#include "FrameWork/ui/UIManager.h"
#include "engine/input/Gestures.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Text.h"

namespace qiluan::play {
namespace {

// A node without a `Control` passes if it has a running handler for presses or drags; one with a
// `Control` must be interactable as well.
bool IsOperable(const Node& node) {
  const auto* control = node.FindComponent<Control>();
  return (!control || control->interactable) && (HasRunning<PressHandler>(node) || HasRunning<DragHandler>(node));
}

const char* KindOf(const Node& node) {
  // The order decides for a node with several of these: a button that is also a toggle is a
  // "button".
  if (node.FindComponent<Button>()) return "button";
  if (node.FindComponent<Toggle>()) return "toggle";
  return node.FindComponent<InputField>() ? "input" : "other";
}

std::string LabelOf(const Node& node) {
  const auto text = node.GetComponentInChildren<Text>();
  return text ? text->PlainText() : "";
}

}  // namespace

std::vector<ReachableControl> ReachableControls() {
  const Stage stage;
  const auto nodes = stage.Nodes();
  std::vector<ReachableControl> controls;
  // Walked in reverse to give the controls from front to back.
  for (const Handle<Node>& node : std::views::reverse(nodes)) {
    const auto point = IsOperable(*node) ? FindReachablePoint(stage, *node) : std::nullopt;
    if (point) controls.push_back({node, PathOf(*node), KindOf(*node), LabelOf(*node), *point});
  }
  return controls;
}

std::vector<std::string> DeadButtons() {
  std::vector<std::string> paths;
  for (const Handle<Node>& node : Stage().Nodes()) {
    const auto* button = node->FindComponent<Button>();
    // Listeners added in code and the button's own `action` are separate ways to react, so a
    // button is dead only if it has neither.
    if (button && IsOperable(*node) && !button->onClick.HasListeners() && button->action.empty())
      paths.push_back(PathOf(*node));
  }
  return paths;
}

std::vector<std::string> ShownWindows() {
  std::vector<std::string> names;
  for (const Handle<Window>& window : UIManager::Instance().OpenWindows()) {
    if (window->MyGameObj->IsActiveSelf()) names.push_back(window->MyWindowName);
  }
  return names;
}

std::vector<std::string> WindowsWithTemplates() {
  auto names = UIManager::Instance().RegisteredNames();
  // Resources are looked up by the CRC-32 of their path, so each registered name is turned into
  // its path first, and dropped if no item has that checksum.
  std::erase_if(names, [](const std::string& name) {
    const std::string path = UIManager::GetPathByWindowName(name, UIManager::GetUIHigh(name));
    return !AssetBundleManager::Instance().FindResourceItem(Crc32::GetCrc32(path));
  });
  return names;
}

}  // namespace qiluan::play
