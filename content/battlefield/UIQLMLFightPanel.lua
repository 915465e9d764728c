local Hud = import("Hud")

local Battlefield = Window.define("UIQLMLFightPanel")

local MAP = 1
local PLAYER_ID = character.Player
local BATTLEFIELD_OPCODE, CLAIM_REWARD = op.Battlefield, battlefield.ClaimReward
local FALL_SECONDS = 3
-- 领取奖励 with nothing to claim: dimmed, yet it still asks, and the server's answer says so.
local IDLE, READY = "#8c8c8c", "#ffffff"

-- Effects belong to the world, so their camera must frame it as the stage does the bars.
local function frame_effects(centre, scale)
  local root = GameStartManager.Instance
  root.mEffectCamera:GetNode():SetLocalPosition(centre / -scale)
  root.mEffectCamera.orthographicSize = root.mUiCamera.orthographicSize / scale
end

function Battlefield:OnAwake()
  local panel, field = self.panel, QLMoLingZhanChangManager.Instance
  Hud.attach(self)
  self:on_click(panel.btnWenHao, self.show_help)
  self:on_click(panel.btnSheQu, function() panel:OpenSheQu() end)
  self:on_click(panel.btnJiaQun, function() panel:OpenJiaQun() end)
  self:on_click(panel.btnLingQu, self.claim_reward)
  self:on_change(panel.togNext, self.set_auto_advance)
  self:listen(field.OnNextTogChange, self.set_auto_advance)
  self:listen(field.OnCengShuChange, self.show_floor)
  self:listen(field.OnLingQuChange, self.show_reward)
  self:listen(field.OnPartyFell, self.show_fall)
  panel.togNext.isOn = field:GetAutoNext()

  QLMapManager.Instance:LoadMap(MAP)
  frame_effects(self.node:Find("stage/ground"):Position(), self.node:Find("stage").localScale.x)
  QLUserChanChuManager.Instance:SetState(QLChanChuState.MoLing)
  QLFightUiTxManager.Instance:SetUiTf(panel.ui2TF)
  QLFightUiTxManager.Instance.figures = panel.recTF:GetComponent("FigureSpacing")
  QLPropUIManager.Instance:Init(panel.recTF)
  field:InitPanel(GameStartManager.Instance.gameObjRoot, panel.recTF)
  field:SetIsOnFight(true)
  self:OnUpdate()
end

-- A breakthrough sets only the realm of the player's record. Its values follow when it is reset.
local function regrow_player()
  QLHuoBanManager.Instance:ChongZhiHuoBanData(PLAYER_ID)
end

-- At the start of the game the window may open before the server has sent the party.
function Battlefield:OnUpdate()
  if self.has_started then return end
  local field = QLMoLingZhanChangManager.Instance
  if not field:IsPartyKnown() then return end
  self.has_started = true
  self:show_floor()
  self:listen(QLHuoBanManager.Instance.OnHuoBanListChange, function() field:OnHuoBanListChange() end)
  self:listen(QLLingChiManager.Instance.OnHuoBanUp, self.renew_party)
  regrow_player()
  field:StartLoadAllPlayer(GameStartManager.Instance.gameObjRoot, self.panel.recTF)
end

-- A fighter keeps the values that it entered with, so the party enters anew when a member reaches the next realm.
function Battlefield.renew_party(_, id)
  local partners = QLHuoBanManager.Instance
  local is_member = id == PLAYER_ID or partners:CheckIsInFightList(id)
  if not is_member or partners:GetPlayerAtr(id).MinLv ~= 1 then return end
  regrow_player()
  QLMoLingZhanChangManager.Instance:OnHuoBanListChange()
end

function Battlefield.OnClose()
  QLMoLingZhanChangManager.Instance:Dispose()
  QLFightUiTxManager.Instance:SetUiTf(nil)
  QLFightUiTxManager.Instance.figures = nil
  frame_effects(Vector3(0, 0, 0), 1)
  QLUserChanChuManager.Instance:SetState(QLChanChuState.Idle)
end

function Battlefield:set_auto_advance(is_on)
  self.panel.togNext.isOn = is_on
  QLMoLingZhanChangManager.Instance:SetIsNextZiDong(is_on)
end

function Battlefield:show_floor()
  self.panel.txCeng.text = ("第 %d 层"):format(QLMoLingZhanChangManager.Instance:GetCengShu())
  local income = QLMoLingLvDaoJuDataManager.Instance:GetMianData()
  self.panel.txChanChu.text =
    income and ("每次击杀  灵石 +%d  灵核 +%d"):format(income.LingShiTimeCount, income.LingHeTimeCount) or ""
  self:show_reward()
end

function Battlefield:show_reward()
  local field = QLMoLingZhanChangManager.Instance
  local waiting = math.max(field:GetCengShu() - field.curMaxCengShuJiangLi, 0)
  self.panel.txNow1.text = ("已领至 %d 层"):format(field.curMaxCengShuJiangLi)
  self.panel.txNow2.text = ("可领 %d 层"):format(waiting)
  self.panel.objLingQu:SetActive(waiting > 0)
  self.panel.btnLingQu:GetComponent("Image").color = waiting > 0 and READY or IDLE
end

function Battlefield:show_fall()
  local label = self.node:Find("fell")
  label:SetActive(true)
  if self.stop_fall then self.stop_fall() end
  self.stop_fall = self:after(FALL_SECONDS, function() label:SetActive(false) end)
end

function Battlefield.claim_reward()
  NetMsgCenter.Instance:SendMsg(BATTLEFIELD_OPCODE, CLAIM_REWARD, UserLoginManager.Instance:GetUserID())
end

function Battlefield.show_help()
  QLNeiRongManager.Instance:OpenPanel(QLNeiRongManager.SecretRealmHelp, "魔灵战场")
end
