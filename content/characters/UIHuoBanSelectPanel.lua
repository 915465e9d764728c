local PartnerList = import("PartnerList")
local QualityTabs = import("QualityTabs")

local Picker = Window.define("UIHuoBanSelectPanel")

local OWNED_TAB = 7
-- The portrait of a character not met yet, faded on its tile.
local FADED, PLAIN = "#ffffff59", "#ffffff"

function Picker:OnAwake()
  local panel = self.panel
  self.list = QLHuoBanSelectUIManager.Instance
  self.former_id = QLHuoBanSelectManager.Instance.CurMainHuoBanId
  self.list:Init(panel.ui2TF)
  PartnerList.attach(self, self.list)
  -- Each filling of the list ends with a selection.
  self:listen(self.list.OnSelectClick, self.mark_unmet)
  QualityTabs.attach(self, self.list, panel.itemTF)
  self:on_click(panel.btnYiYongYou, self.show_owned)
  self:on_click(panel.btnQueRenXuanZe, self.confirm)
  self:on_click(panel.btnClose, self.cancel)

  self:show_owned()
  panel:SetPanel()
  local former = QLHuoBanDataManager.Instance:GetData(self.former_id)
  if former then panel.selectObjMap[1]:GetComponent("UiHuoBanPointItem"):Show(former) end
  self.list:SetActiveSelect(self.former_id)
end

function Picker:OnClose()
  self.list:Dispose()
end

function Picker:show_owned()
  QualityTabs.mark(self, OWNED_TAB)
  self.list:LoadAllMapForYongYou(self.panel.itemTF)
end

function Picker:mark_unmet()
  local partners = QLHuoBanManager.Instance
  for _, cell in ipairs(self.list.allLoad) do
    local item = cell:GetComponent("UiHuoBanObjSelectItem")
    local is_met = item.huoBanData ~= nil and partners:IsYongYouThisHuoBan(item.huoBanData.Id)
    cell:Find("content/lock"):SetActive(not is_met)
    item.manImg.color = is_met and PLAIN or FADED
  end
end

-- A drag selects its cell too, so the selected character is also the one last dropped. Whoever asked decides
-- whether the pick will do: some take characters not met yet.
function Picker:confirm()
  local picked = self.list.OnSelectData
  if not picked then return end
  QLHuoBanSelectManager.Instance:SetMainId(picked.Id)
  self:close()
  QLHuoBanSelectManager.Instance:OnEndIdSelect()
end

function Picker:cancel()
  QLHuoBanSelectManager.Instance:SetMainId(self.former_id)
  self:close()
end
