/*
 * Finds windows, fields and controls of the running game by name and path, and reads the text they
 * show. FindField turns the owner into a starting view and follows the path step by step, each
 * step working on the view that the last one returned. Handles, refs and optionals reached by a
 * member or an element are opened on the way, so a path goes straight through them. A step that
 * leads nowhere throws, and FindField puts the owner and the path in front of the message.
 */
#include "play/Controls.h"

#include "FrameWork/ui/UIManager.h"
#include "base/Numbers.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace qiluan::play {
namespace {

constexpr std::string_view Separators = ".[/";

Handle<Node> FindActive(const Type& component) {
  for (Node* root : Engine::Current().GetScene().Roots()) {
    for (const Handle<Node>& node : root->Subtree(Inactive::Skip)) {
      if (!node->IsActiveInHierarchy() || node->IsDoomed()) continue;
      for (const auto& candidate : node->Components()) {
        if (component.fromObject(candidate.get())) return node;
      }
    }
  }
  return nullptr;
}

View ViewOf(Object* object, const Type& declared) {
  if (!object) throw Error("it is empty or destroyed");
  // The class of the object itself is preferred to the declared one, so that fields of a derived
  // class are found through a handle to its base.
  const Type* own = FindType(typeid(*object));
  const Type& type = own ? *own : declared;
  return {&type, type.fromObject(object)};
}

/// What a handle, a `Ref` or an optional holds; anything else as it is.
View Open(View value) {
  const Type& type = *value.type;
  if (type.kind == Kind::Handle) return ViewOf(value.As<AnyHandle>().GetObject(), type.element());
  if (type.kind != Kind::Ref && type.kind != Kind::Optional) return value;
  if (value.Size() == 0) throw Error("it is empty");
  // Wrappers may be nested, such as a handle within an optional.
  return Open(value.Element(0));
}

Node& NodeOf(View value) {
  Object* object = value.type->toObject ? value.type->toObject(value.data) : nullptr;
  if (auto* node = dynamic_cast<Node*>(object)) return *node;
  if (auto* component = dynamic_cast<Component*>(object)) return component->GetNode();
  throw Error("a {} is no control", value.type->name);
}

// The owner's own member wins, then that of a component on its node, then a node below with that
// name. A plain value has no node, so for it the first lookup is final.
View MemberOf(View owner, std::string_view name) {
  if (owner.type->FindMember(name) || !owner.type->toObject) return owner[name];
  Node& node = NodeOf(owner);
  for (const auto& component : node.Components()) {
    const View candidate = ViewOf(component.get(), TypeOf<Component>());
    if (candidate.type->FindMember(name)) return candidate[name];
  }
  for (const Handle<Node>& below : node.Subtree()) {
    if (below->name == name) return View::Of(*below);
  }
  throw Error("there is no field {}", name);
}

View ElementOf(View container, std::string_view key) {
  const Type& type = *container.type;
  View found;
  if (type.kind == Kind::Map) {
    type.forEachEntry(container.data, [&](View candidate, View value) {
      if (candidate.ToText() == key) found = value;
    });
  } else if (type.kind == Kind::List) {
    const size_t position = Parse<uint32_t>(key);
    // Positions count from 1: "2" is Element(1). The check comes before the subtraction, which
    // would wrap around for 0.
    if (position >= 1 && position <= container.Size()) {
      found = container.Element(position - 1);
    }
  }
  if (!found.type) throw Error("there is no element {}", key);
  return found;
}

View ChildOf(View parent, std::string_view name) {
  // A name that reads as a number is taken as an index, so a child named "3" can't be reached by
  // that name.
  const auto index = TryParse<int>(name);
  const Handle<Node> child = index ? NodeOf(parent).Child(*index) : NodeOf(parent).Find(name);
  if (!child) throw Error("there is no child {}", name);
  return View::Of(*child);
}

// "items[2]/Icon.color" takes the member items, its second entry if it is a list, the child Icon
// and the member color. A first step without a mark is a member. A map key with a separator in it
// can't be given, since the step would end there.
View Follow(View from, std::string_view path) {
  if (path.empty()) return from;
  const bool isMarked = Separators.find(path.front()) != std::string_view::npos;
  const char mark = isMarked ? path.front() : '.';
  if (isMarked) path.remove_prefix(1);
  const std::string_view step = path.substr(0, path.find_first_of(Separators));
  path.remove_prefix(step.size());

  if (mark == '/') return Follow(ChildOf(from, step), path);
  if (mark == '[') return Follow(Open(ElementOf(from, step.substr(0, step.find(']')))), path);
  return Follow(Open(MemberOf(from, step)), path);
}

View Start(const Value& owner) {
  const std::string* window = owner.AsText();
  if (!window) return ViewOf(owner.AsObject().Get(), TypeOf<Object>());
  const Handle<Node> node = FindWindow(*window);
  if (!node) throw Error("the window is not open");
  return View::Of(*node);
}

}  // namespace

// Null means that nothing of that name is active now; an error means that the name is neither a
// window nor a component class.
Handle<Node> FindWindow(std::string_view name) {
  const UIManager& windows = UIManager::Instance();
  if (UIManager::GetUIHigh(name) != 0) {
    const Handle<Window> window = windows.FindWindowByName(name);
    return window && window->MyGameObj->IsActiveSelf() ? window->MyGameObj : nullptr;
  }
  const Type* component = FindType(name);
  if (!component || !component->fromObject) throw Error("{} is neither a window nor a component", name);
  return FindActive(*component);
}

View FindField(const Value& owner, std::string_view path) {
  try {
    return Follow(Start(owner), path);
  } catch (const Error& failure) {
    throw Error("{} {}: {}", owner.AsText() ? *owner.AsText() : "the control", path, failure.what());
  }
}

Node& FindControl(const Value& owner, std::string_view path) { return NodeOf(FindField(owner, path)); }

std::string ShownText(Node& node) {
  for (const Handle<Node>& candidate : node.Subtree()) {
    // Under an active control, hidden nodes are skipped. An inactive control can still be read,
    // since the nodes below it are inactive too and so match.
    if (candidate.Get() != &node && candidate->IsActiveInHierarchy() != node.IsActiveInHierarchy()) continue;
    if (const auto* field = candidate->FindComponent<InputField>()) return field->ShownText();
    if (const auto* text = candidate->FindComponent<Text>()) return text->PlainText();
  }
  throw Error("\"{}\" has no text", node.name);
}

}  // namespace qiluan::play
