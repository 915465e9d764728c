#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"

namespace qiluan {

class Window;

/// A way into a feature from a window that another feature owns: a control of that host which opens a window.
struct WindowEntry {
  std::string host;                   ///< The window that shows the control.
  std::string control;                ///< The holder field of the control, an `EntrySlot` in the host's template.
  std::string opens;                  ///< The window that it opens.
  std::function<void()> before = {};  ///< Runs first, such as choosing whose record the window shows; may be empty.
  bool leavesHost = false;            ///< The host closes behind the new window, as the navigation bar leaves a tab.
};

/// The entries that the features declare, by host and control. Each host wires its entry slots from them when it
/// wakes, so that no window lists the buttons of another feature; a slot that no built feature claims is greyed.
class WindowEntries : public Singleton<WindowEntries> {
 public:
  /// The one answer of every greyed entry of the game.
  static constexpr std::string_view NotOpenYet = "该功能尚未开放";

  /// Replaces an entry of the same host and control, so that a feature may declare its entries again.
  void Declare(WindowEntry entry);
  /// The entry of a host's control, or none.
  const WindowEntry* Find(std::string_view host, std::string_view control) const;
  /// Wires every entry slot below the window's object, through the window so that the listeners end with it, and
  /// logs a declared entry whose control is no slot of the host.
  void Wire(Window& window) const;

 private:
  std::vector<WindowEntry> entries_;
};

/// `WindowEntries::Declare`, in one line of a feature's registration.
inline void DeclareEntry(std::string host, std::string control, std::string opens, std::function<void()> before = {}) {
  WindowEntries::Instance().Declare({std::move(host), std::move(control), std::move(opens), std::move(before)});
}

}  // namespace qiluan
