-- Plays on and on, with a tour of all windows every so often, and watches whether anything piles up.
local explorer = require("support.explorer")

local endurance = {}

local TOLERANCE = 0.05
local SECONDS_BETWEEN_SAMPLES = 5

local function open_and_draw(_, open)
  open()
  draw()
end

-- A fight's counts rise and fall all the time, so a period is known by their means.
local function play_period(tour, seconds, seconds_between_tours)
  local sums, samples = {}, 0
  local finish, next_tour = Time.time + seconds, Time.time
  while Time.time < finish do
    if Time.time >= next_tour then
      next_tour = next_tour + seconds_between_tours
      tour(open_and_draw)
    end
    wait(SECONDS_BETWEEN_SAMPLES)
    sent()
    toasts()
    collectgarbage()
    for name, count in pairs(stats()) do sums[name] = (sums[name] or 0) + count end
    samples = samples + 1
  end
  for name, sum in pairs(sums) do sums[name] = sum / samples end
  return sums
end

--- Plays `plan.periods` periods of `plan.seconds`, with a tour every `plan.seconds_between_tours`, and hands each one's
--- number and means to `plan.report`. Fails when one of `plan.counts` grows by more than 5 % over its mean in the
--- periods `plan.settle` (the second unless given), by when the climb should have reached its first wall. A count that
--- rises and falls with the fight is better settled over two periods than one.
function endurance.run(plan)
  enter_game()
  local tour = explorer.plan_tour()
  local settle = type(plan.settle) == "table" and plan.settle or { plan.settle or 2 }
  local settling, settled, grown = {}, nil, {}
  for period = 1, plan.periods do
    local means = play_period(tour, plan.seconds, plan.seconds_between_tours)
    plan.report(period, means)
    for _, settling_period in ipairs(settle) do
      if period == settling_period then table.insert(settling, means) end
    end
    if period == settle[#settle] then
      settled = {}
      for name in pairs(means) do
        local sum = 0
        for _, each in ipairs(settling) do sum = sum + (each[name] or 0) end
        settled[name] = sum / #settling
      end
    end
    for _, name in ipairs(settled and plan.counts or {}) do
      if means[name] > settled[name] * (1 + TOLERANCE) then
        table.insert(grown, ("%s from %.1f to %.1f in period %d"):format(name, settled[name], means[name], period))
      end
    end
  end
  if #grown > 0 then error("grown: " .. table.concat(grown, "; "), 0) end
end

return endurance
