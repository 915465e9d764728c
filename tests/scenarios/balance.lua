-- The pace of a new party's climb, the first wall, and that a fight which neither side can win still ends.
local expect = require("support.expect")
local FIELD = "UIQLMLFightPanel"
local FIRST_PARTNER = 1009
local WALL, MINUTE = 50, 60

local function floor() return QLMoLingZhanChangManager.Instance:GetCengShu() end

-- Climbs, starting over after each defeat, until it stands on `goal` or the seconds are up. Gives the defeats by floor.
local function climb(goal, seconds)
  local defeats, deadline = {}, Time.time + seconds
  while floor() < goal and Time.time < deadline do
    if not find(FIELD, "togNext").isOn then tap(FIELD, "togNext") end
    local before = floor()
    wait(1)
    if floor() < before then defeats[before] = (defeats[before] or 0) + 1 end
  end
  return defeats
end

local function reach(goal, seconds)
  expect.same(climb(goal, seconds), {}, "defeats on the way to floor " .. goal)
  expect.equal(floor(), goal)
end

enter_game()
reach(2, 30)
reach(10, 3 * MINUTE)
reach(WALL, 12 * MINUTE)

local defeats = climb(WALL + 1, 5 * MINUTE)
assert(floor() <= WALL and defeats[WALL] >= 5, "the wall gives way in the first realm")

-- A character that falls comes back with the values of its realm.
QLUserPerManager.Instance:GetUserAttribute().Lv = 2
QLHuoBanManager.Instance:GetHuoBanData(FIRST_PARTNER).Lv = 2
climb(WALL + 1, 3 * MINUTE)
reach(WALL + 10, 4 * MINUTE)

expect.eventually(function() return #Node.FindWithTag("QLEnemy") > 0 end)
for _, character in ipairs(Node.FindWithTag("QLPlayer")) do
  local values = character:GetComponent("PlayerFightObj").atr
  values.JiChuWuLiGongJiValue, values.JiChuFaShuGongJiValue = 0, 0
  values.JiChuWuLiFangYuValue, values.JiChuFaShuFangYuValue = 1000, 1000
end
expect.eventually(function() return floor() < WALL + 10 end, 5 * MINUTE, "enemies rage until they break through")
