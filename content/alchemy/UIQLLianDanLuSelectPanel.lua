local QualityTabs = import("QualityTabs")

local FurnaceSelection = Window.define("UIQLLianDanLuSelectPanel")

local function is_owned(furnace)
  return QLLianDanLuManager.Instance:IsHaveThisLianDanLu(furnace.Id)
end

function FurnaceSelection:OnAwake()
  local panel, furnaces = self.panel, QLLianDanLuManager.Instance
  furnaces:SetSelectId(0)
  self.list = QLLianDanLuUIManager.Instance
  self.list:Init(panel.ui2TF)
  self:listen(self.list.OnSelectClick, self.describe)
  -- Each filling of the list ends with a selection.
  self:listen(self.list.OnSelectClick, self.lock_unowned)
  QualityTabs.attach(self, self.list, panel.itemTF)

  local lit = QLLianDanLuDataManager.Instance:GetData(furnaces.mainDLId)
  if lit then
    panel.selectObjMap[1]:GetComponent("UiLianDanPointItem"):Show(lit)
    self.list:SetActiveSelect(lit.Id)
  end

  self:on_click(panel.btnQueRenXuanZe, self.confirm)
  self:on_click(panel.btnClose, self.close)
end

function FurnaceSelection:OnClose()
  self.list:Dispose()
end

function FurnaceSelection:describe()
  local panel, furnace = self.panel, self.list.OnSelectData
  panel.manSelectBg:GetComponent("SpriteLoader"):Show(furnace.ImgPath)
  panel.manNameTx.text = ColorTools.GetColorMsg(furnace.Name, furnace.PingZhiLv)
  panel.traitsTx.text = ("%s · %d 个丹槽 · %s"):format(QLPingZhiLvManager.Instance:GetPingZhiName(furnace.PingZhiLv),
    furnace.DanLuKouCount, is_owned(furnace) and "已拥有" or "未拥有")
  panel.DisTx.text = furnace.Dis
end

function FurnaceSelection:lock_unowned()
  for _, cell in ipairs(self.list.allLoad) do
    cell:Find("content/lock"):SetActive(not is_owned(cell:GetComponent("UiLianDanLuObjSelectItem").lianDanData))
  end
end

-- Without a furnace dropped on the stand, the one described is meant. Like the stand, this refuses one not owned.
function FurnaceSelection:confirm()
  local furnaces, described = QLLianDanLuManager.Instance, self.list.OnSelectData
  if furnaces.selectId == 0 and described then
    if not is_owned(described) then return Window.toast(described.Name .. ",当前未拥有...") end
    furnaces:SetSelectId(described.Id)
  end
  furnaces:SendDanLuChange()
  self:close()
end
