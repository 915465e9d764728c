#include "FrameWork/res/OfflineData.h"

#include <functional>

#include "FrameWork/res/ObjectManager.h"
#include "engine/animation/Animator.h"

namespace qiluan {
namespace {

template <class Value, class Property>
void Record(std::vector<Value>& values, const std::vector<Handle<Node>>& nodes, Property property) {
  values.clear();
  for (const Handle<Node>& node : nodes) values.push_back(std::invoke(property, *node));
}

void DestroyAddedChildren(const Node& node, int recordedCount) {
  for (int i = recordedCount; i < node.ChildCount(); ++i) {
    if (!ObjectManager::Instance().IsCreateByObjManager(node.Child(i))) node.Child(i)->Destroy();
  }
}

void ReplayAll(const std::vector<Handle<Animator>>& effects) {
  for (const Handle<Animator>& effect : effects) {
    if (!effect) continue;
    effect->Clear();
    effect->Replay();
  }
}

}  // namespace

void OfflineDataBase::ResetProp() {
  for (size_t i = 0; i < mAllTransforms.size(); ++i) {
    const Handle<Node>& node = mAllTransforms[i];
    if (!node) continue;
    RestorePlacement(*node, i);
    node->SetActive(mAllPointActive[i]);
    DestroyAddedChildren(*node, mAllPointChildCount[i]);
  }
}

void OfflineDataBase::RestorePlacement(Node& node, size_t index) const {
  node.SetLocalPosition(mAllPos[index]);
  node.localRotation = mAllRot[index];
  node.localScale = mAllSize[index];
}

void OfflineDataBase::BindData() {
  mAllTransforms = GetNode().Subtree();
  Record(mAllPointChildCount, mAllTransforms, &Node::ChildCount);
  Record(mAllPointActive, mAllTransforms, &Node::IsActiveSelf);
  Record(mAllPos, mAllTransforms, &Node::LocalPosition);
  Record(mAllSize, mAllTransforms, &Node::localScale);
  Record(mAllRot, mAllTransforms, &Node::localRotation);
}

void UIOfflineData::ResetProp() {
  OfflineDataBase::ResetProp();
  ReplayAll(mParticle);
}

void UIOfflineData::RestorePlacement(Node& node, size_t index) const {
  OfflineDataBase::RestorePlacement(node, index);
  node.pivot = mPoint[index];
  node.anchorMax = mAnchorMax[index];
  node.anchorMin = mAnchorMin[index];
  node.sizeDelta = mSizeDelta[index];
  node.anchoredPosition = mAnchoredPos[index];
}

void UIOfflineData::BindData() {
  OfflineDataBase::BindData();
  Record(mAnchorMax, mAllTransforms, &Node::anchorMax);
  Record(mAnchorMin, mAllTransforms, &Node::anchorMin);
  Record(mPoint, mAllTransforms, &Node::pivot);
  Record(mSizeDelta, mAllTransforms, &Node::sizeDelta);
  Record(mAnchoredPos, mAllTransforms, &Node::anchoredPosition);
  mParticle = GetNode().GetComponentsInChildren<Animator>();
}

void EffectOfflineData::ResetProp() {
  OfflineDataBase::ResetProp();
  ReplayAll(mParticle);
}

void EffectOfflineData::BindData() {
  OfflineDataBase::BindData();
  mParticle = GetNode().GetComponentsInChildren<Animator>(Inactive::Include);
}

}  // namespace qiluan
