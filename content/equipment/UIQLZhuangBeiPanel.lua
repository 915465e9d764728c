local PartnerList = import("PartnerList")
local PieceText = import("PieceText")

local Equipment = Window.define("UIQLZhuangBeiPanel")

local WORN, EMPTY = UIZBMapSelectItem.Worn, UIZBMapSelectItem.Empty

local function is_owned(id)
  return id == character.Player or QLHuoBanManager.Instance:IsYongYouThisHuoBan(id)
end

function Equipment:OnAwake()
  local panel = self.panel
  self.manager = QLZhuangBeiManager.Instance
  self.list = QLZhuangBeiUiManager.Instance
  self.list:Init(panel.ui1Tf)
  self.slots = {}
  for index, node in ipairs(panel.allSelectMap) do
    self.slots[index] = node:GetComponent("UIZBMapSelectItem")
    self.slots[index]:InitSelf(index - 1)
  end
  for index, button in ipairs(PieceText.FILTERS) do
    self:on_click(panel[button], function() self:show_filter(index) end)
  end
  self:listen(self.list.OnSelectClick, self.describe)
  self:listen(self.manager.OnOenZBChange, self.show_slots)
  self:listen(self.manager.OnUpdateHuoBanStr, self.show_slots)
  self:listen(self.manager.OnUpdateZBStr, function() self:show_filter(self.filter) end)
  self:listen(QLHuoBanSelectManager.Instance.OnMainIdChange, self.pick)
  self:on_click(panel.btnYiJianQingChu, function() self.manager:OnYiJianQingChuMainId() end)
  self:on_click(panel.btnUserChange, function() Window.open("UIHuoBanSelectPanel") end)
  self:on_click(panel.btnReturn, self.close)

  local id = QLHuoBanSelectManager.Instance.CurMainHuoBanId
  self:show_character(is_owned(id) and id or character.Player)
  self:show_filter(1)
  panel:SetPanel()
end

function Equipment:OnClose()
  self.list:Dispose()
end

-- The picker hands over any character; only one of the player's own can wear anything.
function Equipment:pick(id)
  if not is_owned(id) then return Window.toast("尚未结识这位伙伴") end
  self:show_character(id)
end

function Equipment:show_character(id)
  local row = QLHuoBanDataManager.Instance:GetData(id)
  self.panel.huoBanTF:GetComponent("UiShowHuoBanObj"):Init(PartnerList.name_of(row), row.imgPath)
  for _, slot in ipairs(self.slots) do slot:ShowImg("", 0, EMPTY, 0) end
  self.manager:SetMainId(id)
end

function Equipment:show_slots()
  local worn = self.manager:GetMainIdZBMap()
  for index, slot in ipairs(self.slots) do
    local piece = worn[index] and QLZhuangBeiDataManager.Instance:GetData(worn[index])
    if piece then
      slot:ShowImg(piece.ImgPath, piece.PingZhiLv, WORN, piece.ZhuangBeiId)
    else
      slot:ShowImg("", 0, EMPTY, 0)
    end
  end
end

function Equipment:show_filter(index)
  self.filter = index
  self.panel.zbNameTx.text = ""
  self.panel.zbDisTx.text = ""
  PieceText.show_filter(self.panel, self.list, index)
end

-- The name, the description and each bonus of the selected piece.
function Equipment:describe(id)
  local piece = QLZhuangBeiDataManager.Instance:GetData(id)
  if not piece then return end
  self.panel.zbNameTx.text = ColorTools.GetColorMsg(piece.ZhuangBeiName, piece.PingZhiLv)
  self.panel.zbDisTx.text = PieceText.describe(piece)
end
