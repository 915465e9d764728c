#include "engine/draw/Display.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/Error.h"
#include "engine/Engine.h"
#include "engine/draw/Font.h"
#include "engine/draw/MemoryTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/TextureTarget.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Stage.h"
#include "platform/Device.h"

namespace qiluan {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int FirstWidth = 1280;
constexpr int FirstHeight = 720;
constexpr double LongestFrame = 0.25;  // After a stall, the game goes on from where it was.

constexpr auto FrameLength = std::chrono::round<Clock::duration>(Duration(Engine::FrameTime));

// Waking up costs more than a frame in which nothing happens. So when the screen has stood still for a while, the loop
// naps past a few frames, unless input comes, and then runs them back to back.
constexpr int FramesUntilIdle = 30;
constexpr auto Nap = 3 * FrameLength;

// While a window hides the whole screen, what lies beneath it is looked at twice a second.
constexpr int FramesBetweenLooks = 30;

/// SDL's video subsystem, on a real display.
class Video {
 public:
  Video() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Left to itself, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      throw Error("there is no display to open the window on: start the game from a desktop, or set DISPLAY");
    }
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
};

/// Without a renderer, the window shows its own surface, which the game blends in memory.
struct Pane {
  SdlPointer<SDL_Window> window;
  SdlPointer<SDL_Renderer> target;
};

SdlPointer<SDL_Window> OpenWindow(const std::string& title, uint32_t flags) {
  return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, FirstWidth, FirstHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags),
             "open the window");
}

/// Whether the current OpenGL context has no graphics card behind it.
bool IsOpenGlEmulated() {
  constexpr unsigned RendererName = 0x1F01;
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* const name = getString ? getString(RendererName) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// On the graphics card if there is one. Without one, a renderer only copies the frame once more, and emulated OpenGL
/// costs several times what blending in memory does.
Pane OpenBestPane(const std::string& title) {
  Pane pane{OpenWindow(title, SDL_WINDOW_HIDDEN)};
  pane.target = Own(SDL_CreateRenderer(pane.window.get(), -1, 0), "draw in the window");
  if (!IsOpenGlEmulated() && !IsSoftware(*pane.target)) {
    SDL_ShowWindow(pane.window.get());
    return pane;
  }
  pane.target.reset();
  pane.window.reset();
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return {OpenWindow(title, 0)};
}

std::string ReadSystemClipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

}  // namespace

class Display::Window {
 public:
  explicit Window(const std::string& title)
      : pane_(OpenBestPane(title)),
        target_(!pane_.target ? std::unique_ptr<DrawTarget>(std::make_unique<MemoryTarget>(1, 1))
                              : std::make_unique<TextureTarget>(*pane_.target)),
        memory_(dynamic_cast<MemoryTarget*>(target_.get())),
        renderer_(*target_) {
    SDL_SetWindowMinimumSize(pane_.window.get(), FirstWidth / 4, FirstHeight / 4);
    SDL_StopTextInput();
    SwapClipboard();
  }
  ~Window() { SwapClipboard(); }

  /// When the coming frame is due.
  Clock::time_point Due() const { return due_; }

  void FinishFrame() {
    due_ += FrameLength;
    ++stillFrames_;
    const auto late = Clock::now() - due_;
    if (IsIdle() && late >= Clock::duration() && late < 2 * Nap) return;

    Guarded("Drawing", [this] { Draw(); });
    due_ = std::max(due_, Clock::now());
    if (IsIdle()) {
      const auto rest = std::chrono::ceil<std::chrono::milliseconds>(due_ + Nap - Clock::now());
      SDL_WaitEventTimeout(nullptr, std::max(static_cast<int>(rest.count()), 0));
    }
    std::this_thread::sleep_until(due_);
  }

