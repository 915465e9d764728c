-- Expectations for scenarios. Each takes an optional note last, and fails at its caller's line.
local expect = {}

local function show(value)
  if type(value) == "string" then return '"' .. value .. '"' end
  if type(value) ~= "table" then return tostring(value) end
  local parts, named = {}, {}
  for i, element in ipairs(value) do parts[i] = show(element) end
  for name, element in pairs(value) do
    if not parts[name] then table.insert(named, tostring(name) .. " = " .. show(element)) end
  end
  table.sort(named)
  return "{" .. table.concat(table.move(named, 1, #named, #parts + 1, parts), ", ") .. "}"
end

local function same(a, b)
  if type(a) ~= "table" or type(b) ~= "table" then return a == b end
  for name, value in pairs(a) do
    if not same(value, b[name]) then return false end
  end
  for name in pairs(b) do
    if a[name] == nil then return false end
  end
  return true
end

local function check(holds, actual, wanted, note)
  if holds then return end
  error(("%sexpected %s, got %s"):format(note and note .. ": " or "", wanted, show(actual)), 3)
end

function expect.equal(actual, expected, note)
  check(actual == expected, actual, show(expected), note)
end

-- Tables are compared by what they hold.
function expect.same(actual, expected, note)
  check(same(actual, expected), actual, show(expected), note)
end

local function contains(whole, part)
  if type(whole) == "string" then return whole:find(part, 1, true) ~= nil end
  for _, element in ipairs(whole) do
    if same(element, part) or type(element) == "string" and contains(element, part) then return true end
  end
  return false
end

-- A text holds that piece of text; a list holds that element, or a text with that piece.
function expect.contains(whole, part, note)
  check(contains(whole, part), whole, "something with " .. show(part), note)
end

function expect.fails(action, message, note)
  local succeeded, failure = pcall(action)
  check(not succeeded and contains(failure, message), failure, "a failure with " .. show(message), note)
end

-- Waits up to `seconds`, or 60, for the condition to hold, and gives its result.
function expect.eventually(condition, seconds, note)
  local deadline = Time.time + (seconds or 60)
  local result = condition()
  while not result and Time.time < deadline do
    wait(0.05)
    result = condition()
  end
  check(result, result, "it to come true in time", note)
  return result
end

return expect
