local KeepChanges = import("KeepChanges")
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
  KeepChanges.attach(self, list, panel.btnSave, panel.btnReturn)
end

function Seats.OnClose()
  QLLingChiUiManager.Instance:SendChange(false)
  QLLingChiUiManager.Instance:DisposeUi()
end
