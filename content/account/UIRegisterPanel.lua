local AccountRequest = import("AccountRequest")

local Register = Window.define("UIRegisterPanel")

local REFUSALS = {
  [account.Failed] = "这个账号已被注册",
  [account.Unfit] = "账号须为3至20位文字、字母、数字或下划线,密码须为6至20位",
}

function Register:OnAwake()
  local panel = self.panel
  self:on_click(panel.btnReturnLogin, self.close)
  self:on_click(panel.btnRegister, self.register)
  self:on_click(panel.btnKuaiSu, function() AccountRequest.send(self, account.QuickRegister) end)
  self:listen(panel.accountInput.onSubmit, function() panel.passwordInput:Focus() end)
  self:listen(panel.passwordInput.onSubmit, self.register)
  self:listen(AccountHandler.Instance.RegisterCallBack, self.on_result)
end

function Register:OnClose()
  AccountRequest.finish()
end

function Register:register()
  if AccountRequest.is_waiting() then return end
  self.credentials = AccountRequest.credentials(self.panel.accountInput.text, self.panel.passwordInput.text)
  if self.credentials then AccountRequest.send(self, account.Register, self.credentials) end
end

function Register:on_result(code)
  if not self.credentials then return end
  if code ~= account.Succeeded then return AccountRequest.finish(REFUSALS[code] or "注册失败,请稍后再试") end
  AccountRequest.finish("注册成功,请登录")
  local credentials = self.credentials
  UserLoginManager.Instance:OnRegisterSuccessMsgServer(credentials.accountStr .. ";" .. credentials.passwrodStr)
  self:close()
end

-- The account handler closes this window when a quick registration succeeds, but of a refusal it shows no more than
-- that the wait window closes.
function Register:OnUpdate()
  if AccountRequest.was_abandoned() then AccountRequest.finish("快速注册失败,请稍后再试") end
end
