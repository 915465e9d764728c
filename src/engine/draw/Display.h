#pragma once

#include <memory>
#include <string>

namespace qiluan {

class Engine;

/// The real window: it shows the screen, letterboxed, and feeds `Input`. It must not outlive the engine.
class Display {
 public:
  /// Throws an error of one line that says what to do when there is no display or no font.
  explicit Display(const std::string& title);
  ~Display();

  /// Steps the engine in real time until `ShowFrame` says to stop.
  void Run(Engine& engine);

  /// For a caller that steps the engine itself: draws the screen if it has changed, sleeps until the next frame is
  /// due, and posts the player's input. False once the window is closed, SIGINT or SIGTERM has come, or the device
  /// has been asked to quit.
  bool ShowFrame();

 private:
  class Window;

  std::unique_ptr<Window> window_;
};

}  // namespace qiluan
