-- The processor time from the tap that opens a window to its finished picture, drawn in software at 1280 by 720.
local explorer = require("support.explorer")

local ROUNDS = 9
local TARGET_MS = 16

enter_game()
local tour = explorer.plan_tour()
local times = {}
for _ = 0, ROUNDS do
  tour(function(window, open)
    draw()
    local start = os.clock()
    open()
    draw()
    times[window] = times[window] or {}
    table.insert(times[window], (os.clock() - start) * 1000)
  end)
end

print(("%-34s%11s%11s   (target: %d ms)"):format("open-window", "median ms", "slowest ms", TARGET_MS))
for _, window in ipairs(all_windows()) do
  local later = { table.unpack(assert(times[window], window .. " was not reached"), 2) }
  table.sort(later)
  print(("%-34s%11.1f%11.1f"):format(window, later[(#later + 1) // 2], later[#later]))
end
