-- A piece is forged from the materials of its recipe, which are spent, and it joins the owned equipment.
local expect = require("support.expect")

local Forging, Equipment, Popup = "UIQLDuanZaoPanel", "UIQLZhuangBeiPanel", "UIQLChouJiangShowPanel"
local SWORD = item.FirstEquipment

local function cell_of(piece)
  for index, cell in ipairs(find(Forging, "sorcTf"):Children()) do
    if cell:GetComponent("UiDuanZaoItem").zbId == piece then return ("sorcTf/%d"):format(index - 1) end
  end
  error("no cell of " .. piece)
end

local function materials()
  local shown = {}
  for _, cell in ipairs(find(Forging, "sorcTf2"):Children()) do
    local material = cell:GetComponent("UiDuanZaoCaiLiaoItem")
    table.insert(shown, text(material.nameTx) .. " " .. text(material.nuTx))
  end
  return table.concat(shown, " ")
end

enter_game()
tap("QLMainSelectPanelManager", "btnSelect1")
tap("UIQLUserPlayPanel", "btnLianQi")
wait_for(Forging)
expect.equal(find(Forging, "sorcTf"):ChildCount(), 30)
expect.equal(text(Forging, "nameTx"), "混元剑", "the best is chosen first")
expect.equal(materials(), "混沌土 x50 太阴露 x25")
shot("UIQLDuanZaoPanel.png")

toasts()
tap(Forging, "btnDuanZaoStart")
expect.eventually(function() return #toasts() > 0 end)

tap(Forging, "btnWuQi")
expect.equal(find(Forging, "sorcTf"):ChildCount(), 5)
tap(Forging, cell_of(SWORD))
expect.equal(QLDuanZaoManager.Instance.curZBID, SWORD)
expect.equal(materials(), "陨铁矿石 x10 青丝 x5")
tap(Forging, "sorcTf2/0")
wait_for("UIQLObjXiangQingPanel")
expect.equal(text("UIQLObjXiangQingPanel", "objPanelMap[1].txName"), "陨铁矿石")
tap("UIQLObjXiangQingPanel", "objPanelMap[1].btnReturn")

sent()
tap(Forging, "btnDuanZaoStart")
expect.eventually(function() return is_shown(Forging, "obj2") end)
local asked = {}
for _, message in ipairs(sent()) do asked[message.op .. "/" .. message.sub] = true end
expect.equal(asked[op.Equipment .. "/" .. equipment.AskOwned] and asked[op.Items .. "/" .. items.AskMaterials], true,
  "the counts of pieces and materials are asked for anew")
wait_for(Popup)
expect.equal(text(Popup, "txUI1Name"), "恭喜您锻造成功...")
expect.equal(text(Popup, "oneTF/0.txName"), "精铁剑")
shot("UIQLDuanZaoPanel-forged.png")
expect.eventually(function() return not is_shown(Forging, "obj2") end, 4)
expect.eventually(function() return is_shown(Popup, "btnUI1Return") end, 5)
tap(Popup, "btnUI1Return")
expect.equal(QLPropTwoManager.Instance:GetPropTwoData(item.FirstMaterial), 0)

toasts()
tap(Forging, "btnDuanZaoStart")
expect.eventually(function() return #toasts() > 0 end)
tap(Forging, "btnReturn")

-- The equipment window leads here too, and the forged sword is there after a restart.
restart()
enter_game()
tap("UIQLMLFightPanel", "btnK1")
tap("UIUserAttibutePanel", "btnFaQi")
wait_for(Equipment)
tap(Equipment, "btnWuQi")
expect.eventually(function() return find(Equipment, "sorcTf"):ChildCount() == 2 end)
tap(Equipment, "btnDuanZao")
wait_for(Forging)
