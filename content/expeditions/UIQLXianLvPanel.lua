local Expeditions = Window.define("UIQLXianLvPanel")

-- Where a search stands: none, the timer runs, or the server is yet to answer (and never will, without a scroll).
local IDLE, TIMING, ASKED = "idle", "timing", "asked"

function Expeditions:OnAwake()
  local panel, expedition = self.panel, QLXianLvManager.Instance
  local search = QLSkillChanChuManager.Instance
  self.party = panel.obj2:GetComponent("QLXianLvLieDuiObj")
  self.marker = panel.objSouSuoImg:GetComponent("QLSkillChanChuSouSuo")
  self.search, self.next_ready = IDLE, false
  self:on_click(panel.btnReturn, self.close)
  self:on_click(panel.btnA, function() self:choose(0) end)
  self:on_click(panel.btnB, function() self:choose(1) end)
  for _, place in ipairs(panel.btnMap) do self:on_click(place, self.ask) end
  self:on_click(panel.btnSouSuoYes, self.start_search)
  self:on_click(panel.btnSouSuoNo, function() panel.objSouSuo:SetActive(false) end)
  self:on_click(panel.btnLieDuiTanSuo, self.show_party)
  self:on_change(panel.togZiDong, function(_, on)
    expedition.IsZiDong = on
    self:show_search()
  end)
  self:listen(expedition.OnServerData, self.refresh_party)
  self:listen(expedition.OnZiDongIng, self.next_search)
  self:listen(search.OnRandomFinished, self.send_search)
  self:listen(search.OnSuoSuoYes, self.search_answered)
  self:listen(QLPropManager.Instance.OnPropChange, self.show_scrolls)
  expedition:Init()
  panel.togZiDong.isOn = expedition.IsZiDong
  self:choose(expedition.curMapId)
  self:show_scrolls()
  self:show_search()
end

function Expeditions:OnClose()
  self.party:Dispose()
  self.marker:SetState(0)
  QLXianLvManager.Instance.IsZiDong = false
end

function Expeditions:choose(region)
  local panel = self.panel
  QLXianLvManager.Instance.curMapId = region
  for i, mark in ipairs(panel.objShow) do mark:SetActive(i - 1 == region) end
  panel.imgMan:GetComponent("SpriteLoader"):Show(QLXianLvLieDuiObj.RegionPicture(region))
  panel.txDis.text = QLXianLvLieDuiObj.Description(region, "可探索")
end

function Expeditions:show_scrolls()
  self.panel.txNum.text = "太古卷轴: " .. QLPropManager.Instance:GetData(item.AncientScroll)
end

function Expeditions:show_search()
  local text = self.search == TIMING and "探索中..." or ""
  if QLXianLvManager.Instance.IsZiDong then text = (text == "" and "自动探索已开启" or text .. " (自动)") end
  self.panel.txBeiLv.text = text
end

function Expeditions:ask()
  if self.search == TIMING then return Window.toast("正在探索中...") end
  self.panel.objSouSuo:SetActive(true)
end

-- A search already timing goes on; after an unanswered one the player may try again.
function Expeditions:start_search()
  self.panel.objSouSuo:SetActive(false)
  if self.search == TIMING then return end
  self.search, self.next_ready = TIMING, false
  self.panel.objSouSuoImg:SetActive(true)
  self.marker:SetState(1)
  QLSkillChanChuManager.Instance:StarJiShi()
  self:show_search()
end

function Expeditions:send_search()
  if self.search ~= TIMING then return end
  self.search = ASKED
  self.marker:SetState(0)
  self.panel.objSouSuoImg:SetActive(false)
  local request = UserLoginManager.Instance:GetUserID() .. ";" .. QLXianLvManager.Instance.curMapId
  NetMsgCenter.Instance:SendMsg(op.Items, items.Search, request)
  self:show_search()
end

function Expeditions:search_answered()
  self.search = IDLE
  self.next_ready = QLXianLvManager.Instance.IsZiDong
  self:show_search()
end

-- Each second of the automatic mode: the next search, once the last was answered.
function Expeditions:next_search()
  if QLXianLvManager.Instance.IsZiDong and self.next_ready and self.search == IDLE then self:start_search() end
end

function Expeditions:show_party()
  self.panel.obj2:SetActive(true)
  self.party:Init()
end

function Expeditions:refresh_party()
  if self.panel.obj2:IsActiveSelf() then self.party:Init() end
end
