-- The pages of the detail window for an immortal partner: its equipment, divine powers and soul seal, each leading to
-- the window that changes them, and following a new pick; the player's spirit, bought in the mall, attached, viewed and
-- detached; then the breakthrough page, opened from the line-up, which spends pills one or ten at a time.
local expect = require("support.expect")
local outbox = require("support.outbox")
local picker = require("support.picker")
local shop = require("support.shop")

local FIELD, DETAIL = "UIQLMLFightPanel", "UIUserAttibutePanel"
local POPUP = "UIQLObjXiangQingPanel"
local EQUIPMENT, POWERS, SEALS, ADD = "UIQLZhuangBeiPanel", "UIQLGongFaPanel", "UIQLHongYinPanel", "UIQLHongYinAddPanel"
local LINE_UP, BAR, WELFARE, MALL = "UILingShouPanel", "QLMainSelectPanelManager", "UIQLFuLiPanel", "UIQLShangChenPanel"
local ITEM, SELECT = "UIQLShangChengItemPanel", "UIQLYuanShengSelectPanel"
local QINGLUAN, BLADE = 1017, 13007

local function page(class)
  for _, node in ipairs(find(DETAIL, "allPanelObj")) do
    local tab = node:GetComponent(class)
    if tab then return tab end
  end
end

--- The pieces that the equipment page shows, slot by slot.
local function worn(tab)
  local ids = {}
  for index, slot in ipairs(tab.allMap) do ids[index] = slot.curZBId end
  return table.concat(ids, "/")
end

--- Each skill cell of a page: the skill's name, "+" for a free slot, "锁" for a locked one.
local function cells(tab)
  local shown = {}
  for _, cell in ipairs(tab.allItem) do
    local row = cell.lvMap == skillSlot.Skill and QLSkillDataManager.Instance:GetConfig(cell.skillId)
    table.insert(shown, row and row.SkillName or (cell.lvMap == skillSlot.Free and "+" or "锁"))
  end
  return table.concat(shown, " ")
end

--- The names of the default skills of QingLuan's seal level, as its row lists them: "1,a/b/c;2,d/e/f;…".
local function seal_skills(level)
  local list = QLHuoBanDataManager.Instance:GetData(QINGLUAN).SkillStrMap:match("%f[%d]" .. level .. ",([%d/]+)")
  local names = {}
  for id in list:gmatch("%d+") do table.insert(names, QLSkillDataManager.Instance:GetConfig(tonumber(id)).SkillName) end
  return names
end

local function pick(id)
  tap(DETAIL, "btnQieHuanJiaoSe")
  picker.choose(id)
end

local function visit(window, way_out)
  wait_for(window)
  tap(window, way_out)
  expect.eventually(function() return not is_open(window) end)
end

enter_game()
tap(FIELD, "btnK1")
wait_for(DETAIL)
local B, C, D = page("QLHuoBanXQItemB"), page("QLHuoBanXQItemC"), page("QLHuoBanXQItemD")

-- Equipment: the player's sword, then nothing on the partner picked, until a blade is dragged onto it.
tap(DETAIL, "btnFaBao")
expect.eventually(function() return worn(B) == item.FirstEquipment .. "/0/0/0/0/0" end)
expect.equal(is_shown(find(DETAIL, "valueRows[1]")), false, "the attributes make room")
pick(QINGLUAN)
expect.equal(QLHuoBanXiangQingManager.Instance.curSelectId, QINGLUAN)
expect.eventually(function() return worn(B) == "0/0/0/0/0/0" end)
tap(B.btnOpenZhuang)
wait_for(EQUIPMENT)
for index, cell in ipairs(find(EQUIPMENT, "sorcTf"):Children()) do
  if cell:GetComponent("UiZhuangBeiItem").zbId == BLADE then
    drag({ EQUIPMENT, ("sorcTf/%d"):format(index - 1) }, { EQUIPMENT, "allSelectMap[1]" })
    break
  end
