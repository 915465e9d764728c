/*
 * Goes from start-up into the game through the game's own windows, waiting for each state before
 * it taps. `EnterGame` logs in unless the game has started, waits for loading and for the newcomer
 * flag, and then taps through the guide.
 */
#include "play/EnterGame.h"

#include "FrameWork/core/GameStartManager.h"
#include "FrameWork/ui/UIManager.h"
#include "engine/input/Gestures.h"
#include "play/Controls.h"
#include "services/account/UserLoginManager.h"

namespace qiluan::play {
namespace {

constexpr const char* Login = "UILoginPanel";
constexpr const char* Register = "UIRegisterPanel";
constexpr const char* Waiting = "UIQLWaitPanel";
constexpr const char* Guide = "UIQLXinShouPanel";

bool HasStarted() { return GameStartManager::Instance()->isUpApplication; }

void LogIn(Session& session) {
  session.WaitUntil("the login window", [] { return bool(FindWindow(Login)); });
  if (Node& consent = FindControl(Login, "btnYSYes"); consent.IsActiveInHierarchy()) Tap(consent);
  if (ShownText(FindControl(Login, "accountInput")).empty()) {
    Tap(FindControl(Login, "btnRegister"));
    Tap(FindControl(Register, "btnKuaiSu"));
    session.WaitUntil("the registration", [] { return !FindWindow(Register) && !FindWindow(Waiting); });
  }
  // The wait for the registration steps the engine, so the game may have started by now, and the
  // button is needed only if it has not.
  if (!HasStarted()) Tap(FindControl(Login, "btnLogin"));
}

}  // namespace

void EnterGame(Session& session) {
  if (!HasStarted()) LogIn(session);
  session.WaitUntil("the game to load", [] {
    return HasStarted() && !FindWindow(Login) && !FindWindow(Waiting) && !FindWindow(LoadingWindowName);
  });
  // The guide opens with the answer to the entry, some steps after the game has loaded.
  session.WaitUntil("the answer to the entry", [] { return UserLoginManager::Instance().isNovice.has_value(); });
  // The button's number follows the page: "btn1", then "btn2", until the window is gone. With no
  // guide open, nothing is tapped.
  for (int page = 1; FindWindow(Guide); ++page) Tap(FindControl(Guide, fmt::format("btn{}", page)));
}

}  // namespace qiluan::play
