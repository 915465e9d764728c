local AccountRequest = import("AccountRequest")

local RealName = Window.define("UIAutiPanel")

local ID_NUMBER = "^" .. ("%d"):rep(17) .. "[%dX]$"

function RealName:OnAwake()
  self:on_click(self.panel.btnYes, self.verify)
  self:on_click(self.panel.btnNo, self.close)
  self:listen(self.panel.inputName.onSubmit, function() self.panel.inputCode:Focus() end)
  self:listen(self.panel.inputCode.onSubmit, self.verify)
  self:listen(UserLoginManager.Instance.OnAutiSuccess, self.close)
end

function RealName:complain(why)
  self.panel.txTitileMsg.text = why
end

function RealName:verify()
  local check = AutiManager.Instance
  local name = self.panel.inputName.text:match("^%s*(.-)%s*$")
  local number = self.panel.inputCode.text:gsub("%s", ""):upper()
  if AccountRequest.is_waiting() then return end
  if check.autiReCount <= 0 then return self:complain("认证次数已用完,请重启游戏后再试") end
  if name == "" or not number:match(ID_NUMBER) then return self:complain("请填写姓名和18位身份证号") end

  local result = check:Load(name, number)
  if result == AutiManager.Failed then
    check.autiReCount = check.autiReCount - 1
    return self:complain(("认证未通过,还可尝试%d次"):format(check.autiReCount))
  end
  self:complain("")
  AccountRequest.send(self, account.RealName, UserLoginManager.Instance:GetUserIDStr(tostring(result)))
end
