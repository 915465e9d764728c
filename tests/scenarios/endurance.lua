-- The short form of bench/endurance.lua. It leaves out the resident memory, which differs from run to run.
require("support.endurance").run({
  -- The party reaches the wall at floor 50 in the fourth period; the fight's counts are higher there than on the way.
  periods = 5,
  settle = 4,
  seconds = 240,
  seconds_between_tours = 80,
  counts = { "nodes", "routines", "listeners", "assets", "script_kb" },
  report = function() end,
})
