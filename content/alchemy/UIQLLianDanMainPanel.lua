local Alchemy = Window.define("UIQLLianDanMainPanel")

local COUNT_TEXTS = { [item.FoundationPill] = "txDYCount", [item.NascentPill] = "txYuanYingCount" }

local function part_of(slot, name)
  return slot:GetNode():Find(name)
end

function Alchemy:OnAwake()
  local panel, alchemy = self.panel, QLLianDanManager.Instance
  self:on_click(panel.btnReturn, self.close)
  self:on_click(panel.btnSelectDanLu, function() Window.open("UIQLLianDanLuSelectPanel") end)
  -- Pills are taken in the spirit pool, a point of cultivation each.
  self:on_click(panel.btnFuYong, function() Window.open("UIQLLingChiXiuLianPanel") end)
  self:on_click(panel.btnWenHao, function() QLNeiRongManager.Instance:OpenPanel(QLNeiRongManager.AlchemyHelp, "炼丹") end)

  self:listen(alchemy.OnDanLuDataChange, self.show_furnace)
  self:listen(alchemy.OnDanYaoAddStrClick, self.show_gain)
  self:listen(QLPropManager.Instance.OnPropChange, self.show_count)
  self:show_furnace()
  for id in pairs(COUNT_TEXTS) do self:show_count(id) end
end

function Alchemy:OnClose()
  for _, slot in ipairs(self.panel.danCaoItemMap) do slot:Dispose() end
end

-- `pill_id` is nil for a slot that the furnace lacks. Gives the pill that the slot makes, if any.
local function show_slot(slot, pill_id)
  local pill = pill_id and QLDanYaoDataManager.Instance:GetData(pill_id)
  local caption = part_of(slot, "caption"):GetComponent("Text")
  if pill then
    slot:ShouImg(pill.ImgPath, pill.DanYaoId, LianDanUiItem.PillLook)
    caption.text = pill.DanYaoName
  else
    slot:ShouImg("", 0, pill_id and LianDanUiItem.EmptyLook or LianDanUiItem.LockedLook)
    caption.text = pill_id and "空闲" or ""
  end
  slot.btnClick.interactable = pill_id ~= nil
  return pill
end

function Alchemy:show_furnace()
  local panel, alchemy = self.panel, QLLianDanManager.Instance
  -- Not mainDLId, which is set only after the slots have been announced.
  local furnace = QLLianDanLuDataManager.Instance:GetData(alchemy.currentDanLuId)
  panel.imgDanLu:GetComponent("SpriteLoader"):Show(furnace and furnace.ImgPath or "")
  panel.imgDanLuName.text = furnace and furnace.Name or ""

  local pill_ids, working = alchemy:GetDanLuMap(), 0
  for index, slot in ipairs(panel.danCaoItemMap) do
    slot:SetIndex(index - 1)
    if show_slot(slot, pill_ids[index]) then working = working + 1 end
  end
  panel.objFire:SetActive(working > 0)
  self:show_yield(working, #pill_ids)
end

function Alchemy:show_yield(working, slots)
  local player = QLUserPerManager.Instance:GetUserXiuLianAttribute()
  local production = player and QLMoLingLvDaoJuDataManager.Instance:GetData(player.Lv)
  self.panel.txMis.text = ("丹槽已用 %d / %d\n每槽每 %g 秒成丹 %d 枚\n境界越高，出丹越多"):format(
    working, slots, QLLianDanManager.Instance.LianDanInterval, production and production.LingHeTimeCount or 0)
end

function Alchemy:show_count(id)
  if COUNT_TEXTS[id] then self.panel[COUNT_TEXTS[id]].text = QLPropManager.Instance:GetData(id) end
end

function Alchemy:show_gain(step)
  local index, amount = step:match(";(%d+);(%d+)$")
  local gain = part_of(self.panel.danCaoItemMap[tonumber(index) + 1], "gain")
  gain:GetComponent("Text").text = "+" .. amount
  gain:SetActive(true)
  gain:GetComponent("Animator"):Replay()
end
