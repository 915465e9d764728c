-- A new player assigns pills, switches furnace, watches the pills pile up, and finds it all again after a restart.
local alchemy = require("support.alchemy")
local expect = require("support.expect")

local MAIN, PILLS, FURNACES = alchemy.MAIN, alchemy.PILLS, alchemy.FURNACES

local function count(field)
  return tonumber(text(MAIN, field))
end

enter_game()
alchemy.open()
expect.same(alchemy.shown(), { "陶泥炉", "筑基丹", "空闲" })
tap(MAIN, "btnWenHao")
expect.contains(text("UIQLNeiRongPanel", "txDis"), "离开炼丹界面")
tap("UIQLNeiRongPanel", "btnReturn")
tap(MAIN, "btnFuYong")
wait_for("UIQLLingChiXiuLianPanel")
tap("UIQLLingChiXiuLianPanel", "btnReturn")

-- The last pill dropped is the choice, and leaving asks before it is lost.
alchemy.tap_slot(2)
expect.equal(text(PILLS, "nameTx"), "筑基丹")
alchemy.drag_pill(item.FoundationPill)
alchemy.drag_pill(item.FoundationPill)
shot("UIQLDanYaoSelectPanel.png")
alchemy.drag_pill(item.NascentPill)
expect.equal(text(PILLS, "scoreTF2/0.nuTx"), "x12")
tap(PILLS, "btnClose")
tap(PILLS, "btnSZYes")
wait(0.3)
expect.same(alchemy.shown(), { "陶泥炉", "筑基丹", "元婴丹" })

alchemy.tap_slot(1)
tap(PILLS, "btnYiJianQingLi")
tap(PILLS, "btnClose")
tap(PILLS, "btnSZClose")
wait(0.3)
expect.same(alchemy.shown(), { "陶泥炉", "筑基丹", "元婴丹" }, "a change that was given up")

-- Neither an abandoned pick nor a furnace that isn't owned is lit.
alchemy.open_furnaces()
shot("UIQLLianDanLuSelectPanel.png")
alchemy.drag_furnace(6002)
tap(FURNACES, "btnClose")
toasts()
alchemy.switch_furnace(6005)
expect.same(toasts(), { "青鸾神鼎,当前未拥有...", "青鸾神鼎,当前未拥有..." }, "by the drop, then by the confirmation")
tap(FURNACES, "btnClose")
expect.equal(alchemy.shown()[1], "陶泥炉")

alchemy.switch_furnace(6002)
alchemy.assign(3, item.FoundationPill)
alchemy.assign(4, item.NascentPill)
alchemy.tap_slot(4)
tap(PILLS, "btnYiJianQingLi")
alchemy.confirm(PILLS)
local LOADED = { "青铜鼎", "筑基丹", "元婴丹", "筑基丹", "空闲" }
expect.same(alchemy.shown(), LOADED)

-- Ten periods of ten pills make a batch.
local nascent = count("txYuanYingCount")
expect.eventually(function() return count("txYuanYingCount") == nascent + 100 end, 91)
wait(0.4)
expect.equal(text(MAIN, "danCaoItemMap[2]/gain"), "+10")
shot("UIQLLianDanMainPanel.png")
expect.equal(text(MAIN, "txDYCount"), QLPropManager.Instance:GetData(item.FoundationPill))
alchemy.close()

restart()
enter_game()
alchemy.open()
expect.same(alchemy.shown(), LOADED)
-- The window counted every pill made; the server credits only those that the stones and cores paid for, and the
-- foundation pills, reported first, took them all: a new account's 120 are left.
expect.equal(count("txYuanYingCount"), 120)
