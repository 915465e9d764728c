local PartnerList = import("PartnerList")
local PoolProgress = import("PoolProgress")

local Breakthrough = Window.define("UIQLHuoBanShengJiPanel")

local PROMISE = "\n十阶之后晋入下一境界，实力大增。"
local REFRESH_SECONDS = 0.1

function Breakthrough:OnAwake()
  local panel, pool = self.panel, QLLingChiManager.Instance
  self.progress = self.node:Find("sheet/character/progress")
  self:on_click(panel.btnClose, self.close)
  self:on_click(panel.btnTuPo, self.break_through)
  self:on_click(panel.btnQieHuanJiaoSe, function() Window.open("UIHuoBanSelectPanel") end)
  self:listen(QLHuoBanSelectManager.Instance.OnMainIdChange, self.show_character)
  self:listen(pool.OnChanKanTuPo, self.take_cost)
  self:listen(pool.OnHuoBanUp, function() self:request(spirit_pool.AskCost) end)
  self:every(REFRESH_SECONDS, self.refresh)
  self:show_character(QLHuoBanSelectManager.Instance.CurMainHuoBanId)
end

function Breakthrough:request(sub_code)
  NetMsgCenter.Instance:SendMsg(op.SpiritPool, sub_code, UserLoginManager.Instance:GetUserID() .. ";" .. self.id)
end

function Breakthrough:show_character(id)
  if not PartnerList.accept_met(id, self.id) then return end
  self.id, self.cost = id, QLLingChiManager.Instance:GetMaxXiuWei(QLHuoBanManager.Instance:GetPlayerAtr(id).Lv)
  PoolProgress.show_portrait(self.panel.huoBanTF, id)
  self.panel.userNameTx.text = PartnerList.name_of(QLHuoBanManager.Instance:GetHuoBanData(id))
  self:request(spirit_pool.AskCost)
  self:refresh()
end

function Breakthrough:take_cost(answer)
  local id, cost = answer:match("^(%d+);(%d+)$")
  if tonumber(id) == self.id then self.cost = tonumber(cost) end
end

function Breakthrough:break_through()
  QLLingChiManager.Instance:ReportPendingGain(self.id)
  self:request(spirit_pool.BreakThrough)
end

local function is_in_pool(id)
  for _, seated in ipairs(QLLingChiManager.Instance.huoBanMoLingMap) do
    if seated == id then return true end
  end
  return id == character.Player
end

-- Nothing at the peak.
local function next_title(character)
  if character.MinLv < realms.SubLevels then
    return QLJingJieManager.Instance:GetTitle(character.Lv, character.MinLv + 1)
  end
  if character.Lv < realms.Count then return QLJingJieManager.Instance:GetTitle(character.Lv + 1, 1) end
end

-- What to tell the player, and whether the breakthrough can be made.
function Breakthrough:verdict(held, goal)
  if not goal then return "当前境界已是巅峰境界...", false end
  if not is_in_pool(self.id) then return "入池修炼的伙伴才能突破。", false end
  if held < self.cost then return ("还差 %d 点修为。"):format(self.cost - held) .. PROMISE, false end
  return "修为已满，可以突破。" .. PROMISE, true
end

function Breakthrough:refresh()
  local held = QLLingChiManager.Instance:GetXiuWeiById(self.id)
  local goal = next_title(QLHuoBanManager.Instance:GetPlayerAtr(self.id))
  local hint, is_ready = self:verdict(held, goal)
  local realms = PoolProgress.title(self.id) .. (goal and "  →  " .. goal or "")
  self.progress:Find("realms"):GetComponent("Text").text = realms
  self.progress:Find("hint"):GetComponent("Text").text = hint
  PoolProgress.fill(self.progress:Find("bar"):Child(0):GetComponent("Image"), held, self.cost)
  self.panel.showSJTX.text = ("修为 %d / %d"):format(held, self.cost)
  self.panel.btnTuPo.interactable = is_ready
end
