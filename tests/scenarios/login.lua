-- A first start, from the consent to the guide, and a second that remembers.
local expect = require("support.expect")
local LOGIN, REGISTER, WAIT, GUIDE = "UILoginPanel", "UIRegisterPanel", "UIQLWaitPanel", "UIQLXinShouPanel"

local function closes(window)
  expect.eventually(function() return not is_open(window) end, 10, window .. " closes")
end

wait_for(LOGIN)
wait(2)
shot("UILoginPanel-consent.png")
toasts()
tap(LOGIN, "btnYSNo")
tap(LOGIN, "btnLogin")
expect.same(toasts(), {"请先阅读并同意隐私协议"})
tap(LOGIN, "btnYSYes")
tap(LOGIN, "btnLogin")
expect.same(toasts(), {"请输入账号和密码"})
wait(3)
shot("UILoginPanel.png")

tap(LOGIN, "btnOpenTiShi")
shot("UILoginPanel-notice.png")
tap(LOGIN, "btnCloseTiShi")

tap(LOGIN, "btnServer")
tap(LOGIN, "btnServerB")
expect.equal(text(LOGIN, "txSC"), "坠梦")
tap(LOGIN, "btnServer")
shot("UILoginPanel-servers.png")
tap(LOGIN, "btnServerA")

tap(LOGIN, "btnRegister")
shot("UIRegisterPanel.png")
tap(REGISTER, "btnKuaiSu")
closes(REGISTER)
expect.same(toasts(), {"系统消息:恭喜您注册成功,请按下登录按钮直接登录"})
local account, password = text(LOGIN, "accountInput"), find(LOGIN, "passwordInput").text
expect.equal(text(LOGIN, "passwordInput"):find(password, 1, true), nil, "masked")
tap(LOGIN, "toggleA")
expect.equal(text(LOGIN, "passwordInput"), password)

tap(LOGIN, "btnLogin")
wait(2)
shot("UIQLWaitPanel.png")
wait_for(GUIDE)
expect.equal(is_open(LOGIN), false)
for page = 1, 4 do
  shot(page == 1 and "UIQLXinShouPanel.png" or ("UIQLXinShouPanel-%d.png"):format(page))
  tap(GUIDE, "btn" .. page)
end
expect.equal(is_open(GUIDE), false)
local user = UserLoginManager.Instance:GetUserID()

restart()
wait_for(LOGIN)
expect.equal(is_shown(LOGIN, "objYS"), false)
expect.equal(text(LOGIN, "accountInput"), account)
expect.equal(find(LOGIN, "passwordInput").text, "", "the saved password cannot be shown")
expect.equal(text(LOGIN, "txSC"), "孤光")
expect.equal(NetMsgCenter.Instance.strIP, "127.0.0.2")
tap(LOGIN, "isFastLoginToggle")
tap(LOGIN, "btnLogin")
closes(LOGIN)
closes(WAIT)
wait(1)
expect.equal(UserLoginManager.Instance:GetUserID(), user)
expect.equal(is_open(GUIDE), false, "only newcomers are guided")
expect.equal(UserLoginManager.Instance:ReadUserLoginSetting().Password, "", "forgotten on request")
