local KeepChanges = import("KeepChanges")
local QualityTabs = import("QualityTabs")

local PillSelection = Window.define("UIQLDanYaoSelectPanel")


function PillSelection:OnAwake()
  local panel, pills = self.panel, QLDanYaoDataManager.Instance
  self.list = QLLianDanUIManager.Instance
  self.list:Init(panel.ui2TF)
  self.list:InitCaiLaoIten(panel.scoreTF2)
  self:listen(self.list.OnSelectClick, self.describe)

  local assigned = pills:GetData(self.list.currentSelectId)
  if assigned then panel.SelectDanYaoItem:Show(assigned) end
  -- The pill that cultivation needs is not under "all", so an empty slot starts at its tab.
  QualityTabs.attach(self, self.list, panel.itemTF, (assigned or pills:GetData(item.FoundationPill)).PingZhiLv)

  self:on_click(panel.btnYiJianQingLi, self.empty_slot)
  KeepChanges.attach(self, self.list, panel.btnQueRenXuanZe, panel.btnClose)
end

function PillSelection:OnClose()
  self.list:Dispose()
end

function PillSelection:describe()
  local pill = self.list.OnSelectData
  self.panel.nameTx.text = ColorTools.GetColorMsg(pill.DanYaoName, pill.PingZhiLv)
  self.panel.disTx.text = pill.DanYaoDis
end

function PillSelection:empty_slot()
  self.panel.SelectDanYaoItem:ClearImg()
  self.list:ClearTempHuoBanMap()
end
