local PartnerList = import("PartnerList")

local Powers = Window.define("UIQLGongFaPanel")

-- The tabs and their marks: all books, then each quality.
local TABS = { "btnQuanBu", "btnPuTong", "btnYouXiu", "btnJiPing", "btnChuanShuo", "btnXianPing" }

function Powers:OnAwake()
  local panel = self.panel
  self.powers, self.cards = QLShengTongManager.Instance, QLShengTongUIManager.Instance
  self.cards:UIIint(panel.ui2Tf)
  self.tab = 1
  for index, button in ipairs(TABS) do
    self:on_click(panel[button], function() self:show_tab(index) end)
  end
  self:on_click(panel.btnReturn, self.close)
  self:on_click(panel.btnQieHuanJIaoSe, function() Window.open("UIHuoBanSelectPanel") end)
  self:on_click(panel.btnYes, self.spend)
  self:on_click(panel.btnNo, self.hide_question)

  self:listen(self.cards.OnSelectClick, self.describe)
  self:listen(self.powers.OnYongYouShengTongAllDataChange, self.show_cards)
  self:listen(self.powers.OnShengTongDataChange, self.show_cards)
  self:listen(self.powers.OnHuoBanShengTongChange, self.show_slots)
  self:listen(self.powers.OnJiNengShuXiaoHao, self.ask)
  self:listen(QLHuoBanSelectManager.Instance.OnMainIdChange, self.pick)

  self:show_tab(1)
  local id = QLHuoBanSelectManager.Instance.CurMainHuoBanId
  self:edit(QLHuoBanManager.Instance:IsYongYouThisHuoBan(id) and id or character.Player)
end

function Powers:OnClose()
  self.cards:Dispose()
  self.powers:DisposeSaveData()
end

function Powers:show_tab(index)
  local panel = self.panel
  panel["xiaBiao0" .. self.tab]:SetActive(false)
  panel["xiaBiao0" .. index]:SetActive(true)
  self.tab = index
  self:show_cards()
end

function Powers:show_cards()
  local panel = self.panel
  if self.tab == 1 then
    self.cards:LoadAllShengTongItem(panel.itemTf)
  else
    self.cards:LoadOneTypeItem(panel.itemTf, self.tab - 1)
  end
  panel:SetPanel()
  if #self.cards.allLoad == 0 then
    panel.gfNameTx.text = ""
    panel.gfDisTx.text = "此品级暂无功法"
  end
end

function Powers:describe()
  local book = self.cards.OnSelectData
  local skill = QLSkillDataManager.Instance:GetConfig(book.SkillId)
  self.panel.gfNameTx.text = ColorTools.GetColorMsg(book.ShengTongName, book.PingZhiLv)
  self.panel.gfDisTx.text = book.Dis .. (skill and ("\n所授技能「" .. skill.SkillName .. "」：" .. skill.SkillDis) or "")
end

-- The picker hands over whomever was picked; only a character already met has skills to edit.
function Powers:pick(id)
  if not QLHuoBanManager.Instance:IsYongYouThisHuoBan(id) then
    QLHuoBanSelectManager.Instance:SetMainId(self.id)
    return Window.toast("尚未结识这位伙伴")
  end
  self:edit(id)
end

function Powers:edit(id)
  self.id = id
  self:hide_question()
  self.powers:SetMainId(id)
  local row = QLHuoBanDataManager.Instance:GetData(id)
  self.panel.huoBanTF:GetComponent("UiShowHuoBanObj"):Init(PartnerList.name_of(row), row.imgPath)
  self:show_slots()
end

function Powers:show_slots()
  local skills, usable = self.powers:GetAllItemSkillMap(), self.powers:GetCurIdPingZhiLv()
  for index, node in ipairs(self.panel.allPointItem) do
    local slot, place = node:GetComponent("UIQLShowSkillMapItem"), index - 1
    local skill = skills[index] and QLSkillDataManager.Instance:GetConfig(skills[index])
    if place >= usable then
      slot:ShowImg("", -1, skillSlot.Locked, place)
    elseif skill then
      slot:ShowImg(skill.SkillImgPath, skill.SkillId, skillSlot.Skill, place)
    else
      slot:ShowImg("", -1, skillSlot.Free, place)
    end
  end
end

local function skill_name(id)
  local skill = QLSkillDataManager.Instance:GetConfig(id)
  return skill and skill.SkillName or tostring(id)
end

function Powers:ask()
  local powers, panel = self.powers, self.panel
  local book = powers.CurUsedShengTongData
  local name = PartnerList.name_of(QLHuoBanDataManager.Instance:GetData(self.id))
  local text = ("消耗一卷%s，令%s习得「%s」"):format(ColorTools.GetColorMsg(book.ShengTongName, book.PingZhiLv), name,
    skill_name(book.SkillId))
  if powers.CurUsedStateLv == bookUse.Replace then
    local replaced = QLShengTongDataManager.Instance:GetData(powers.CurFuGaiShengTongId)
    local lost = replaced and skill_name(replaced.SkillId) or "原技能"
    text = text .. ("，替换「%s」。被替换的技能将会遗失"):format(lost)
  end
  panel.xiaoHaoTx.text = text .. "。是否确认？"
  panel.xiaoHaoTiXingObj:SetActive(true)
end

function Powers:spend()
  local powers = self.powers
  self:hide_question()
  powers:ChangeShengTongDataForServer(table.concat({ UserLoginManager.Instance:GetUserID(), powers.CurentSetMainId,
    powers.CurUsedStateLv, powers.CurUsedShengTongData.ShengTongId, powers.CurFuGaiShengTongId }, ";"))
end

function Powers:hide_question()
  self.panel.xiaoHaoTiXingObj:SetActive(false)
end
