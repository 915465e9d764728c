-- Pieces are worn by dragging their cards onto the slots of the character shown, and they raise its attributes, in
-- the attribute window and in the next fighter made, and after a restart.
local expect = require("support.expect")
local fighters = require("support.fighters")
local outbox = require("support.outbox")

local Attributes, Equipment, LineUp = "UIUserAttibutePanel", "UIQLZhuangBeiPanel", "UILingShouPanel"
local Picker = "UIHuoBanSelectPanel"
local SWORD, BLADE, HELMET, ROBE, MIRROR = item.FirstEquipment, 13007, 13002, 13009, 13006

-- The cards as "piece x count", in their order.
local function cards()
  local shown = {}
  for _, cell in ipairs(find(Equipment, "sorcTf"):Children()) do
    local card = cell:GetComponent("UiZhuangBeiItem")
    table.insert(shown, card.zbId .. " " .. text(card.nuTx))
  end
  return table.concat(shown, " ")
end

-- The same, by piece, for where the order within a quality does not matter.
local function held()
  local shown = {}
  for entry in cards():gmatch("%d+ x%d+") do table.insert(shown, entry) end
  table.sort(shown)
  return table.concat(shown, " ")
end

--- The expected `held()` of pieces and counts: `spare(SWORD, 1, BLADE, 2)`.
local function spare(...)
  local entries = { ... }
  local expected = {}
  for index = 1, #entries, 2 do table.insert(expected, entries[index] .. " x" .. entries[index + 1]) end
  table.sort(expected)
  return table.concat(expected, " ")
end

local function card_of(piece)
  for index, cell in ipairs(find(Equipment, "sorcTf"):Children()) do
    if cell:GetComponent("UiZhuangBeiItem").zbId == piece then return ("sorcTf/%d"):format(index - 1) end
  end
  error("no card of " .. piece)
end

local function slots()
  local worn = {}
  for index, node in ipairs(find(Equipment, "allSelectMap")) do
    worn[index] = node:GetComponent("UIZBMapSelectItem").curZBId
  end
  return table.concat(worn, "/")
end

local function wear(piece, slot)
  drag({ Equipment, card_of(piece) }, { Equipment, ("allSelectMap[%d]"):format(slot) })
end

local function wearer()
  return text(find(Equipment, "huoBanTF"):GetComponent("UiShowHuoBanObj").nameTx)
end

local function attack_row()
  return text(Attributes, "valueRows[3]/value")
end

