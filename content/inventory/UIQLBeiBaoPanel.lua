local Backpack = Window.define("UIQLBeiBaoPanel")

-- In the order of the tabs' index: everything, items, treasures, materials, pills and the rest.
local TABS = { "btnQuanBu", "btnDaoJu", "btnFaBao", "btnCaiLiao", "btnXiaoHao", "btnQiTa" }

function Backpack:OnAwake()
  local panel = self.panel
  self.list = QLBeiBaoUIManager.Instance
  self.list:Init(panel.softTF, panel.hideTF)
  for index, button in ipairs(TABS) do
    self:on_click(panel[button], function() self:show_tab(index - 1) end)
  end
  self:listen(self.list.OnObjSelect, self.show_detail)
  -- Counts changed while the window is open, as when a chest opened: the tab is built again, on the same entry.
  self:listen(QLBeiBaoManager.Instance.OnNeedUpList, function() self:show_tab(self.tab, self:selected_id()) end)
  self:on_click(panel.btnReturn, self.close)
  self:show_tab(QLBeiBaoManager.AllTab)
end

function Backpack:OnClose()
  self.panel.itemA:Dispose()
  self.panel.itemB:Dispose()
  self.list:Dispose()
end

function Backpack:selected_id()
  local data = self.list.nowSelectData
  return data and data.id
end

function Backpack:show_tab(index, keep_id)
  self.tab = index
  for other = 1, #TABS do self.panel["objXiaoBiao" .. other]:SetActive(other == index + 1) end
  self:hide_details()
  self.list:LoadMap(index)
  local cells = self.list:allItemLoad()
  self.panel.objKong:SetActive(#cells == 0)
  if keep_id then
    for _, cell in ipairs(cells) do
      local item = cell:GetComponent("QLBeiBaoItem")
      if item.baoData.id == keep_id then self.list:SetActiveSelect(item.baoData) end
    end
  end
  self.panel:SetPanel()
end

-- A hidden chest detail must not hear the partner picker, so whichever detail is hidden is also disposed.
function Backpack:hide_details()
  for _, detail in ipairs({ self.panel.itemA, self.panel.itemB }) do
    detail:Dispose()
    detail:GetNode():SetActive(false)
  end
end

function Backpack:show_detail()
  local data = self.list.nowSelectData
  if not data then return self:hide_details() end
  local shown, hidden = self.panel.itemA, self.panel.itemB
  if data.showType == QLBeiBaoManager.Chest then shown, hidden = hidden, shown end
  hidden:Dispose()
  hidden:GetNode():SetActive(false)
  shown:GetNode():SetActive(true)
  shown:Init(data)
end
