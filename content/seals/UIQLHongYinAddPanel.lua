local PartnerList = import("PartnerList")
local SealLevels = import("SealLevels")

local AddWindow = Window.define("UIQLHongYinAddPanel")

-- The value of the navigation bar's seal selector that opens the combining part.
local COMBINING = 2

function AddWindow:OnAwake()
  local panel = self.panel
  panel.itemA:Init()
  self:on_click(panel.btnClose, self.close)
  self:on_click(panel.btnTabA, function() self:show_part(false) end)
  self:on_click(panel.btnTabB, function() self:show_part(true) end)
  self:on_click(panel.btnSelect, self.next_partner)
  self:on_click(panel.btnShengJi, self.raise)
  for level, button in ipairs(panel.levelButtons) do
    self:on_click(button, function() self:pick_level(level) end)
  end
  self:on_click(panel.btnHeCheng, self.combine)
  self:listen(QLHongYinManager.Instance.OnHongYinCountChange, self.refresh)
  self:listen(QLPropManager.Instance.OnPropChange, self.refresh)

  self.level = 1
  self.partner = QLHongYinManager.Instance.mainHuoBanId
  local bar = QLMainSelectPanelManager.Instance
  self:show_part(bar ~= nil and bar.hongYinLvSelect == COMBINING)
end

function AddWindow:OnClose()
  self.panel.itemA:Dispose()
end

local function request(sub_code, value)
  NetMsgCenter.Instance:SendMsg(op.Partners, sub_code, UserLoginManager.Instance:GetUserID() .. ";" .. value)
end

-- The immortal partners that the player owns, in the server's order.
local function sealed_partners()
  local ids = {}
  for id in pairs(QLHongYinManager.Instance.allHuoBanMap) do
    if QLHuoBanManager.Instance:IsYongYouThisHuoBan(id) then table.insert(ids, id) end
  end
  return ids
end

local function mark(button, is_on)
  button:GetNode():Find("mark"):SetActive(is_on)
end

function AddWindow:show_part(is_combining)
  local panel = self.panel
  panel.objA:SetActive(not is_combining)
  panel.objB:SetActive(is_combining)
  mark(panel.btnTabA, not is_combining)
  mark(panel.btnTabB, is_combining)
  self:refresh()
end

function AddWindow:next_partner()
  local ids = sealed_partners()
  for index, id in ipairs(ids) do
    if id == self.partner then
      self.partner = ids[index % #ids + 1]
      return self:refresh()
    end
  end
  self.partner = ids[1]
  self:refresh()
end

function AddWindow:pick_level(level)
  self.level = level
  self:refresh()
end

function AddWindow:raise()
  if not self.partner then return end
  request(seals.Raise, self.partner)
end

function AddWindow:combine()
  request(seals.Combine, self.level)
end

function AddWindow:refresh()
  if not QLHuoBanManager.Instance:IsYongYouThisHuoBan(self.partner or 0) then self.partner = sealed_partners()[1] end
  self:show_partner()
  self:show_combining()
end

function AddWindow:show_partner()
  local panel, id = self.panel, self.partner
  local row = id and QLHuoBanDataManager.Instance:GetData(id)
  panel.btnShengJi.interactable = row ~= nil
  panel.btnSelect.interactable = #sealed_partners() > 1
  if not row then
    panel.huoBanTf:GetComponent("SpriteLoader"):Show("")
    panel.txName.text, panel.txLevel.text, panel.txNeed.text = "", "尚无仙品伙伴", "结识仙品伙伴后，方可烙印魂印。"
    return
  end
  local level = QLHongYinManager.Instance:GetHuoBanHongYinLv(id)
  panel.huoBanTf:GetComponent("SpriteLoader"):Show(row.imgPath)
  panel.txName.text = PartnerList.name_of(row)
  panel.txLevel.text = level > 0 and ("魂印等级：%s"):format(SealLevels.NAMES[level]) or "魂印等级：无"
  if level >= seals.Levels then
    panel.txNeed.text = "魂印已至五星，无法再升。"
  else
    panel.txNeed.text = ("升至%s需%s魂印 ×1（持有 %d）"):format(SealLevels.NAMES[level + 1], SealLevels.NAMES[level],
      SealLevels.held(level))
  end
end

function AddWindow:show_combining()
  local panel, level = self.panel, self.level
  for index, button in ipairs(panel.levelButtons) do
    mark(button, index == level)
    button:GetNode():Find("face/count"):GetComponent("Text").text = ("%s魂印 ×%d"):format(SealLevels.NAMES[index],
      SealLevels.held(index))
  end
  panel.txHave.text = ("%s魂印 ×2 → %s魂印 ×1"):format(SealLevels.NAMES[level], SealLevels.NAMES[level + 1])
  panel.txCost.text = ("另需太古卷轴 ×%d（持有 %s）"):format(seals.CombineScrolls,
    QLPropManager.Instance:GetData(item.AncientScroll))
end
