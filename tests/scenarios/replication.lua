-- The replication window: a partner's skill is chosen, its materials and chance are shown, and the server is asked to
-- copy it into a book.
local expect = require("support.expect")
local outbox = require("support.outbox")

local Powers, Replication, Picker = "UIQLGongFaPanel", "UIQLChanChuJiNengPanel", "UIHuoBanSelectPanel"

local function pick(name)
  tap(Replication, "btnSelectMan")
  wait_for(Picker)
  for index, cell in ipairs(find(Picker, "itemTF"):Children()) do
    if cell:IsActiveSelf() and text(cell:GetComponent("ItemCell").nameTx) == name then
      tap(Picker, "itemTF/" .. index - 1)
    end
  end
  tap(Picker, "btnQueRenXuanZe")
  expect.equal(is_open(Picker), false)
end

--- The materials shown, each as its item's name and count.
local function materials()
  local shown = {}
  for _, cell in ipairs(find(Replication, "softTF"):Children()) do
    if cell:IsActiveSelf() then
      local item = cell:GetComponent("UiDuanZaoCaiLiaoItem")
      table.insert(shown, QLPropDataManager.Instance:GetData(item.zbId).Name .. text(item.nuTx))
    end
  end
  return table.concat(shown, " ")
end

local function marked()
  for index, mark in ipairs(find(Replication, "allMapSelect")) do
    if mark:IsActiveSelf() then return index end
  end
end

enter_game()
tap("QLMainSelectPanelManager", "btnSelect1")
wait(0.5)
tap("UIQLUserPlayPanel", "btnGongFa")
wait_for(Powers)
tap(Powers, "btnFuKeShengTong")
wait_for(Replication)
expect.equal(is_shown(Replication, "skillsObj"), false, "no partner yet")
sent()
tap(Replication, "btnYes")
expect.equal(outbox.count(op.DivinePowers, powers.Replicate), 0, "nobody to copy from")

toasts()
pick(QLUserPerManager.Instance:GetUserAttribute().Name)
expect.same(toasts(), { "无法选择主角..." })
expect.equal(is_shown(Replication, "skillsObj"), false)

pick("知微")
expect.equal(is_shown(Replication, "imgManObj"), true)
expect.equal(marked(), 1)
local flying, wind = QLPropDataManager.Instance:GetData(2031), QLPropDataManager.Instance:GetData(2026)
expect.equal(materials(), flying.Name .. "x600 " .. wind.Name .. "x600", "a skill of quality 4")
expect.equal(text(Replication, "txGaiLv"), "复刻的概率: 30%")

tap(Replication, "allPoint[2]")
wait_for("UIQLObjXiangQingPanel")
expect.equal(text("QLObjItem2", "txName"), "风雷符")
tap("QLObjItem2", "btnReturn")
expect.equal(marked(), 2)
tap(Replication, "allPoint[5]")
expect.equal(marked(), 2, "a locked slot chooses nothing")
shot("UIQLChanChuJiNengPanel-chosen.png")

sent()
tap(Replication, "btnYes")
expect.same(outbox.values(op.DivinePowers, powers.Replicate), { ";1013;3132" })
expect.eventually(function() return #toasts() > 0 end, 5)

tap("QLSkillFuKeItemA", "btnReturn")
expect.equal(is_open(Replication), false)
