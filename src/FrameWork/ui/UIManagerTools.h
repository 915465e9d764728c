#pragma once

#include <string_view>

#include "FrameWork/ui/WindowList.h"
#include "base/Singleton.h"
#include "base/Value.h"

namespace qiluan {

/// The way the game and the script open and close windows: two operations a window, named in WindowList.h. A window
/// opens on top and is destroyed when it closes; only the loading window is hidden and kept.
class UIManagerTools : public Singleton<UIManagerTools> {
 public:
#define WINDOW_OPERATIONS(name, layer, open, close) \
  void open() { Open(name); }                       \
  void close() { Close(name); }
  FOR_EACH_WINDOW(WINDOW_OPERATIONS)
#undef WINDOW_OPERATIONS

  /// The same by name, for the script. `argument` goes to the window's controller.
  static void Open(std::string_view name, const Value& argument = {});
  static void Close(std::string_view name);
};

}  // namespace qiluan
