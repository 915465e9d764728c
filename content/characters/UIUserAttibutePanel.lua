local DetailTabs = import("DetailTabs")
local PartnerList = import("PartnerList")

local Attributes = Window.define("UIUserAttibutePanel")

-- Each value is a label, a member of the record and, if it has one, a unit.
local GROUPS = {
  { tab = "btnJiChuAtr", mark = "imgJiChu",
    { "生命", "ShengMingMaxValue" }, { "灵力", "LingLiMaxValue" },
    { "物理攻击", "JiChuWuLiGongJiValue" }, { "法术攻击", "JiChuFaShuGongJiValue" },
    { "物理防御", "JiChuWuLiFangYuValue" }, { "法术防御", "JiChuFaShuFangYuValue" },
    { "元气", "YuanQiValue" }, { "元气上限", "YuanQiMaxValue" },
    { "寿元", "ShouYuanValue" }, { "寿元上限", "ShouYuanMaxValue" } },
  { tab = "btnZhanDouAtr", mark = "imgZhanDou",
    { "精准", "JingZongValue" }, { "闪避", "ShanBiValue" },
    { "物理暴击率", "WuLiBaoJiLvValue", "%" }, { "法术暴击率", "FaShuBaoJiLvValue", "%" },
    { "物理暴伤", "WuLiBaoJiShangHaiValue" }, { "法术暴伤", "FaShuBaoJiShangHaiValue" },
    { "物理抗暴率", "WuLiKangBaoJiLvValue", "%" }, { "法术抗暴率", "FaShuKangBaoJiLvValue", "%" },
    { "物暴抗性", "WuBaoKangXingValue" }, { "法暴抗性", "FaBaoKangXingValue" } },
  { tab = "btnXiuLianAtr", mark = "imgXiuLian",
    { "纳灵速度", "NaLingSuDuValue" }, { "聚元速度", "JuYuanSuDuValue" },
    { "炼丹悟性", "LianDanWuXingValue" }, { "炼器悟性", "LianQiWuXingValue" },
    { "悟性", "WuXingValue" }, { "丹运", "DanYunValue" } },
  { tab = "btnLingGengAtr", mark = "imgLingGeng",
    { "金灵根", "JingValue" }, { "木灵根", "MuValue" }, { "水灵根", "ShuiValue" },
    { "火灵根", "HuoValue" }, { "土灵根", "TuValue" } },
  { tab = "btnOtherAtr", mark = "imgOtherAtr",
    { "正道声望", "ShengWangZhengValue" }, { "魔道声望", "ShengWangMoValue" },
    { "气运", "QiYunValue" }, { "星元", "XingYuanValue" }, { "魅力", "MeiLiValue" } },
}
local SHORTCUTS = { btnXiuLian = "UIQLLingChiXiuLianPanel", btnLianDan = "UIQLLianDanMainPanel" }

function Attributes:OnAwake(argument)
  local panel = self.panel
  for _, group in ipairs(GROUPS) do
    self:on_click(panel[group.tab], function() self:show_group(group) end)
  end
  for button, window in pairs(SHORTCUTS) do
    self:on_click(panel[button], function()
      self:close()
      Window.open(window)
    end)
  end
  self:on_click(panel.btnClose, self.close)
  self:on_click(panel.btnQieHuanJiaoSe, function() Window.open("UIHuoBanSelectPanel") end)
  self:on_click(panel.btnChaKanJingJie, function()
    QLNeiRongManager.Instance:OpenPanel(QLNeiRongManager.RealmsHelp, "境界")
  end)
  self:on_click(panel.btnShuXingZhanLi, function() Window.toast("战力由生命、攻击与防御折算而来", 2) end)
  self:listen(QLHuoBanSelectManager.Instance.OnMainIdChange, self.show_character)
  -- Taking everything off refetches the slots before the counts, so the counts' event comes after both.
  local equipment = QLZhuangBeiManager.Instance
  for _, change in ipairs { equipment.OnUpdateHuoBanStr, equipment.OnUpdateZBStr } do
    self:listen(change, function() self:show_character(self.id) end)
  end

  self.tabs = DetailTabs.attach(self, function() return self.id end)

  self.group = GROUPS[1]
  self:show_character(QLHuoBanSelectManager.Instance.CurMainHuoBanId)
  if argument == DetailTabs.Breakthrough then self.tabs:show(argument) end
end

function Attributes:OnClose()
  self.tabs:leave()
end

function Attributes:show_character(id)
  if not PartnerList.accept_met(id, self.id) then return end
  local another = id ~= self.id
  self.id = id
  local panel, row = self.panel, QLHuoBanDataManager.Instance:GetData(id)
  -- This gives the character a new record. A fighter keeps the one it entered with, wounds and all.
  self.values = QLHuoBanManager.Instance:GetPlayerAtrByEndChange(id)
  panel.huoBanTF:GetComponent("SpriteLoader"):Show(row.imgPath)
  panel.userNameTx.text = PartnerList.name_of(row)
  panel.userNameTx:GetNode():Parent():Find("kind"):GetComponent("Text").text = PartnerList.kind_of(row)
  panel.showAtrTx.text = QLJingJieManager.Instance:GetTitle(self.values.Lv, self.values.MinLv)
  panel.txZongZhanLi.text = QLPropManager.Instance:ToolsGetNumberDataToStr(QLAtrTools.Instance:GetPower(self.values))
  self:show_group(self.group)
  if another then self.tabs:refresh() end
end

function Attributes:show_group(group)
  self.group = group
  for _, other in ipairs(GROUPS) do self.panel[other.mark]:SetActive(other == group) end
  for index, row in ipairs(self.panel.valueRows) do
    row:SetActive(group[index] ~= nil)
    if group[index] then
      local label, member, unit = table.unpack(group[index])
      row:Find("label"):GetComponent("Text").text = label
      row:Find("value"):GetComponent("Text").text = self.values[member] .. (unit or "")
    end
  end
end
