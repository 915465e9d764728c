local PieceText = import("PieceText")

local Forging = Window.define("UIQLDuanZaoPanel")

function Forging:OnAwake()
  local panel = self.panel
  self.manager = QLDuanZaoManager.Instance
  self.list = QLDuanZaoUiManager.Instance
  self.list:Init(panel.ui1Tf, panel.sorcTf2)
  for index, button in ipairs(PieceText.FILTERS) do
    self:on_click(panel[button], function() self:show_filter(index) end)
  end
  self:listen(self.list.OnSelectClick, self.describe)
  self:listen(self.manager.OnDuanZaoServerStart, self.forged)
  self:listen(self.manager.OnNeedHidePanel, function() self:show_result(false) end)
  self:on_click(panel.btnDuanZaoStart, self.forge)
  self:on_click(panel.btnReturn, self.close)
  self:show_filter(1)
  panel:SetPanel()
end

function Forging:OnClose()
  self.list:Dispose()
end

function Forging:show_filter(index) PieceText.show_filter(self.panel, self.list, index) end

function Forging:describe(id)
  local piece = QLZhuangBeiDataManager.Instance:GetData(id)
  if not piece then return end
  local panel = self.panel
  panel.imgZbMan:GetComponent("SpriteLoader"):Show(piece.ImgPath)
  panel.imgZbBg.color = ColorTools.GerColor(piece.PingZhiLv)
  panel.nameTx.text = ColorTools.GetColorMsg(piece.ZhuangBeiName, piece.PingZhiLv)
  panel.disTx.text = PieceText.describe(piece)
end

function Forging:forge()
  local request = UserLoginManager.Instance:GetUserIDStr(tostring(self.manager.curZBID))
  NetMsgCenter.Instance:SendMsg(op.Forging, forging.Forge, request)
end

function Forging:forged(id)
  self.manager:SetMainZBId(id)
  self.manager:ShowJiangLi()
  self:show_result(true)
end

function Forging:show_result(shown)
  self.panel.obj1:SetActive(not shown)
  self.panel.obj2:SetActive(shown)
end