end
tap(EQUIPMENT, "btnReturn")
expect.eventually(function() return worn(B) == BLADE .. "/0/0/0/0/0" end)
shot("UIUserAttibutePanel-equipment.png")
tap(B.allMap[1])
wait_for(POPUP)
expect.equal(text(POPUP, "objPanelMap[1].txName"), QLZhuangBeiDataManager.Instance:GetData(BLADE).ZhuangBeiName)
tap(POPUP, "objPanelMap[1].btnReturn")

-- Divine powers: five slots for an immortal, its three default skills first, whose first is described at once.
tap(DETAIL, "btnAllShengTong")
local first, second = table.unpack(seal_skills(1))
expect.eventually(function() return cells(C) == table.concat(seal_skills(1), " ") .. " + +" end)
expect.contains(text(C.txNum), "神通名称: " .. first)
expect.equal(is_shown(C.allShowItem[1]), true)
shot("UIUserAttibutePanel-powers.png")
tap(C.allItem[2])
wait_for(POPUP)
expect.equal(text(POPUP, "objPanelMap[2].txName"), second)
tap(POPUP, "objPanelMap[2].btnReturn")
expect.contains(text(C.txNum), "神通名称: " .. second)
expect.same({ is_shown(C.allShowItem[1]), is_shown(C.allShowItem[2]) }, { false, true })
sent()
tap(C.allItem[4])
expect.equal(is_open(POPUP), false, "a free slot has no skill to describe")
tap(C.btnAddSkill)
visit(POWERS, "btnReturn")

-- Soul seal: the level borne opens its own button; another level shows that level's skills.
tap(DETAIL, "btnHongYing")
expect.equal(text(D.txHy), "魂印等级：1")
expect.equal(is_shown(D.hunYin01), true)
expect.equal(is_shown(D.shangBiaoMap[1]), true)
expect.equal(cells(D), table.concat(seal_skills(1), " "))
tap(D.btnC)
expect.equal(cells(D), table.concat(seal_skills(3), " "))
expect.same({ is_shown(D.shangBiaoMap[1]), is_shown(D.shangBiaoMap[3]) }, { false, true })
expect.contains(text(D.txNum), "神通名称: " .. seal_skills(3)[1])
shot("UIUserAttibutePanel-seal.png")
tap(D.allItem[3])
visit(POPUP, "objPanelMap[2].btnReturn")
expect.contains(text(D.txNum), "神通名称: " .. seal_skills(3)[3])
tap(D.btnAddShengTong)
visit(SEALS, "btnReturn")
tap(D.btnHongYingAdd)
visit(ADD, "btnClose")

-- The player takes no seal, but bears a spirit, of which a newcomer has none.
pick(character.Player)
expect.equal(is_shown(D.hunYin01), false)
expect.equal(is_shown(D.hunYin02), true)
expect.equal(text(D.txHy), "魂印等级：0")
local F = page("QLHuoBanXQItemF")
tap(DETAIL, "btnYuanSheng")
expect.same({ is_shown(F.objMap[1]), is_shown(F.objMap[2]) }, { false, true })
expect.equal(is_shown(F.objQingKong), false)
toasts()
tap(F.itemShow)
expect.same(toasts(), { "当前缺少元神..." })
expect.equal(is_open(SELECT), false)
tap(DETAIL, "btnShuXing")
expect.equal(is_shown(find(DETAIL, "valueRows[1]")), true)
tap(DETAIL, "btnClose")

