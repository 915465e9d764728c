local DetailTabs = import("DetailTabs")
local KeepChanges = import("KeepChanges")
local PartnerList = import("PartnerList")
local QualityTabs = import("QualityTabs")

local LineUp = Window.define("UILingShouPanel")

function LineUp:OnAwake()
  local panel = self.panel
  self.list = QLHuoBanUiManager.Instance
  self.list:Init(panel.ui2TF)
  PartnerList.attach(self, self.list)
  QualityTabs.attach(self, self.list, panel.itemTF)
  panel:SetPanel()

  local place = PartnerList.attach_slots(self, self.list, "UILSSelectItem")
  place(QLHuoBanManager.Instance:GetAllSZHuoBanData())

  self:on_click(panel.btnYiJianShangZheng, function() place(self.list:GetListFiveTop()) end)
  self:on_click(panel.btnYiJianQingLi, function() place({}) end)
  self:on_click(panel.btnShuXing, function() self:show_attributes() end)
  self:on_click(panel.btnTuPo, function() self:show_attributes(DetailTabs.Breakthrough) end)
  KeepChanges.attach(self, self.list, panel.btnSave, panel.btnClose)
end

function LineUp:OnClose()
  self.list:ClearTempHuoBanMap()
  self.list:Dispose()
end

-- Opens the detail window on the selected partner, on the page named, if any.
function LineUp:show_attributes(page)
  if not self.list.OnSelectData then return end
  QLHuoBanSelectManager.Instance:SetMainId(self.list.OnSelectData.Id)
  Window.open("UIUserAttibutePanel", page)
end
