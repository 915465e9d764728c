/*
 * Lists for scripts what they may use of the engine: value types with operators, scene nodes and
 * components, controls, and services such as time and the log. Each function only fills the given
 * ScriptApi with names and callables. Services and tag searches look up the current engine at each
 * call, so the bindings hold no engine state. Where one name is bound more than once, the call
 * picks the overload whose parameters fit the script's values.
 */
#include "engine/script/EngineBindings.h"

#include "base/Error.h"
#include "base/Strings.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateData.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptApi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

template <class T>
ClassBinder<T> BindValueType(ScriptApi& api) {
  // Equality compares the values themselves, so two separately made records with the same contents
  // are equal to a script.
  return api.Class<T>().ByValue().Static("__eq", [](T a, T b) { return a == b; });
}

template <class Vector>
void BindVector(ScriptApi& api) {
  // The name `__mul` is bound twice because Lua passes operands in the order written: `v * 2` fits
  // the first overload and `2 * v` the second. Division has just one form, with the vector on the
  // left.
  BindValueType<Vector>(api)
      .Static("__add", [](Vector a, Vector b) { return a + b; })
      .Static("__sub", [](Vector a, Vector b) { return a - b; })
      .Static("__mul", [](Vector vector, float factor) { return vector * factor; })
      .Static("__mul", [](float factor, Vector vector) { return vector * factor; })
      .Static("__div", [](Vector vector, float divisor) { return vector / divisor; })
      .Static("Distance", [](Vector a, Vector b) { return glm::distance(a, b); })
      .Static("Lerp", &Lerp<Vector>);
}

// Asks each component in the node's order whether it converts to the named type, and returns the
// first that does. An unknown name, or a type that is no object, gives null just like a component
// that is absent, so a misspelt class name raises no error here.
Component* FindComponent(const Node& node, std::string_view className) {
  const Type* type = FindType(className);
  if (!type || !type->fromObject) return nullptr;
  for (const auto& component : node.Components()) {
    if (type->fromObject(component.get())) return component.get();
  }
  return nullptr;
}

// Takes at most one component from each node, the first that fits: a node that carries two of the
// class adds one entry to the result. Nodes without a match add nothing, so the positions in the
// result do not line up with those in the subtree.
std::vector<Component*> FindComponentsBelow(Node& node, std::string_view className) {
  std::vector<Component*> found;
  for (const Handle<Node>& below : node.Subtree()) {
    if (Component* component = FindComponent(*below, className)) found.push_back(component);
  }
  return found;
}

Component& AddComponent(Node& node, std::string_view className) { return node.Attach(CreateComponent(className)); }

void BindScene(ScriptApi& api) {
  // The free functions and lambdas below take the object as their first parameter, which is what
  // `node:GetComponent(name)` passes ahead of the name.
  SCRIPT_CLASS(api, Node, Create, Destroy, IsActiveSelf, IsActiveInHierarchy, SetActive, Tag, SetTag, Parent, SetParent,
               Children, ChildCount, Child, Find, SiblingIndex, SetSiblingIndex, SetAsFirstSibling, SetAsLastSibling,
               LocalPosition, SetLocalPosition, Position, SetPosition, Rotation, SetRotation, Forward, Size)
      .Method("GetComponent", FindComponent)
      .Method("GetComponentsInChildren", FindComponentsBelow)
      .Method("GetComponentInChildren",
              [](Node& node, std::string_view className) {
                // Collects all matches and then takes the first in the order of the subtree.
                const auto found = FindComponentsBelow(node, className);
                return found.empty() ? nullptr : found.front();
              })
      .Method("AddComponent", AddComponent)
      .Static("FindWithTag", [](std::string_view tag) { return Engine::Current().GetScene().FindWithTag(tag); });

  // SetActive and GetComponent go on to the component's node: SetActive thus switches the node
  // with all it carries, while SetEnabled is the component's own, and GetComponent finds its
  // neighbours on the same node.
  SCRIPT_CLASS(api, Component, GetNode, IsEnabled, SetEnabled, StopRoutine, StopAllRoutines)
      .Method("SetActive", [](Component& component, bool active) { component.GetNode().SetActive(active); })
      .Method("GetComponent", [](Component& component, std::string_view className) {
        return FindComponent(component.GetNode(), className);
      });
}