-- A spirit bought with the newcomer's merit.
tap(BAR, "btnSelect5")
wait_for(WELFARE)
tap(WELFARE, "btnShangCheng")
wait_for(MALL)
shop.buy_spirit()
local spirits = QLYuanShengManager.Instance
expect.eventually(function() return #spirits:GetYongYouYuanShengKongXianData() == 1 end)
local bought = spirits:GetYongYouYuanShengKongXianData()[1]
tap(MALL, "btnClose")
tap(BAR, "btnSelect3")
wait_for(FIELD)

-- Attached from the spirit page's empty cell, viewed, and detached.
tap(FIELD, "btnK1")
wait_for(DETAIL)
F = page("QLHuoBanXQItemF")
tap(DETAIL, "btnYuanSheng")
tap(F.itemShow)
wait_for(SELECT)
tap(find(SELECT, "scorTF"):Children()[1])
visit(ITEM, "itemC.btnCloseB")
tap(SELECT, "mShow.btnSelect")
expect.eventually(function() return is_shown(F.objQingKong) end, 5, "a spirit borne")
local a, b, c, d = bought.SiWeiShuXing:match("^(%-?%d+),(%-?%d+),(%-?%d+),(%-?%d+)$")
expect.equal(text(F.txNum1), ("物理攻击: %s\n\n法术攻击: %s"):format(a, b))
expect.equal(text(F.txNum2), ("物理防御: %s\n\n法术防御: %s"):format(c, d))
expect.equal(F.itemShow.id, bought.YuanShengId)
expect.eventually(function() return not is_open(SELECT) end, 5, "the picker closes once it attaches")
shot("UIUserAttibutePanel-spirit.png")
tap(F.itemShow)
wait_for(ITEM)
expect.equal(is_shown(ITEM, "itemC.btnCloseB"), true, "viewed, not bought")
expect.equal(spirits.curSelectData.YuanShengId, bought.YuanShengId)
visit(ITEM, "itemC.btnCloseB")
sent()
tap(F.btnQingKong)
expect.same(outbox.values(op.Mall, mall.DetachSpirit), { (";%d;%d"):format(character.Player, bought.YuanShengId) })
expect.eventually(function() return not is_shown(F.objQingKong) end, 5, "the spirit detached")
expect.equal(F.itemShow.id, -1)
expect.equal(text(F.txNum1), "")
expect.equal(#spirits:GetYongYouYuanShengKongXianData(), 1)
tap(DETAIL, "btnClose")

-- Breakthrough, for the partner selected in the line-up.
tap(FIELD, "btnLingShow")
wait_for(LINE_UP)
local partner = QLHuoBanUiManager.Instance.OnSelectData.Id
sent()
tap(LINE_UP, "btnTuPo")
wait_for(DETAIL)
local E = page("QLHuoBanXQItemE")
expect.equal(is_shown(E:GetNode()), true)
expect.equal(outbox.count(op.Alchemy, alchemy.AskNascentPills), 1)
expect.eventually(function()
  return text(E.txYuanYin):match("^拥有: (%d+)") == QLPropManager.Instance:GetData(item.NascentPill)
end)
expect.contains(text(E.txQingYaun), "拥有: " .. QLPropManager.Instance:GetData(item.ClearPill) .. "\n\n清元丹")
shot("UIUserAttibutePanel-breakthrough.png")

-- Ten go out at once, whatever is held: the server decides. A newcomer's 元婴丹 pay one breakthrough, and its one
-- 清元丹 another; the other nine requests are refused.
local function realm() return QLHuoBanManager.Instance:GetPlayerAtr(partner).MinLv end
local before = realm()
toasts()
tap(E.btnYuanYingDan)
expect.same(outbox.values(op.SpiritPool, spirit_pool.UseNascentPill), { ";" .. partner })
tap(E.btnQingXuanDan2)
local asked = outbox.values(op.SpiritPool, spirit_pool.UseClearPill)
expect.equal(#asked, 10, "ten pills, ten requests")
expect.equal(asked[10], ";" .. partner)
expect.eventually(function() return #toasts() > 0 end)
wait(1)
expect.equal(realm(), before + 2)
tap(E.btnChaKan)
tap(DETAIL, "btnClose")
tap(LINE_UP, "btnClose")
