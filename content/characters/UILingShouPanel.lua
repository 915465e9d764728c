local PartnerList = import("PartnerList")
local QualityTabs = import("QualityTabs")

local LineUp = Window.define("UILingShouPanel")

function LineUp:OnAwake()
  local panel = self.panel
  self.list = QLHuoBanUiManager.Instance
  PartnerList.attach(self, self.list)
  QualityTabs.attach(self, self.list, panel.itemTF)
  panel:SetPanel()

  self.slots = {}
  for index, node in ipairs(panel.selectObjMap) do
    self.slots[index] = node:GetComponent("UILSSelectItem")
    self:on_click(node:GetComponent("Button"), function() self:withdraw(self.slots[index]) end)
  end
  self:place(QLHuoBanManager.Instance:GetAllSZHuoBanData())

  self:on_click(panel.btnYiJianShangZheng, function() self:place(self.list:GetListFiveTop()) end)
  self:on_click(panel.btnYiJianQingLi, function() self:place({}) end)
  self:on_click(panel.btnShuXing, self.show_attributes)
  self:on_click(panel.btnSave, self.save)
  self:on_click(panel.btnClose, self.leave)
  self:on_click(panel.btnSZYes, self.save)
  self:on_click(panel.btnSZClose, self.close)
end

function LineUp:OnClose()
  self.list:ClearTempHuoBanMap()
  self.list:Dispose()
end

function LineUp:place(partners)
  for index, slot in ipairs(self.slots) do
    slot:ClearImg()
    if partners[index] then slot:Show(partners[index]) end
  end
  self:read_slots()
end

function LineUp:withdraw(slot)
  slot:ClearImg()
  self:read_slots()
end

function LineUp:read_slots()
  local ids = {}
  for _, slot in ipairs(self.slots) do
    if slot.banData then table.insert(ids, slot.banData.Id) end
  end
  self.list.tempAddSZList = ids
end

function LineUp:show_attributes()
  if not self.list.OnSelectData then return end
  QLHuoBanSelectManager.Instance:SetMainId(self.list.OnSelectData.Id)
  Window.open("UIUserAttibutePanel")
end

function LineUp:save()
  self.list:SendChange(self.list:IsChangeHBList())
  self:close()
end

function LineUp:leave()
  if self.list:IsChangeHBList() then
    self.panel.shangZhenObj:SetActive(true)
  else
    self:close()
  end
end
