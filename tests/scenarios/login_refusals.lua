-- Whatever goes wrong, the wait window closes and the player is told why.
local expect = require("support.expect")
local LOGIN, REGISTER, WAIT = "UILoginPanel", "UIRegisterPanel", "UIQLWaitPanel"

local function expect_told(why)
  expect.eventually(function() return not is_open(WAIT) end, 10)
  wait(0.1)
  expect.contains(toasts(), why)
end

local function submit(window, button, account, password)
  type_into(window, "accountInput", account)
  type_into(window, "passwordInput", password)
  tap(window, button)
end

wait_for(LOGIN)
tap(LOGIN, "btnYSYes")
tap(LOGIN, "btnRegister")
submit(REGISTER, "btnRegister", "云游子", "123")
expect_told("密码须为6至20位")
submit(REGISTER, "btnRegister", "云游子", "pass;word")
expect_told("注册成功")
expect.equal(find(LOGIN, "passwordInput").text, "pass;word")

tap(LOGIN, "btnRegister")
submit(REGISTER, "btnRegister", "云游子", "another")
expect_told("这个账号已被注册")
UIManagerTools.Instance:OpenQLWaitPanel()
reply(op.Account, account.QuickRegisterResult, UserKuaiSuRegisterResDataDto{reCode = account.Failed})
expect.equal(is_open(WAIT), false)
tap(REGISTER, "btnReturnLogin")

submit(LOGIN, "btnLogin", "云游子", "mistaken")
expect_told("账号或密码不正确")

stop_server()
submit(LOGIN, "btnLogin", "云游子", "pass;word")
expect_told("服务器没有回应")
start_server()
wait(15)
errors()

type_into(LOGIN, "passwordInput", "pass;word")
key("Enter")
expect.eventually(function() return not is_open(LOGIN) end, 10)

toasts()
reply(op.Account, account.ForcedQuit)
expect.contains(toasts(), "系统提示:客户端将在三秒后退出...")
