local SavedSettings = import("SavedSettings")

local Settings = Window.define("UIQLSetPanel")

function Settings:OnAwake()
  local panel, saved = self.panel, SavedSettings.read()
  panel.sliderBeiJing.value = saved.AuBeiJingValue
  panel.sliderAnNiu.value = saved.AuAnNiuValue
  self:on_change(panel.sliderBeiJing, function(_, volume) AudioManager.Instance:SetBeiJingAu(volume) end)
  self:on_change(panel.sliderAnNiu, function(_, volume) AudioManager.Instance:SetAnNiuAu(volume) end)
  self:on_click(panel.btnBaoCun, self.save)
  self:on_click(panel.btnReturn, self.discard)
  self:on_click(panel.btnCloseGame, function() UserLoginManager.Instance:Quit() end)
end

function Settings:save()
  local saved = SavedSettings.read()
  saved.AuBeiJingValue = self.panel.sliderBeiJing.value
  saved.AuAnNiuValue = self.panel.sliderAnNiu.value
  UserLoginManager.Instance:WriteNewUserSetting(saved)
  Window.toast("设置已保存")
  self:close()
end

function Settings:discard()
  SavedSettings.apply_volumes()
  self:close()
end
