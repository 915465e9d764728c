-- Taps, drags and types at random, mostly on real controls, while the connection drops now and then. `play --seed`
-- decides all of it.
local explorer = require("support.explorer")

local TEXTS = { "", " ", "a", "player01", "青鸾", "-1", "99999999999", "a;b,c/d", "<color=#f00><b>", "😀\n\t",
                ("长"):rep(300) }
local KEYS = { "Enter", "Tab", "Escape", "Backspace", "Delete", "Left", "End", "Shift+Home", "Ctrl+A", "Ctrl+X",
               "Ctrl+V", "A", "G" }
-- A lost connection, an empty line-up and a drop of what is placed already are logged as errors. Any other such line
-- is a fault, be it a dead handle, a script's error or a request that the server refuses.
local EXCUSED_ERRORS = { "^connecting failed", "^sending %d+/%d+ failed", "^伙伴数据异常$", "^111:包含:" }

local function pick(list) return list[math.random(#list)] end

local function anywhere() return Vector2(math.random(-1000, 1000), math.random(-560, 560)) end

local function somewhere(kind)
  local places = {}
  for _, control in ipairs(controls()) do
    if not kind or control.kind == kind then table.insert(places, control.point) end
  end
  return #places > 0 and pick(places) or anywhere()
end

local is_server_up = true

local function switch_server()
  (is_server_up and stop_server or start_server)()
  is_server_up = not is_server_up
end

local function start_again()
  if not is_server_up then switch_server() end
  restart()
  wait_for("UILoginPanel")
end

-- Each with its weight.
local ACTIONS = {
  { 500, function() tap(somewhere()) end },
  { 40, function() tap(anywhere()) end },
  { 50, function()
    local place = somewhere()
    for _ = 1, math.random(2, 4) do tap(place) end
  end },
  { 90, function() drag(somewhere("other"), somewhere()) end },
  { 30, function() drag(somewhere(), anywhere()) end },
  -- A drag during which the game goes on.
  { 20, function()
    press(somewhere())
    move(anywhere())
    wait(math.random() * 4)
    release(somewhere())
  end },
  { 20, function()
    move(somewhere())
    wheel(math.random(-20, 20))
  end },
  { 40, function()
    tap(somewhere("input"))
    write(pick(TEXTS))
  end },
  { 30, function() key(pick(KEYS)) end },
  { 100, function() wait(math.random() * 0.5) end },
  { 30, function() wait(math.random() * 15) end },
  { 10, draw },
  { 25, explorer.go_home },
  { 4, switch_server },
  { 12, function() if not is_server_up then switch_server() end end },
}

local function act()
  local total = 0
  for _, action in ipairs(ACTIONS) do total = total + action[1] end
  local drawn = math.random(total)
  for _, action in ipairs(ACTIONS) do
    drawn = drawn - action[1]
    if drawn <= 0 then return action[2]() end
  end
end

local function check_errors(step)
  for _, line in ipairs(errors()) do
    local is_excused = false
    for _, pattern in ipairs(EXCUSED_ERRORS) do is_excused = is_excused or line:find(pattern) end
    if not is_excused then error(("step %d, in %s: %s"):format(step, table.concat(shown_windows(), ", "), line), 0) end
  end
end

--- Plays that many steps from wherever the game stands. When it has quit, it starts again, and logs in if it can.
return function(steps)
  for step = 1, steps do
    act()
    check_errors(step)
    sent()
    toasts()
    if has_quit() then
      start_again()
      if UserLoginManager.Instance:ReadUserLoginSetting().Password ~= "" then enter_game() end
    end
  end
  if not is_server_up then switch_server() end
  explorer.go_home()
  check_errors(steps)
end
