-- The short form of bench/endurance.lua. It leaves out the resident memory, which differs from run to run.
require("support.endurance").run({
  -- The party climbs through the first four periods; the fight's counts are higher at the top than on the way.
  periods = 5,
  settle = { 3, 4 },
  seconds = 240,
  seconds_between_tours = 80,
  counts = { "nodes", "routines", "listeners", "assets", "script_kb" },
  report = function() end,
})
