/*
 * Keeps records in a doubly linked list with constant-time insertion, removal and moves. Insert
 * and Unlink do all the relinking and counting, and the other methods choose the neighbours. A
 * link passed to a move or removal must belong to this list, which is not checked.
 */
#pragma once

#include <utility>

#include "FrameWork/tools/ClassObjectPool.h"

namespace qiluan {

/// One link of a `DoubleLinkedList`.
template <class T>
struct DoubleLinkedListNode {
  Ref<DoubleLinkedListNode> prev;
  Ref<DoubleLinkedListNode> next;
  Ref<T> t;
};

/// A list of shared records whose links come from a pool.
template <class T>
class DoubleLinkedList {
 public:
  using Link = Ref<DoubleLinkedListNode<T>>;

  DoubleLinkedList() = default;
  DoubleLinkedList(const DoubleLinkedList&) = delete;
  DoubleLinkedList& operator=(const DoubleLinkedList&) = delete;
  /// Neighbours keep each other alive, so they have to be parted.
  ~DoubleLinkedList() {
    while (Head) Unlink(Head);
  }

  Link AddToHead(Ref<T> t) { return AddToHead(NewLink(std::move(t))); }
  Link AddToTail(Ref<T> t) { return AddToTail(NewLink(std::move(t))); }
  Link AddToHead(Link node) { return Insert(std::move(node), nullptr, Head); }
  Link AddToTail(Link node) { return Insert(std::move(node), Tail, nullptr); }

  void RemoveNode(Link node) {
    if (!node) return;
    Unlink(node);
    // Cleared before pooling, or an idle link would keep the record alive.
    node->t = nullptr;
    mDoubleLinkedNodePool.Recycle(std::move(node));
  }

  void MoveToHead(Link node) {
    if (node && node != Head) AddToHead(Unlink(node));
  }
  void MoveToTail(Link node) {
    if (node && node != Tail) AddToTail(Unlink(node));
  }

  int Count() const { return mCount; }

  Link Head;
  Link Tail;

 private:
  static constexpr int PooledLinks = 500;

  Link NewLink(Ref<T> t) {
    Link node = mDoubleLinkedNodePool.Spawn();
    node->t = std::move(t);
    return node;
  }

  // The neighbours come by value because Head or Tail is passed in and then reassigned here. A
  // null neighbour marks an end: in an empty list both are null, so the node becomes Head and
  // Tail.
  Link Insert(Link node, Link before, Link after) {
    if (!node) return nullptr;
    node->prev = before;
    node->next = after;
    (before ? before->next : Head) = node;
    (after ? after->prev : Tail) = node;
    ++mCount;
    return node;
  }

  // Taking the link by value keeps it alive when the list drops its own references.
  Link Unlink(Link node) {
    (node->prev ? node->prev->next : Head) = node->next;
    (node->next ? node->next->prev : Tail) = node->prev;
    node->prev = nullptr;
    node->next = nullptr;
    --mCount;
    return node;
  }

  ClassObjectPool<DoubleLinkedListNode<T>> mDoubleLinkedNodePool{PooledLinks};
  int mCount = 0;
};

}  // namespace qiluan
