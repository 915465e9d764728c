/*
 * Keeps a client and a server running together and records what passes between them. The server
 * lasts as long as the session, while `StartClient` and `StopClient` replace the client around it.
 * After each frame `AfterFrame` looks for the source of toasts, lets the server settle and updates
 * the window, if there is one.
 */
#include "play/Session.h"

#include "FrameWork/ui/RemindMsgManager.h"
#include "base/Error.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/Stage.h"
#include "net/NetMsgCenter.h"
#include "platform/Device.h"

namespace qiluan::play {
namespace {

constexpr double Patience = 60;

SessionOptions WithData(SessionOptions options, const TemporaryFolder& fallback) {
  if (options.data.empty()) options.data = fallback.Path();
  return options;
}

}  // namespace

struct Session::UnseenWindow {
  // Comes before the renderer, which is constructed from it.
  MemoryTarget target{1280, 720};
  Renderer renderer{target};
};

// The initialisers rely on the order of the members: `scratch_` exists before `options_` may take
// its path, and `server_` reads the finished `options_`.
Session::Session(SessionOptions options)
    : options_(WithData(std::move(options), scratch_)),
      engineOptions_{.seed = options_.seed},
      server_({.data = options_.data / "devserver",
               .bundles = Device().PackageFolder() / "GameData",
               .seed = options_.seed}) {
  if (!options_.capture.empty()) {
    capture_.open(options_.capture, std::ios::binary);
    if (!capture_) throw Error("cannot write {}", options_.capture.string());
    server_.traffic.Add([this](std::string_view bytes) {
      if (!(capture_ << bytes << std::flush)) throw Error("cannot write {}", options_.capture.string());
    });
  }
  StartClient();
}

Session::~Session() { StopClient(); }

void Session::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
  Engine& engine = client_->GetEngine();
  // The condition is tested before each step, so one that already holds costs no time. Begun at
  // second 10, the wait fails at 70.
  for (const double end = engine.Time() + Patience; !condition(); engine.Step()) {
    client_->CheckStart();
    if (engine.Time() >= end) throw Error("waited {} seconds for {}", Patience, what);
  }
}

void Session::Restart() {
  // Read while the old client still exists. The new one carries on from that date with the next
  // seed, 2 after 1.
  engineOptions_.startDate = client_->GetEngine().Date();
  ++engineOptions_.seed;
  StopClient();
  StartClient();
}

void Session::Draw() {
  if (!unseen_) unseen_ = std::make_unique<UnseenWindow>();
  unseen_->renderer.Draw(Stage().Paint());
}

void Session::StartClient() {
  client_.emplace(ClientOptions{.dataFolder = options_.data, .engine = engineOptions_});
  server_.DirectClient();
  Device::Instance().launchBrowser = [](const std::string& address) { LogInfo("Would open {}", address); };
  if (options_.watch) display_.emplace("play");

  // Connected before `Start`, so that messages sent during start-up are recorded too.
  NetMsgCenter::Instance().sending.Add([this](const NetMsg& message) { sent_.push_back(message); });
  client_->GetEngine().frameEnded.Add([this] { AfterFrame(); });
  if (options_.configure) options_.configure();
  client_->Start();
  AfterFrame();
}

void Session::StopClient() {
  unseen_.reset();
  display_.reset();
  client_.reset();
}

void Session::AfterFrame() {
  ListenForToasts();
  server_.Settle();
  // When the watcher closes the window, the rest of the scenario runs unseen.
  if (display_ && !display_->ShowFrame()) display_.reset();
}

void Session::ListenForToasts() {
  const auto& messages = RemindMsgManager::Instance();
  // The manager may not exist yet, so this is tried after every frame. `toastSource_` prevents a
  // second subscription, which would record each toast twice.
  if (toastSource_ || !messages) return;
  toastSource_ = messages;
  messages->toastQueued.Add([this](const std::string& text) { toasts_.push_back(text); });
}

}  // namespace qiluan::play
