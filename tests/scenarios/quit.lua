-- A clean quit, by 退出游戏 or by closing the window, keeps the last kills' loot, which was not yet due for a report.
local expect = require("support.expect")
local FIELD, SETTINGS = "UIQLMLFightPanel", "UIQLSetPanel"

local function loot()
  local props = QLPropManager.Instance
  return { stones = props:GetData(item.SpiritStone), cores = props:GetData(item.SpiritCore) }
end

local function pending()
  local pools = QLUserPropData1Manager.Instance
  return pools.LingShiPoolCount > 0 and pools.LingHePoolCount > 0
end

-- Fights until a kill's loot waits for its report, then quits by `quit` and starts again.
local function quit_and_return(quit)
  expect.eventually(pending, 120, "a kill's loot waiting for its report")
  quit()
  local before = loot()
  restart()
  enter_game()
  expect.same(loot(), before)
end

enter_game()
quit_and_return(function()
  tap(FIELD, "btnSet")
  wait_for(SETTINGS)
  tap(SETTINGS, "btnCloseGame")
  assert(has_quit(), "the game was told to end")
end)
-- Closing the window ends the frames as 退出游戏 does, and the client is shut down the same way.
quit_and_return(function() end)