void BindControls(ScriptApi& api) {
  SCRIPT_CLASS(api, Camera, WorldToScreenPoint, ScreenToWorldPoint);
  SCRIPT_CLASS(api, Image, SetNativeSize);
  // As a tap on it would: its listeners and its action, unless it is not interactable.
  SCRIPT_CLASS(api, Button).Method("Click", [](Button& button) { button.OnPointerClick(PointerEvent{}); });
  SCRIPT_CLASS(api, Text, PlainText);
  SCRIPT_CLASS(api, Toggle, SetIsOn);
  SCRIPT_CLASS(api, Slider, SetValue);
  SCRIPT_CLASS(api, InputField, SetText, Focus, IsFocused);
  SCRIPT_CLASS(api, ScrollView, ScrollToStart, ScrollToEnd, Reveal);
  SCRIPT_CLASS(api, Animator, Play, Clear, Replay, CurrentState);
  SCRIPT_CLASS(api, AudioSource, Play, Stop, IsStarted);
  SCRIPT_CLASS(api, Input, MousePosition, IsMouseHeld, WasMousePressed, WasMouseReleased, WasKeyPressed);
  api.Types<Key>();
}

void BindServices(ScriptApi& api) {
  // HasReached allows the same tolerance as a routine's wait, so a script that compares times by
  // it agrees with the runner about the frame in which a moment arrives. The value unixSeconds is
  // in whole seconds.
  api.Table("Time")
      .StaticProperty("time", [] { return Engine::Current().Time(); })
      .Static("HasReached", [](double time) { return time <= Engine::Current().Time() + TimeTolerance; })
      .StaticProperty("deltaTime", DeltaTime)
      .StaticProperty("unixSeconds", [] { return std::chrono::system_clock::to_time_t(Engine::Current().Date()); });
  // The parameter types of each lambda choose the RandomRange overload, and the two names let a
  // script say which it wants, as a Lua number alone may not.
  api.Table("Random")
      .Static("Range", [](int low, int high) { return RandomRange(low, high); })
      .Static("RangeFloat", [](float low, float high) { return RandomRange(low, high); });
  api.Table("Log")
      .Static("Info", [](std::string_view text) { WriteLog(LogLevel::Info, text); })
      .Static("Warning", [](std::string_view text) { WriteLog(LogLevel::Warning, text); })
      .Static("Error", [](std::string_view text) { WriteLog(LogLevel::Error, text); });
  api.Table("Strings")
      .Static("Trim", Trim)
      .Static("Utf16Length", Utf16Length)
      .Static("Split", [](std::string_view text, std::string_view separator) {
        // Split cuts at a single char, so an empty separator, one such as ", " or a character of
        // several UTF-8 bytes is refused rather than cut short.
        if (separator.size() != 1) throw Error("the separator must be one byte");
        return Split(text, separator.front());
      });
  SCRIPT_CLASS(api, Device, SetClipboard, OpenUrl, RequestQuit);
}

}  // namespace

void BindValueTypes(ScriptApi& api) {
  BindVector<Vector3>(api);
  // A quaternion multiplies either another quaternion, which joins the rotations, or a vector,
  // which it turns. The rotation has to stand on the left, since no overload takes the vector
  // first.
  BindValueType<Quaternion>(api)
      .Static("Euler",
              [](float x, float y, float z) {
                return EulerDegrees({x, y, z});
              })
      .Static("__mul", [](Quaternion a, Quaternion b) { return a * b; })
      .Static("__mul", [](Quaternion rotation, Vector3 vector) { return rotation * vector; });
  BindVector<Vector2>(api);
  BindValueType<Color>(api).Static("Parse", Color::Parse);
}

void BindEngine(ScriptApi& api) {
  BindScene(api);
  BindControls(api);
  BindServices(api);
}

}  // namespace qiluan
