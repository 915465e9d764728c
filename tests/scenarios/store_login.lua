-- From the update screen to the game with the store's account, which is the same one at the next start.
local expect = require("support.expect")
local LOGIN = "UILoginPanel"

local function log_in_with_store()
  toasts()
  tap(LOGIN, "btnTapLogin")
  expect.eventually(function() return GameStartManager.Instance.isUpApplication end, 1)
  expect.equal(UserLoginManager.Instance:GetLogin(), true, "a reconnection needs the flag")
  return UserLoginManager.Instance:GetUserID()
end

wait(1 / 60)
expect.equal(text("UIHotfixPanel", "proTx"), "正在检查更新的资源...")
shot("UIHotfixPanel.png")
wait_for(LOGIN)

tap(LOGIN, "btnYSNo")
tap(LOGIN, "btnTapLogin")
expect.contains(toasts(), "请先阅读并同意隐私协议")
tap(LOGIN, "btnYSYes")
local user = log_in_with_store()
expect.contains(toasts(), "taptap验证成功...")

restart()
wait_for(LOGIN)
expect.equal(text(LOGIN, "accountInput"), "")
expect.equal(log_in_with_store(), user)
expect.contains(toasts(), "taptap登录成功...")
