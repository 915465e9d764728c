local PoolProgress = import("PoolProgress")

local Pool = Window.define("UIQLLingChiXiuLianPanel")

local GAIN_TEXT_OFFSET = Vector3(0, 80, 0)
-- No event tells of the server's word on the player's cultivation.
local REFRESH_SECONDS = 0.25
local SHORTAGE_SECONDS = 11

function Pool:OnAwake()
  local panel, view = self.panel, QLLingChiUiManager.Instance
  local partners, player = QLLingChiManager.Instance, QLLingChiPlayerXLManager.Instance
  self:on_click(panel.btnReturn, self.close)
  self:on_click(panel.btnQieHuanLS, function() Window.open("UIQLLingChiSelectPanel") end)
  self:on_click(panel.btnWenHao, function() QLNeiRongManager.Instance:OpenPanel(QLNeiRongManager.RealmsHelp, "境界") end)

  QLFightUiTxManager.Instance.uiPosTf = panel.ui2Tf
  view:Init(panel.ui1Tf, panel.startPos)
  view:InitTouXiang(panel.touXiangScoreTf, panel.ui2Tf)
  view:LoadAllHuoBan()
  player:LoadPlyerXiuLian(panel.ui1Tf, panel.startPos[1])
  self:show_roster()

  self:listen(partners.OnChangeLingChiData, self.show_roster)
  self:listen(partners.OnHuoBanXiuWeiChange, self.refresh)
  self:listen(partners.OnHuoBanAddXiuWei, function(_, gain) view:ShowAddXiuWeiTx(gain) end)
  self:listen(player.OnPlayerXiuWeiAdd, self.show_player_gain)
  -- The row marks whoever the breakthrough window shows, also after it switches to another character.
  self:listen(QLHuoBanSelectManager.Instance.OnMainIdChange, function(_, id) view:OnTouXiangSelectClick(id) end)
  self:listen(partners.OnZhuJiDanBuZuForHuoBan, self.show_shortage)
  self:listen(player.OnZhuJiDanBuZuForPlayer, self.show_shortage)
  self:every(REFRESH_SECONDS, self.refresh)
end

function Pool.OnClose()
  QLFightUiTxManager.Instance.uiPosTf = nil
  QLLingChiPlayerXLManager.Instance:Dispose()
  QLLingChiUiManager.Instance:Dispose()
end

-- The figures on show, by character.
function Pool:figures()
  local figures = {}
  for _, figure in ipairs(self.panel.ui1Tf:GetComponentsInChildren("QLLCXiuLianItem")) do
    local id = figure.id == QLLCXiuLianItem.PlayerFigure and character.Player or figure.id
    if figure.id >= 0 then figures[id] = figure end
  end
  return figures
end

function Pool:show_roster()
  QLLingChiUiManager.Instance:LoadAllTouXiangItem(self.panel.touXiangScoreTf)
  for id, figure in pairs(self:figures()) do
    PoolProgress.show_portrait(figure.scaleTf:Find("body/portrait"), id)
  end
  self:refresh()
end

local function show_progress(plate, id)
  local pool = QLLingChiManager.Instance
  local held, needed = pool:GetXiuWeiById(id), pool:GetMaxXiuWei(QLHuoBanManager.Instance:GetPlayerAtr(id).Lv)
  plate:Find("realm"):GetComponent("Text").text = PoolProgress.title(id)
  plate:Find("bar/value"):GetComponent("Text").text = ("%d / %d"):format(held, needed)
  PoolProgress.fill(plate:Find("bar/fill"):GetComponent("Image"), held, needed)
end

function Pool:refresh()
  local figures = self:figures()
  for id, figure in pairs(figures) do show_progress(figure.nameObj, id) end
  for _, portrait in ipairs(self.panel.touXiangScoreTf:GetComponentsInChildren("UILingChiTouXiangItem")) do
    local id = portrait.huoBanData and portrait.huoBanData.Id
    portrait:SetTouXiangUp(figures[id] ~= nil and QLLingChiManager.Instance:IsXiuWeiUp(id))
  end
  self.node:Find("pills/count"):GetComponent("Text").text = QLPropManager.Instance:GetData(item.FoundationPill)
end

function Pool:show_player_gain(gain)
  if QLLingChiManager.Instance:IsXiuWeiUp(character.Player) then return end
  local message = ColorTools.GetColorWordMsg("+修为:" .. gain, ColorType.QingSe)
  QLFightUiTxManager.Instance:ShowUiTxUIPos(message, self.panel.startPos[1] + GAIN_TEXT_OFFSET, floating.Value, 1)
end

-- The notice stays for as long as every period renews it.
function Pool:show_shortage()
  local notice = self.node:Find("shortage")
  notice:SetActive(true)
  if self.cancel_hiding then self.cancel_hiding() end
  self.cancel_hiding = self:after(SHORTAGE_SECONDS, function() notice:SetActive(false) end)
end
