local ItemWindow = Window.define("UIQLShangChengItemPanel")

-- The values of a mall row's ItemType.
local EXCHANGE, CHEST, SPIRIT = 1, 2, 3

function ItemWindow:OnAwake()
  self:on_click(self.panel.btnClose, self.leave, false)
  self:fill()
end

-- The × leaves as the shown dialog's own return does.
function ItemWindow:leave()
  local panel, kind = self.panel, QLShangChengManager.Instance.mData.ItemType
  if kind == EXCHANGE then
    panel.itemA:OnReturnClick()
  elseif kind == CHEST then
    panel.itemB:OnReturnClick()
  elseif kind == SPIRIT then
    panel.itemC:OnCloseA()
  else
    self:close()
  end
end

-- Opened again on top, it shows the row picked since.
function ItemWindow:OnShow()
  self:fill()
end

function ItemWindow:fill()
  local panel, manager = self.panel, QLShangChengManager.Instance
  local row = manager.mData
  panel.itemA:GetNode():SetActive(row.ItemType == EXCHANGE)
  panel.itemB:GetNode():SetActive(row.ItemType == CHEST)
  panel.itemC:GetNode():SetActive(row.ItemType == SPIRIT)
  if row.ItemType == EXCHANGE then
    panel.itemA:Init(row.Id, row.WPId, row.GMId, row.Name, row.WuImgPath, row.Count, row.WuDis, row.GMImgPath,
      row.WuAndGMBiLi, manager:GetMaxGouMaiNowCount(row.GMId))
  elseif row.ItemType == CHEST then
    local held = QLPropManager.Instance:GetData(row.GMId)
    panel.itemB:Init(row.Id, row.WuImgPath, row.Name, row.WuDis, row.GMImgPath, row.Count, row.GMCount,
      held ~= "" and held or "0", row.IsXianDingGouMai, row.XianDingCount)
  elseif row.ItemType == SPIRIT then
    panel.itemC:Init()
  end
end