  /// False once the window is to close. SDL turns SIGINT and SIGTERM into the same event.
  bool PostInput() {
    FollowFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
      stillFrames_ = 0;
      if (event.type == SDL_QUIT) closed_ = true;
      if (event.type == SDL_WINDOWEVENT) renderer_.Invalidate();
      if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.Reset();
      if (auto input = input_.Translate(event, Size())) Input::Instance().Post(std::move(*input));
    }
    return !closed_;
  }

 private:
  bool IsIdle() const { return stillFrames_ > FramesUntilIdle; }

  void Draw() {
    if (SDL_GetWindowFlags(pane_.window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return;
    SDL_Surface* const surface = memory_ ? SDL_GetWindowSurface(pane_.window.get()) : nullptr;
    if (memory_) {
      if (!surface) return;
      memory_->Resize({surface->w, surface->h});
    }
    std::optional<Stage> stage;
    if (!renderer_.Draw(Paint(stage))) return;
    if (memory_) {
      ShowPixels(*surface);
    } else {
      SDL_RenderPresent(pane_.target.get());
    }
    stillFrames_ = 0;
    if (SDL_GetMouseFocus()) EventSystem::Instance().RefreshHover(*stage);
  }

  /// What an opaque picture over the whole screen hid in the last frame is left out of this one while that picture
  /// still hides it, so that it is neither laid out nor painted. Every so often all is looked at again.
  DrawList Paint(std::optional<Stage>& stage) {
    if (cover_ && !hidden_.empty() && ++framesHidden_ < FramesBetweenLooks) {
      std::vector<const Node*> leftOut;
      for (const Handle<Node>& node : hidden_) {
        if (node) leftOut.push_back(node.Get());
      }
      std::vector<const Node*> owners;
      DrawList list = stage.emplace(leftOut).Paint(&owners);
      const auto cover = std::ranges::find(owners, cover_.Get());
      if (cover != owners.end() && renderer_.HidesScreen(list[cover - owners.begin()])) return list;
    }
    framesHidden_ = 0;
    stage.emplace();
    std::vector<const Node*> owners;
    DrawList list = stage->Paint(&owners);
    hidden_.clear();
    cover_ = nullptr;
    for (size_t i = list.size(); i-- > 0;) {
      if (!renderer_.HidesScreen(list[i])) continue;
      cover_ = const_cast<Node*>(owners[i]);
      for (const Node* node : stage->HiddenBy(*owners[i])) hidden_.emplace_back(const_cast<Node*>(node));
      break;
    }
    return list;
  }

  /// Hands the window the parts of the frame blended in memory that changed.
  void ShowPixels(SDL_Surface& surface) {
    const Bitmap& pixels = memory_->Pixels();
    const int pitch = pixels.width * static_cast<int>(sizeof(Pixel));
    std::vector<SDL_Rect> rects;
    SDL_LockSurface(&surface);
    for (const PixelRect& area : renderer_.Changed()) {
      rects.push_back({area.x, area.y, area.w, area.h});
      const auto* from = reinterpret_cast<const uint8_t*>(&pixels.At(area.x, area.y));
      auto* const to =
          static_cast<uint8_t*>(surface.pixels) + area.y * surface.pitch + area.x * surface.format->BytesPerPixel;
      SDL_ConvertPixels(area.w, area.h, SDL_PIXELFORMAT_XRGB8888, from, pitch, surface.format->format, to,
                        surface.pitch);
    }
    SDL_UnlockSurface(&surface);
    SDL_UpdateWindowSurfaceRects(pane_.window.get(), rects.data(), static_cast<int>(rects.size()));
  }

  glm::ivec2 Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(pane_.window.get(), &size.x, &size.y);
    return size;
  }

  /// The input method is on only while a field has the focus, and opens its list beside that field.
  void FollowFocus() {
    const Handle<Node> focused = EventSystem::Instance().Focused();
    if (std::exchange(focused_, focused) == focused) return;
    SDL_StopTextInput();
    if (!focused) return;
    const Letterbox letterbox(Size());
    const Rect field = ScreenRect(*focused);
    const glm::ivec2 corner = letterbox.ToPixels({field.min.x, field.max.y});
    const glm::ivec2 size = field.Size() * letterbox.Scale();
    const SDL_Rect area{corner.x, corner.y, size.x, size.y};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
  }

  void SwapClipboard() {
    std::swap(Device::Instance().readClipboard, readClipboard_);
    std::swap(Device::Instance().writeClipboard, writeClipboard_);
  }

  Video video_;
  Pane pane_;
  std::unique_ptr<DrawTarget> target_;
  MemoryTarget* memory_;  ///< The target, when there is no graphics card.
  Renderer renderer_;
  SdlInput input_;
  std::function<std::string()> readClipboard_ = ReadSystemClipboard;
  std::function<void(const std::string&)> writeClipboard_ = [](const std::string& text) {
    SDL_SetClipboardText(text.c_str());
  };
  Handle<Node> focused_;
  Handle<Node> cover_;
  std::vector<Handle<Node>> hidden_;
  int framesHidden_ = 0;
  Clock::time_point due_ = Clock::now();
  int64_t stillFrames_ = 0;
  bool closed_ = false;
};

Display::Display(const std::string& title) {
  Font::Instance();
  window_ = std::make_unique<Window>(title);
}

Display::~Display() = default;

void Display::Run(Engine& engine) {
  for (auto last = window_->Due(); ShowFrame();) {
    const auto now = window_->Due();
    engine.Step(std::min(Duration(now - std::exchange(last, now)).count(), LongestFrame));
  }
}

bool Display::ShowFrame() {
  window_->FinishFrame();
  return window_->PostInput() && !Device::Instance().IsQuitRequested();
}

}  // namespace qiluan
