/*
 * Keeps the declared entries in one list and, when a window is wired, gives each slot's button its
 * click: the entry's window if one matches, a notice if none does. Entries are looked up at that
 * moment, so a later declaration reaches a window only when it is wired again.
 */
#include "FrameWork/ui/WindowEntries.h"

#include <algorithm>

#include "FrameWork/tools/AudioManager.h"
#include "FrameWork/ui/EntrySlot.h"
#include "FrameWork/ui/RemindMsgManager.h"
#include "FrameWork/ui/UIManagerTools.h"
#include "FrameWork/ui/Window.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "engine/ui/Controls.h"

namespace qiluan {
namespace {

/// Whether an entry is the one of that host's control.
auto Matching(std::string_view host, std::string_view control) {
  // Holds views, so both strings must outlive the search.
  return [host, control](const WindowEntry& entry) { return entry.host == host && entry.control == control; };
}

void Enter(const WindowEntry& entry) {
  AudioManager::Instance().PlayBtn(sound::Click);
  // `Open` gets no argument here, so `before` is where an entry prepares what the window will
  // show.
  if (entry.before) entry.before();
  UIManagerTools::Open(entry.opens);
  if (entry.leavesHost) UIManagerTools::Close(entry.host);
}

void SayNotOpen() {
  AudioManager::Instance().PlayBtn(sound::Click);
  Toast(std::string(WindowEntries::NotOpenYet));
}

}  // namespace

void WindowEntries::Declare(WindowEntry entry) {
  const auto same = std::ranges::find_if(entries_, Matching(entry.host, entry.control));
  if (same == entries_.end()) {
    entries_.push_back(std::move(entry));
  } else {
    *same = std::move(entry);
  }
}

// The pointer leads into the list, and a later `Declare` may invalidate it.
const WindowEntry* WindowEntries::Find(std::string_view host, std::string_view control) const {
  const auto found = std::ranges::find_if(entries_, Matching(host, control));
  return found == entries_.end() ? nullptr : &*found;
}

void WindowEntries::Wire(Window& window) const {
  if (!window.MyGameObj) return;
  std::vector<std::string> slots;
  for (const Handle<EntrySlot>& slot : window.MyGameObj->GetComponentsInChildren<EntrySlot>(Inactive::Include)) {
    const std::string field = slot->Field();
    // Noted even when the slot has no button, so the last loop reports only controls without a
    // slot.
    slots.push_back(field);
    const WindowEntry* entry = Find(window.MyWindowName, field);
    slot->SetOpen(entry != nullptr);
    const Handle<Button> button = slot->GetNode().GetComponent<Button>();
    if (!button) {
      LogError("入口{}.{}不是按钮", window.MyWindowName, field);
    } else if (entry) {
      // The listener keeps its own copy, as a later `Declare` may move or replace the entry in the
      // list.
      window.AddButtonClickListener(button, [entry = *entry] { Enter(entry); });
    } else {
      window.AddButtonClickListener(button, SayNotOpen);
    }
  }
  for (const WindowEntry& entry : entries_) {
    if (entry.host == window.MyWindowName && !Contains(slots, entry.control)) {
      LogError("窗口{}没有入口{}", entry.host, entry.control);
    }
  }
}

}  // namespace qiluan
