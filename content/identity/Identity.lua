-- The login window's dealings with the app store and with the real-name check.
local AccountRequest = import("AccountRequest")

local Identity = {}

-- What the kit's other verdicts mean for the player.
local function refuse(code)
  AccountRequest.finish(("防沉迷认证未通过(%d),暂时不能进入游戏"):format(code))
end

-- A store login, from the button to the game. The account that the form remembers stays as it is.
local function log_in_with_store(login)
  local store = TaptapLoginManager.Instance
  login.on_store_account = function(id)
    local credentials = LoginDataDto{accountStr = id, passwrodStr = store.accessToken}
    AccountRequest.send(login, account.StoreLogin, credentials)
  end
  login.on_may_play = function()
    UserLoginManager.Instance:SetIsLogin(true)
    login:enter_game()
  end
  store:OnStartLogin()
end

-- The store's kit vouches for a player who has logged in with a password.
local function verify_with_store(login)
  login.on_store_account = function(id) TaptapAuitManager.Instance:StartAuthentication(id) end
  login.on_may_play = function()
    local result = UserLoginManager.Instance:GetUserIDStr(tostring(AutiManager.Adult))
    AccountRequest.send(login, account.RealName, result)
  end
  TaptapLoginManager.Instance:OnStartLogin()
end

local function set_up_store(login)
  local store, kit = TaptapLoginManager.Instance, TaptapAuitManager.Instance
  login:on_click(login.panel.btnTapLogin, function()
    if login:require_consent() then log_in_with_store(login) end
  end)
  login:listen(store.OnLoginSuccess, function(_, id) login.on_store_account(id) end)
  login:listen(store.OnLoginFailure, function() Window.toast("已取消商店登录") end)
  login:listen(AccountHandler.Instance.LoginTaptapCallBack, function(_, code)
    if code ~= account.Succeeded then AccountRequest.finish("商店登录失败,请稍后再试") end
  end)
  login:listen(store.OnTapTapServerLoginSuc, function(_, id)
    AccountRequest.finish()
    if login.on_may_play then kit:StartAuthentication(id) end
  end)
  login:listen(kit.OnAntiCallBack, function(_, code)
    if code == TaptapAuitManager.MayPlay then login.on_may_play() else refuse(code) end
  end)
end

local function set_up_real_name(login)
  local panel = login.panel
  local back = panel.obj4:Find("sheet/choices/btnRZBack"):GetComponent("Button")
  login:on_click(back, function() panel.obj4:SetActive(false) end)
  login:on_click(panel.btnRZTap, verify_with_store)
  login:on_click(panel.btnRZSelf, function() UIManagerTools.Instance:OpenAutiPanel() end)
  login:listen(AccountHandler.Instance.AutiCallBack, function(_, code)
    if code ~= account.Succeeded then return AccountRequest.finish("实名认证未被服务器接受") end
    AccountRequest.finish("实名认证成功")
    UserLoginManager.Instance:SetSuccessAuti()
  end)
  login:listen(UserLoginManager.Instance.OnAutiSuccess, function()
    panel.obj4:SetActive(false)
    login:on_login_result(account.Succeeded)
  end)
end

function Identity.set_up(login)
  set_up_store(login)
  set_up_real_name(login)
end

--- Offers the two ways to be verified; the login goes on once one of them has succeeded.
function Identity.ask_real_name(login)
  AccountRequest.finish()
  login.panel.obj4:SetActive(true)
end

return Identity
