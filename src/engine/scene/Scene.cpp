/*
 * Runs the components' callbacks and takes nodes out of the tree in two stages. Each update phase
 * first starts what is queued, which puts the components on both update lists, and then walks its
 * own list. Destroy requests gather in doomed_ until DestroyPending retires those nodes with all
 * below them, unlinks them and only then frees them.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "base/Containers.h"

namespace qiluan {

std::vector<Handle<Node>> Scene::FindWithTag(std::string_view tag) const {
  std::vector<Handle<Node>> found;
  if (const auto* tagged = FindValue(tagged_, tag)) {
    found.reserve(tagged->size());
    for (const auto& [id, node] : *tagged) {
      if (node->IsActiveInHierarchy()) found.emplace_back(node);
    }
  }
  return found;
}

void Scene::FixedUpdate() {
  UpdateEach(fixedUpdating_, &Component::FixedUpdate, &Component::wantsFixedUpdate_, "FixedUpdate");
}

void Scene::Update() { UpdateEach(updating_, &Component::Update, &Component::wantsUpdate_, "Update"); }

void Scene::DestroyPending() {
  // All hear of their end before any is freed, also those that are doomed or hung below a doomed node meanwhile.
  std::vector<Node*> retired;
  while (!doomed_.empty()) {
    // The list is swapped out first, since callbacks in Retire may doom more nodes; those land in
    // the emptied list and get another round.
    for (const Handle<Node>& node : std::exchange(doomed_, {})) Retire(*node, retired);
    for (Node* node : retired) {
      for (Node* child : node->children_) child->Destroy();
    }
  }
  for (Node* node : retired) {
    // Only the top of a retired subtree leaves its sibling list, as the other lists go with their
    // parents. The parent is read here, so freeing needs a loop of its own.
    if (!node->parent_ || !node->parent_->retired_) std::erase(node->Siblings(), node);
    node->activeInHierarchy_ = false;
  }
  for (Node* node : retired) Free(*node);
}

void Scene::DestroyAll() {
  while (!roots_.empty()) {
    for (Node* root : roots_) root->Destroy();
    DestroyPending();
  }
}

Node& Scene::Adopt(std::unique_ptr<Node> node) {
  Node& adopted = *node;
  nodes_.emplace(&adopted, std::move(node));
  return adopted;
}

void Scene::StartQueued() {
  while (!starting_.empty()) {
    for (const Handle<Component>& component : std::exchange(starting_, {})) {
      // A component queued twice starts once. One that is not running is dropped with started_
      // still unset, so a later entry in the queue can start it.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      updating_.push_back(component);
      fixedUpdating_.push_back(component);
      component->Invoke(&Component::Start, "Start");
    }
  }
}

void Scene::UpdateEach(UpdateList& list, void (Component::*callback)(), bool Component::*wanted, const char* name) {
  StartQueued();
  std::erase_if(list, [wanted](const Handle<Component>& component) { return !component || !(*component.*wanted); });
  // Components queued by a callback go to starting_, not to this list, so they do not disturb the
  // loop.
  for (const Handle<Component>& component : list) {
    if (component->running_) component->Invoke(callback, name);
  }
}

void Scene::Retire(Node& node, std::vector<Node*>& retired) {
  if (std::exchange(node.retired_, true)) return;
  node.doomed_ = true;
  retired.push_back(&node);
  // By index: a callback may add components.
  for (size_t i = 0; i < node.components_.size(); ++i) node.components_[i]->Retire();
  // Walks a copy, because callbacks may move children; the check of the parent passes over those
  // that were moved elsewhere.
  for (Node* child : std::vector(node.children_)) {
    if (child->parent_ == &node) Retire(*child, retired);
  }
}

void Scene::Free(Node& node) {
  for (const auto& component : node.components_) component->StopAllRoutines();
  node.SetTag("");
  nodes_.erase(&node);
}

}  // namespace qiluan
