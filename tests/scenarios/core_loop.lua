-- The whole game, by taps and drags: pills feed cultivation, which buys the realm that opens a floor.
local alchemy = require("support.alchemy")
local expect = require("support.expect")

local Field, Pool, Seats = "UIQLMLFightPanel", "UIQLLingChiXiuLianPanel", "UIQLLingChiSelectPanel"
local Breakthrough = "UIQLHuoBanShengJiPanel"
local PLAYER, PARTNER = character.Player, 1009
local LARGER_FURNACE = 6002
local MINUTE = 60
local BATCH = 120 -- of cultivation, in the second realm

local function floor()
  return QLMoLingZhanChangManager.Instance:GetCengShu()
end

local function standing(id)
  local character = QLHuoBanManager.Instance:GetPlayerAtr(id)
  return { realm = character.Lv, sub_level = character.MinLv }
end

local function pills()
  return tonumber(QLPropManager.Instance:GetData(item.FoundationPill))
end

local function open_pool()
  tap(Field, "btnXiuLian")
  wait_for(Pool)
end

-- Climbs until it has cleared `goal` or is beaten, which switches the climbing off.
local function climb(goal)
  tap(Field, "togNext")
  expect.eventually(function() return floor() > goal or not find(Field, "togNext").isOn end, 20 * MINUTE)
end

-- Taps 境界突破 whenever it lights up, until the second realm. The window may light up before the server holds the
-- cultivation, and the server then refuses; the next tap goes through.
local function reach_second_realm(portrait, id)
  tap(Pool, "touXiangScoreTf/" .. portrait)
  local taps = 0
  while standing(id).realm < 2 do
    -- The kills' loot, now the idle income while the pool is open, pays for a breakthrough every few minutes.
    expect.eventually(function() return find(Breakthrough, "btnTuPo").interactable end, 20 * MINUTE)
    tap(Breakthrough, "btnTuPo")
    wait(0.5)
    taps = taps + 1
    assert(taps < 200, "the breakthroughs do not add up to a realm")
  end
  expect.same(standing(id), { realm = 2, sub_level = 1 })
  tap(Breakthrough, "btnClose")
end

enter_game()
local first_pills = pills()
alchemy.open()
alchemy.assign(2, item.FoundationPill)
alchemy.switch_furnace(LARGER_FURNACE)
local furnace = alchemy.shown()
alchemy.close()

open_pool()
tap(Pool, "btnQieHuanLS")
tap(Seats, "btnJiPing")
drag({ Seats, "uiItemTf/0" }, { Seats, "selectObjMap[1]" })
tap(Seats, "btnSave")
expect.eventually(function() return QLLingChiManager.Instance:IsXiuWeiUp(PLAYER) end, 10 * MINUTE)
tap(Pool, "btnReturn")

-- Furnace and pool work on meanwhile, until the player's realm opens no further floor.
climb(math.huge)
local wall = floor() + 1
local fed = QLLingChiManager.Instance:GetXiuWeiById(PLAYER) + QLLingChiManager.Instance:GetXiuWeiById(PARTNER)
assert(fed + pills() > first_pills, "the furnace feeds the pool")

-- The loot feeds both: the partner comes to the second realm, and the player's next sub-level opens the floor.
open_pool()
reach_second_realm(0, PARTNER)
local earlier = standing(PLAYER)
tap(Pool, "touXiangScoreTf/1")
expect.eventually(function() return find(Breakthrough, "btnTuPo").interactable end, 20 * MINUTE)
tap(Breakthrough, "btnTuPo")
expect.eventually(function() return standing(PLAYER).sub_level == earlier.sub_level + 1 end)
tap(Breakthrough, "btnClose")
tap(Pool, "btnReturn")
local player_standing = standing(PLAYER)
climb(wall)
expect.equal(floor(), wall + 1, "the floor that had stopped the party")

local function cultivation()
  return { QLLingChiManager.Instance:GetXiuWeiById(PLAYER), QLLingChiManager.Instance:GetXiuWeiById(PARTNER) }
end
wait(0.1)
local before = cultivation()
restart()
enter_game()
expect.equal(floor(), wall + 1)
expect.same(standing(PLAYER), player_standing)
expect.same(standing(PARTNER), { realm = 2, sub_level = 1 })
expect.same(QLLingChiManager.Instance.huoBanMoLingMap, { PARTNER })
for i, kept in ipairs(cultivation()) do
  -- The quit reported the gains since the last batch, which the pool shows only while it is open.
  local note = ("the gains since the last batch: %d of %d"):format(kept, before[i])
  assert(kept >= before[i] and kept < before[i] + BATCH, note)
end
alchemy.open()
expect.same(alchemy.shown(), furnace)
