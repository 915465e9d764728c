-- The short form of bench/endurance.lua. It leaves out the resident memory, which differs from run to run.
require("support.endurance").run({
  periods = 3,
  seconds = 240,
  seconds_between_tours = 80,
  counts = { "nodes", "routines", "listeners", "assets", "script_kb" },
  report = function() end,
})
