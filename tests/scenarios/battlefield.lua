-- Ten minutes of climbing, a defeat, the floor reward, idle income, and what is left of it all after a restart.
local expect = require("support.expect")
local fighters = require("support.fighters")
local rewards = require("support.rewards")
local FIELD, BAR = "UIQLMLFightPanel", "QLMainSelectPanelManager"
local ATTRIBUTES = "UIUserAttibutePanel"

local function floor() return tonumber(text(FIELD, "txCeng"):match("%d+")) end
local function stones() return QLPropManager.Instance:GetPropCount(item.SpiritStone).numberB end
local function is_advancing() return find(FIELD, "togNext").isOn end

enter_game()
expect.equal(text(FIELD, "txCeng"), "第 1 层")
tap(FIELD, "btnWenHao")
expect.contains(text("UIQLNeiRongPanel", "txDis"), "灵石和灵核")
tap("UIQLNeiRongPanel", "btnReturn")

-- A fighter's bar opens the attributes of the player's own characters only. The lowest enemy is the one that no
-- control at the top of the screen covers.
local function button(fighter)
  return fighter.uiObj:GetComponent("UIFightCom").btnClick
end
local lowest
for _, enemy in ipairs(Node.FindWithTag("QLEnemy")) do
  if not lowest or enemy:LocalPosition().y < lowest:LocalPosition().y then lowest = enemy end
end
tap(button(lowest:GetComponent("EnemyFightObj")))
expect.equal(is_open(ATTRIBUTES), false)
tap(button(fighters.player()))
wait_for(ATTRIBUTES)
expect.equal(text(ATTRIBUTES, "userNameTx"), QLUserPerManager.Instance:GetUserAttribute().Name)
tap(ATTRIBUTES, "btnClose")

tap(FIELD, "togNext")
expect.eventually(function() return floor() == 2 end, 30, "the first floor is quick")
local highest = 2
for _ = 1, 600 do
  wait(1)
  highest = math.max(highest, floor())
  if not is_advancing() then tap(FIELD, "togNext") end
end
assert(highest >= 10, "only floor " .. highest)
expect.equal(text(FIELD, "txLingShi"), tostring(stones()))

expect.eventually(function() return #Node.FindWithTag("QLEnemy") >= 3 end)
wait(3.5)
shot("UIQLMLFightPanel.png")

expect.eventually(function() return #Node.FindWithTag("QLEnemy") >= 1 end)
local lost_floor = floor()
fighters.kill(Node.FindWithTag("QLPlayer"), "PlayerFightObj")
wait(0.1)
expect.equal(floor(), lost_floor - 1)
expect.equal(is_advancing(), false)

expect.equal(is_shown(FIELD, "objLingQu"), true)
tap(FIELD, "btnLingQu")
rewards.claim()
expect.equal(is_shown(FIELD, "objLingQu"), false)
expect.equal(QLPropManager.Instance:GetData(item.AncientScroll), tostring(2 * (floor() - 1)))

-- Stones reported since the last call.
local function reported()
  local sum = 0
  for _, message in ipairs(sent()) do
    if message.op == op.Items and message.sub == items.ReportStones then
      sum = sum + tonumber(message.value:match(";(%d+)"))
    end
  end
  return sum
end
assert(reported() > 0, "no stones were reported")

-- The furnace spends stones meanwhile, so the income is what went into the pool or out in a report.
tap(BAR, "btnSelect1")
expect.same(Node.FindWithTag("QLPlayer"), {})
local pools = QLUserPropData1Manager.Instance
local pending = pools.LingShiPoolCount
wait(18)
local unit = QLMoLingLvDaoJuDataManager.Instance:GetMianData().LingShiTimeCount
expect.equal(pools.LingShiPoolCount - pending + reported(), 6 * unit, "idle income")

-- A count that the server pushes, as the furnace's batches do, is shown with what still waits in the pool, which the
-- quit then reports: nothing shown is lost.
local before = stones()
restart()
enter_game()
expect.equal(floor(), lost_floor - 1)
expect.equal(text(FIELD, "txNow1"), ("已领至 %d 层"):format(lost_floor - 1))
expect.equal(stones(), before, "the stones shown before the restart")
