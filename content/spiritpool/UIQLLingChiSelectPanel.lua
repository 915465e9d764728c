local PartnerList = import("PartnerList")
local QualityTabs = import("QualityTabs")

local Seats = Window.define("UIQLLingChiSelectPanel")

function Seats:OnAwake()
  local panel, list = self.panel, QLLingChiUiManager.Instance
  list:Init2(panel.ui2Tf)
  PartnerList.attach(self, list)
  QualityTabs.attach(self, list, panel.uiItemTf)
  panel:SetPanel()

  local seat = PartnerList.attach_slots(self, list, "UiLCSelectItem")
  seat(QLLingChiManager.Instance:GetAllSZHuoBanData())
  self:on_click(panel.btnYiJianShangZheng, function() seat(list:GetListFiveTop()) end)
  self:on_click(panel.btnYiJianQingLi, function() seat({}) end)
  self:on_click(panel.btnReturn, self.leave)
  self:on_click(panel.btnSave, self.save)
  self:on_click(panel.btnSZYes, self.save)
  self:on_click(panel.btnSZClose, self.close)
end

function Seats.OnClose()
  QLLingChiUiManager.Instance:SendChange(false)
  QLLingChiUiManager.Instance:DisposeUi()
end

function Seats:leave()
  if not QLLingChiUiManager.Instance:IsChangeHBList() then return self:close() end
  self.panel.shangZhenObj:SetActive(true)
end

function Seats:save()
  local list = QLLingChiUiManager.Instance
  list:SendChange(list:IsChangeHBList())
  self:close()
end
