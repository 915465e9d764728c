-- Eight simulated hours of play, with a tour of all windows every five minutes.
local COUNTS = { "nodes", "routines", "listeners", "assets", "script_kb", "rss_kb" }

local function print_row(first, cell)
  local row = ("%-14s"):format(first)
  for _, name in ipairs(COUNTS) do row = row .. ("%11s"):format(cell(name)) end
  print(row)
end

print_row("endurance", tostring)
require("support.endurance").run({
  periods = 8,
  seconds = 3600,
  seconds_between_tours = 300,
  counts = COUNTS,
  report = function(hour, means)
    print_row("hour " .. hour, function(name) return ("%.1f"):format(means[name]) end)
  end,
})
