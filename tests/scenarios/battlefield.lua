-- Ten minutes of climbing, a defeat, the floor reward, idle income, and what is left of it all after a restart.
local expect = require("support.expect")
local fighters = require("support.fighters")
local FIELD, BAR, REWARD = "UIQLMLFightPanel", "QLMainSelectPanelManager", "UIQLChouJiangShowPanel"
local ATTRIBUTES = "UIUserAttibutePanel"

local function floor() return tonumber(text(FIELD, "txCeng"):match("%d+")) end
local function stones() return QLPropManager.Instance:GetPropCount(item.SpiritStone).numberB end
local function is_advancing() return find(FIELD, "togNext").isOn end

enter_game()
local starting_stones = stones()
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
for _, character in ipairs(Node.FindWithTag("QLPlayer")) do
  character:GetComponent("PlayerFightObj").atr.ShengMingValue = 0
end
wait(0.1)
expect.equal(floor(), lost_floor - 1)
expect.equal(is_advancing(), false)

expect.equal(is_shown(FIELD, "objLingQu"), true)
tap(FIELD, "btnLingQu")
wait_for(REWARD)
wait(2)
tap(REWARD, "btnUI1Return")
expect.equal(is_shown(FIELD, "objLingQu"), false)
expect.equal(QLPropManager.Instance:GetData(item.AncientScroll), tostring(2 * (floor() - 1)))

tap(BAR, "btnSelect1")
expect.same(Node.FindWithTag("QLPlayer"), {})
local before = stones()
wait(18)
expect.equal(stones(), before + 6 * 25, "idle income")

local reported = 0
for _, message in ipairs(sent()) do
  if message.op == op.Items and message.sub == items.ReportStones then
    reported = reported + tonumber(message.value:match(";(%d+)"))
  end
end
assert(reported > 0, "no stones were reported")

restart()
enter_game()
expect.equal(floor(), lost_floor - 1)
expect.equal(text(FIELD, "txNow1"), ("已领至 %d 层"):format(lost_floor - 1))
expect.equal(stones(), starting_stones + reported)
