-- The fight goes on beneath a window that hides the whole field. scripts/check-window plays this in a real window too,
-- and with the same seed the traffic must be the same as unseen, so drawing less changes nothing in the battle.
local expect = require("support.expect")

local function stones() return QLPropManager.Instance:GetPropCount(item.SpiritStone).numberB end

enter_game()
local before = stones()
UIManagerTools.Open("UIQLLingChiXiuLianPanel")
wait_for("UIQLLingChiXiuLianPanel")
expect.eventually(function() return stones() > before end, 30, "kills beneath the spirit pool")
