-- Seats are chosen by drag and drop, the pool's values move while it is watched, and its windows leave nothing behind.
local expect = require("support.expect")

local Pool, Seats, Breakthrough = "UIQLLingChiXiuLianPanel", "UIQLLingChiSelectPanel", "UIQLHuoBanShengJiPanel"

local function seated()
  return QLLingChiManager.Instance.huoBanMoLingMap
end

local function choose_seats()
  tap(Pool, "btnQieHuanLS")
  wait_for(Seats)
end

local function place(cell, seat)
  drag({ Seats, "uiItemTf/" .. cell - 1 }, { Seats, ("selectObjMap[%d]"):format(seat) })
end

local function leave_seats(answer)
  tap(Seats, "btnReturn")
  tap(Seats, answer)
  wait(0.1)
end

enter_game()
tap("UIQLMLFightPanel", "btnXiuLian")
wait_for(Pool)

choose_seats()
tap(Seats, "btnYiJianShangZheng")
leave_seats("btnSZClose")
expect.same(seated(), {}, "the choice was given up")

choose_seats()
tap(Seats, "btnYiJianShangZheng")
tap(Seats, "selectObjMap[1]")
tap(Seats, "selectObjMap[2]")
place(2, 1)
place(1, 6)
place(6, 2)
place(2, 3)
tap(Seats, "btnYouXiu")
expect.equal(text(Seats, "manNameTx"), "素弦")
tap(Seats, "btnAll")
shot("UIQLLingChiSelectPanel.png")
leave_seats("btnSZYes")
expect.same(seated(), { 1009, 1005, 1006, 1013, 1017, 1001 })

expect.eventually(function() return QLLingChiManager.Instance:GetXiuWeiById(1009) == 10 end)
wait(0.3)
expect.equal(find(Pool, "ui2Tf"):ChildCount(), 7, "a gain floats over each figure")
shot("UIQLLingChiXiuLianPanel.png")
tap(Pool, "touXiangScoreTf/0")
wait_for(Breakthrough)
expect.equal(text(Breakthrough, "userNameTx"), "凌霜")
expect.equal(text(Breakthrough, "showSJTX"), "修为 10 / 120")
expect.equal(find(Breakthrough, "btnTuPo").interactable, false)

-- The window counts every period that the local pills cover; the server pays the periods only as far as the kills'
-- stones and cores have bought pills, and refuses a breakthrough until then. The next tap goes through.
toasts()
local broke = false
for _ = 1, 100 do
  expect.eventually(function() return find(Breakthrough, "btnTuPo").interactable end, 30 * 60)
  tap(Breakthrough, "btnTuPo")
  wait(0.3)
  for _, said in ipairs(toasts()) do broke = broke or said:find("凌霜") ~= nil end
  if broke then break end
end
assert(broke, "凌霜 never broke through")
shot("UIQLHuoBanShengJiPanel.png")
assert(text(Breakthrough, "showSJTX"):match("^修为 %d+ / 120$"), "the cost of the next sub-level")

tap(Breakthrough, "btnQieHuanJiaoSe")
tap("UIHuoBanSelectPanel", "btnPuTong")
tap("UIHuoBanSelectPanel", "itemTF/1")
tap("UIHuoBanSelectPanel", "btnQueRenXuanZe")
expect.equal(text(Breakthrough, "userNameTx"), "阿笛")
expect.equal(find(Breakthrough, "btnTuPo").interactable, false, "it is not seated")
tap(Breakthrough, "btnClose")
wait(2)
shot("UIQLLingChiXiuLianPanel-ready.png")

choose_seats()
tap(Seats, "btnYiJianQingLi")
leave_seats("btnSZYes")
expect.same(seated(), {})
tap(Pool, "btnReturn")
reply(op.SpiritPool, spirit_pool.Roster, "1009,0")
wait(10)
expect.equal(QLLingChiManager.Instance:GetXiuWeiById(1009), 0, "nobody watches any more")