enter_game()
tap("UIQLMLFightPanel", "btnK1")
wait_for(Attributes)
-- Opening the window sets the record back to what the realm gives.
local bare = QLUserPerManager.Instance:GetUserAttribute().JiChuWuLiGongJiValue
expect.equal(attack_row(), tostring(bare + bare * 10 // 100), "a new player wears the plainest sword")
tap(Attributes, "btnFaQi")
wait_for(Equipment)
expect.eventually(function() return slots() == SWORD .. "/0/0/0/0/0" end)
expect.equal(cards(), "13007 x2 13009 x1 13002 x1 13006 x1", "the best first")
expect.equal(text(Equipment, "zbNameTx"), "青锋剑")
expect.contains(text(Equipment, "zbDisTx"), "物理攻击 +20%")
shot("UIQLZhuangBeiPanel.png")

-- A piece fits only the slot of its kind.
sent()
wear(BLADE, 3)
wear(HELMET, 1)
expect.equal(outbox.count(op.Equipment, equipment.Wear), 0)

wear(BLADE, 1)
expect.eventually(function() return slots() == BLADE .. "/0/0/0/0/0" end)
expect.eventually(function() return held() == spare(SWORD, 1, HELMET, 1, MIRROR, 1, BLADE, 1, ROBE, 1) end)
wear(BLADE, 1)
expect.equal(outbox.count(op.Equipment, equipment.Wear), 1, "the slot holds that piece already")
wear(ROBE, 3)
expect.eventually(function() return slots() == BLADE .. "/0/" .. ROBE .. "/0/0/0" end)

tap(Equipment, "btnXiongBu")
expect.equal(cards(), "")
tap(Equipment, "btnWuQi")
expect.equal(held(), spare(SWORD, 1, BLADE, 1))
tap(Equipment, "btnQuanBu")

tap(Equipment, "allSelectMap[1]")
wait_for("UIQLObjXiangQingPanel")
expect.equal(text("UIQLObjXiangQingPanel", "objPanelMap[1].txName"), "青锋剑")
tap("UIQLObjXiangQingPanel", "objPanelMap[1].btnReturn")

tap(Equipment, "btnYiJianQingChu")
expect.eventually(function() return slots() == "0/0/0/0/0/0" end)
expect.eventually(function() return held() == spare(SWORD, 1, HELMET, 1, MIRROR, 1, BLADE, 2, ROBE, 1) end)
sent()
tap(Equipment, "btnYiJianQingChu")
expect.equal(outbox.count(op.Equipment, equipment.TakeOffAll), 0, "nothing is worn")

wear(BLADE, 1)
expect.eventually(function() return slots() == BLADE .. "/0/0/0/0/0" end)
tap(Equipment, "btnReturn")
local armed = tostring(bare + bare * 20 // 100)
expect.eventually(function() return attack_row() == armed end)
tap(Attributes, "btnClose")

-- The fighter on the field entered with the sword; the next one made carries the blade.
tap("QLMainSelectPanelManager", "btnSelect1")
tap("QLMainSelectPanelManager", "btnSelect3")
expect.eventually(function()
  local fighter = fighters.player()
  return fighter and tostring(fighter.atr.JiChuWuLiGongJiValue) == armed
end)

-- A partner selected in the line-up wears the other blade.
tap("UIQLMLFightPanel", "btnLingShow")
wait_for(LineUp)
local partner = QLHuoBanUiManager.Instance.OnSelectData
tap(LineUp, "btnZhuangBei")
wait_for(Equipment)
expect.equal(wearer(), partner.Name)
expect.eventually(function() return slots() == "0/0/0/0/0/0" end)
wear(BLADE, 1)
expect.eventually(function() return slots() == BLADE .. "/0/0/0/0/0" end)
expect.eventually(function() return held() == spare(SWORD, 1, HELMET, 1, MIRROR, 1, ROBE, 1) end)

-- The picker shows another of the player's characters; one not met yet is refused.
tap(Equipment, "btnUserChange")
wait_for(Picker)
drag({ Picker, "itemTF/0" }, { Picker, "selectObjMap[1]" })
local picked = QLHuoBanSelectManager.Instance.CurMainHuoBanId
tap(Picker, "btnQueRenXuanZe")
expect.equal(is_open(Picker), false)
expect.equal(wearer(), QLHuoBanDataManager.Instance:GetData(picked).Name)
sent()
toasts()
QLHuoBanSelectManager.Instance:SetMainId(1018)
QLHuoBanSelectManager.Instance:OnEndIdSelect()
expect.same(toasts(), { "尚未结识这位伙伴" })
expect.equal(outbox.count(op.Equipment, equipment.AskWorn), 0)
expect.equal(wearer(), QLHuoBanDataManager.Instance:GetData(picked).Name)
tap(Equipment, "btnReturn")
tap(LineUp, "btnClose")

restart()
enter_game()
tap("UIQLMLFightPanel", "btnK1")
wait_for(Attributes)
expect.equal(attack_row(), armed)
tap(Attributes, "btnFaQi")
wait_for(Equipment)
expect.eventually(function() return slots() == BLADE .. "/0/0/0/0/0" end)
expect.equal(held(), spare(SWORD, 1, HELMET, 1, MIRROR, 1, ROBE, 1))
tap(Equipment, "btnReturn")
tap(Attributes, "btnClose")
tap("UIQLMLFightPanel", "btnLingShow")
wait_for(LineUp)
expect.equal(QLHuoBanUiManager.Instance.OnSelectData.Id, partner.Id)
tap(LineUp, "btnZhuangBei")
wait_for(Equipment)
expect.eventually(function() return slots() == BLADE .. "/0/0/0/0/0" end)
