-- The first hour of a new account, played by taps: auto-challenge on, the player cultivating in the pool and breaking
-- through whenever the pool says so. The first breakthrough comes early, the later ones slow down, floor 50 holds
-- until the second realm, and a fight that neither side can win still ends.
local expect = require("support.expect")
local Field, Pool, Breakthrough = "UIQLMLFightPanel", "UIQLLingChiXiuLianPanel", "UIQLHuoBanShengJiPanel"
local PLAYER = character.Player
local WALL, MINUTE = 50, 60
-- The kills' loot reaches the server every sixty kills, and becomes cultivation there through the furnace, ten pills
-- a period of 9 s, and the pool, ten points a period of 10 s, each reported in batches or when the pills run short: a
-- breakthrough follows the loot that pays for it by up to four minutes.
local BATCH = 240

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

enter_game()
local times, top = {}, floor()
while player().Lv < 2 and Time.time < 75 * MINUTE do
  keep_climbing()
  wait(5)
  top = math.max(top, floor())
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
-- Each breakthrough takes about as long as the one before or longer, and the last ones clearly longer than the first.
local gaps = { times[1] }
for index = 2, #times do
  gaps[index] = times[index] - times[index - 1]
  assert(gaps[index] >= gaps[index - 1] - BATCH, "breakthrough " .. index .. " came sooner: " .. shape)
end
local function mean(from, to)
  local sum = 0
  for index = from, to do sum = sum + gaps[index] end
  return sum / (to - from + 1)
end
assert(mean(8, 10) > mean(1, 3) + BATCH / 2, "the later breakthroughs take no longer: " .. shape)

-- The second realm opens the wall: the player, who fell there again and again, comes back with its values.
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
