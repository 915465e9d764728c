-- The first hour of a new account, played by taps: auto-challenge on, the player cultivating in the pool and breaking
-- through whenever the pool says so. The first breakthrough comes early, each later one takes longer than the one
-- before, floor 50 holds until the second realm, and a fight that neither side can win still ends.
local expect = require("support.expect")
local Field, Pool, Breakthrough = "UIQLMLFightPanel", "UIQLLingChiXiuLianPanel", "UIQLHuoBanShengJiPanel"
local Messages = "RemindMsgManager"
local PLAYER = character.Player
local WALL, MINUTE = 50, 60

local function floor() return QLMoLingZhanChangManager.Instance:GetCengShu() end
local function player() return QLHuoBanManager.Instance:GetPlayerAtr(PLAYER) end

local function keep_climbing()
  if not find(Field, "togNext").isOn then tap(Field, "togNext") end
end

-- Opens the pool, taps 境界突破 on the player's portrait, and gives whether the server let the player through.
local function break_through()
  local before = player().MinLv + 100 * player().Lv
  tap(Field, "btnXiuLian")
  wait_for(Pool)
  tap(Pool, "touXiangScoreTf/0")
  wait_for(Breakthrough)
  if find(Breakthrough, "btnTuPo").interactable then tap(Breakthrough, "btnTuPo") end
  wait(0.5)
  tap(Breakthrough, "btnClose")
  tap(Pool, "btnReturn")
  return player().MinLv + 100 * player().Lv ~= before
end

-- Whether the marquee says why the climb stopped.
local function told_realm_too_low()
  return is_shown(Messages, "objGD") and text(Messages, "txGD") == "主角色的境界太低了..."
end

enter_game()
local times, top, told = {}, floor(), false
while player().Lv < 2 and Time.time < 75 * MINUTE do
  keep_climbing()
  wait(5)
  top = math.max(top, floor())
  if not told and told_realm_too_low() then
    told = true
    shot("UIQLMLFightPanel-realm.png")
  end
  if QLLingChiManager.Instance:IsXiuWeiUp(PLAYER) and break_through() then times[#times + 1] = Time.time end
end

local curve = {}
for index, time in ipairs(times) do curve[index] = ("%.1f"):format(time / MINUTE) end
local shape = "breakthroughs at minutes " .. table.concat(curve, ", ")
print(shape)
expect.equal(#times, 10, shape)
assert(times[1] <= 5 * MINUTE, "the first breakthrough is late: " .. shape)
assert(times[10] >= 40 * MINUTE and times[10] <= 70 * MINUTE, "the second realm is off its hour: " .. shape)
assert(top <= WALL, "the wall gave way in the first realm: " .. shape)
assert(told, "nothing said why the climb stopped")
-- Each breakthrough opens floors whose enemies take longer to kill for the same loot.
local gaps = { times[1] }
for index = 2, #times do
  gaps[index] = times[index] - times[index - 1]
  assert(gaps[index] > gaps[index - 1], "breakthrough " .. index .. " came no later than the one before: " .. shape)
end

-- The second realm opens the rest of the first realm's floors, and the party climbs on.
expect.eventually(function()
  keep_climbing()
  return floor() > WALL + 10
end, 10 * MINUTE, "the climb past the wall")

expect.eventually(function() return #Node.FindWithTag("QLEnemy") > 0 end)
local held = floor()
for _, fighter in ipairs(Node.FindWithTag("QLPlayer")) do
  local values = fighter:GetComponent("PlayerFightObj").atr
  values.JiChuWuLiGongJiValue, values.JiChuFaShuGongJiValue = 0, 0
  values.JiChuWuLiFangYuValue, values.JiChuFaShuFangYuValue = 1000, 1000
end
expect.eventually(function() return floor() < held end, 5 * MINUTE, "enemies rage until they break through")
