local AccountRequest = import("AccountRequest")
local Identity = import("Identity")
local SavedSettings = import("SavedSettings")

local Login = Window.define("UILoginPanel")

function Login:OnAwake()
  SavedSettings.apply_volumes()
  self:set_up_form()
  self:set_up_servers()
  self:set_up_consent()
  Identity.set_up(self)

  local panel = self.panel
  self:on_click(self.node:Find("form/corner/btnAnno"):GetComponent("Button"), function()
    UIManagerTools.Instance:OpenAnnoPanel()
  end)
  self:on_click(panel.btnOpenTiShi, function() panel.tiShiObj:SetActive(true) end)
  self:on_click(panel.btnCloseTiShi, function() panel.tiShiObj:SetActive(false) end)
end

-- The landscape stays behind the wait window for as long as the game layer starts.
function Login:OnUpdate()
  if self.entered and not AccountRequest.is_waiting() then self:close() end
end

-- The form

function Login:set_up_form()
  local panel = self.panel
  self.saved = SavedSettings.read()
  self.password_prompt = panel.passwordInput.placeholder
  panel.accountInput.text = self.saved.Account
  panel.isFastLoginToggle.isOn = self.saved.Account == "" or self.saved.Password ~= ""
  self:show_password_prompt()

  self:on_change(panel.accountInput, self.show_password_prompt)
  self:on_change(panel.toggleA, function(_, shown) panel:SetFied(shown) end)
  self:listen(panel.accountInput.onSubmit, function() panel.passwordInput:Focus() end)
  self:listen(panel.passwordInput.onSubmit, self.log_in)
  self:on_click(panel.btnLogin, self.log_in)
  self:on_click(panel.btnRegister, function()
    if self:require_consent() then UIManagerTools.Instance:OpenRegisterPanel() end
  end)
  self:listen(AccountHandler.Instance.LoginCallBack, self.on_login_result)
  self:listen(UserLoginManager.Instance.OnRegisteSuccess, self.on_registered)
end

-- The saved password never enters the field, where it could be shown.
function Login:saved_password()
  return self.panel.accountInput.text == self.saved.Account and self.saved.Password or ""
end

function Login:show_password_prompt()
  self.panel.passwordInput.placeholder = self:saved_password() ~= "" and "已记住密码" or self.password_prompt
end

-- A generated password exists nowhere else, so a new account is saved before its first login.
function Login:on_registered(credentials)
  local account, password = credentials:match("^(.-);(.*)$")
  UserLoginManager.Instance:WriteUserSetting(account, self.panel.isFastLoginToggle.isOn and password or "")
  UserLoginManager.Instance:SetAccount(account)
  self.panel.accountInput.text = account
  self.panel.passwordInput.text = password
  self:show_password_prompt()
end

function Login:log_in()
  if AccountRequest.is_waiting() or not self:require_consent() then return end
  local typed = self.panel.passwordInput.text
  local password = typed ~= "" and typed or self:saved_password()
  self.credentials = AccountRequest.credentials(self.panel.accountInput.text, password)
  if self.credentials then AccountRequest.send(self, account.Login, self.credentials) end
end

function Login:on_login_result(code)
  if self.entered or not self.credentials then return end
  if code == account.RealNameNeeded then return Identity.ask_real_name(self) end
  if code ~= account.Succeeded then return AccountRequest.finish("账号或密码不正确") end
  local account = self.credentials.accountStr
  UserLoginManager.Instance:Login(account, self.credentials.passwrodStr)
  if not self.panel.isFastLoginToggle.isOn then UserLoginManager.Instance:WriteUserSetting(account, "") end
  self:enter_game()
end

function Login:enter_game()
  if self.entered then return end
  self.entered = true
  AccountRequest.finish()
  UserLoginManager.Instance:WriteIpAndPort()
  self.node:Find("form"):SetActive(false)
  GameStartManager.Instance:StarApplication()
end

-- The choice of server

function Login:set_up_servers()
  local panel, user = self.panel, UserLoginManager.Instance
  self.servers = {}
  for ip, port in pairs(user:GetAllServerMap()) do
    table.insert(self.servers, {ip = ip, port = port, name = user:GetServerName(#self.servers)})
  end

  for index, button in ipairs({panel.btnServerA, panel.btnServerB}) do
    local server = self.servers[index]
    button:SetActive(server ~= nil)
    if server then
      button:GetNode():Find("label"):GetComponent("Text").text = server.name
      self:on_click(button, function()
        self:use_server(server.ip, server.port)
        user:WriteIpAndPort()
        panel.objSelectSv:SetActive(false)
      end)
    end
  end
  self:on_click(panel.btnServer, function() panel.objSelectSv:SetActive(true) end)
  self:on_click(panel.btnReturn, function() panel.objSelectSv:SetActive(false) end)

  -- The link starts on the default server, whichever was chosen.
  local link = NetMsgCenter.Instance
  if link.strIP ~= user.curIp or link.strPort ~= user.curPort then user:SetServerInit(user.curIp, user.curPort) end
  self:show_server()
end

function Login:use_server(ip, port)
  UserLoginManager.Instance:SetServerInit(ip, port)
  self:show_server()
end

function Login:show_server()
  self.panel.txSC.text = "本机"
  local marks = self.panel.objScMap
  for index, server in ipairs(self.servers) do
    local chosen = server.ip == UserLoginManager.Instance.curIp
    if chosen then self.panel.txSC.text = server.name end
    if marks[index] then marks[index]:SetActive(chosen) end
  end
end

-- Privacy consent

function Login:set_up_consent()
  local panel = self.panel
  panel.togYingSi.isOn = SavedSettings.has_consent()
  panel.objYS:SetActive(not panel.togYingSi.isOn)
  self:on_change(panel.togYingSi, self.set_consent)
  self:on_click(panel.btnYSYes, function() self:set_consent(true) end)
  self:on_click(panel.btnYSNo, function() self:set_consent(false) end)
  self:on_click(panel.btnXieYi, function()
    panel.objYS:SetActive(true)
    panel:OpenUi()
  end)
end

function Login:set_consent(given)
  SavedSettings.set_consent(given)
  self.panel.togYingSi.isOn = given
  self.panel.objYS:SetActive(false)
end

--- Whether the player has consented; if not, asks again.
function Login:require_consent()
  if self.panel.togYingSi.isOn then return true end
  Window.toast("请先阅读并同意隐私协议")
  self.panel.objYS:SetActive(true)
  return false
end
