-- Finds its way through the game by looking at the screen, so that a new window needs no line here.
local explorer = {}

local LEAVING_LABELS = { ["×"] = true, ["返回"] = true, ["关闭"] = true, ["取消"] = true }
local MOST_TAPS_HOME = 80
-- What may block the screen by rights, such as a request without an answer, ends within this many seconds.
local LONGEST_BLOCK = 40

local function is_reachable(window, field)
  return is_open(window) and pcall(point, window, field)
end

-- Home is the bare battlefield with its navigation bar, or the login window before the game.
local function is_home()
  local shown = shown_windows()
  if #shown ~= 1 then return false end
  if shown[1] == "UILoginPanel" then return is_reachable("UILoginPanel", "btnLogin") end
  return is_reachable("UIQLMLFightPanel", "btnSet") and is_reachable("QLMainSelectPanelManager", "btnSelect3")
end

-- Lower for what looks more like a way back.
local function detour(control)
  if LEAVING_LABELS[control.label] then return 0 end
  local name = control.node.name
  if name:find("^btnReturn") or name == "btnSelect3" then return 1 end
  return control.label == "退出游戏" and math.huge or 2
end

-- It leads nowhere: it only says that its feature is not open yet.
local function is_greyed_entry(control)
  local slot = control.node:GetComponent("EntrySlot")
  return slot ~= nil and not slot.isOpen
end

local function likeliest_way_back(tries)
  local best, lowest = nil, math.huge
  for _, control in ipairs(controls()) do
    local cost = detour(control) + 3 * (tries[control.path] or 0)
    if control.kind == "button" and not is_greyed_entry(control) and cost < lowest then best, lowest = control, cost end
  end
  return best
end

--- Taps its way home, and fails on a screen without a way back.
function explorer.go_home()
  local tries, taps, blocked = {}, 0, 0
  while not is_home() do
    local control = likeliest_way_back(tries)
    if taps == MOST_TAPS_HOME or blocked == LONGEST_BLOCK then
      shot("no-way-back.png")
      error("no way back from " .. table.concat(shown_windows(), ", ") .. "; see no-way-back.png", 2)
    elseif control then
      tries[control.path], taps = (tries[control.path] or 0) + 1, taps + 1
      tap(control.point)
      wait(0.1)
    else
      blocked = blocked + 1
      wait(1)
    end
  end
end

local function find_control(path)
  for _, control in ipairs(controls()) do
    if control.path == path then return control end
  end
end

--- Goes home and taps a route, a list of control paths, the last one through `tap_last`. False where it is cut.
function explorer.follow(route, tap_last)
  explorer.go_home()
  for step, path in ipairs(route) do
    local control = find_control(path)
    if not control then return false end
    (step == #route and tap_last or tap)(control.point)
    wait(0.2)
  end
  return true
end

--- Taps every button and toggle that can be reached from home, but the one that quits and the greyed entries. Gives a
--- list of `{window, route}` with the shortest route to each window that opened. `visit` is called after each route,
--- and the controls whose names are keys of `avoided` are left alone; both are optional.
function explorer.explore(visit, avoided)
  local routes, seen_controls = { {} }, {}
  local found, seen_windows = {}, {}
  for _, route in ipairs(routes) do
    if explorer.follow(route) then
      if visit then visit() end
      for _, window in ipairs(shown_windows()) do
        if not seen_windows[window] then table.insert(found, { window = window, route = route }) end
        seen_windows[window] = true
      end
      for _, control in ipairs(controls()) do
        local is_tapped = control.kind == "button" or control.kind == "toggle"
        local is_avoided = detour(control) == math.huge or is_greyed_entry(control)
          or avoided and avoided[control.node.name]
        if is_tapped and not is_avoided and not seen_controls[control.path] then
          seen_controls[control.path] = true
          local longer = { table.unpack(route) }
          table.insert(longer, control.path)
          table.insert(routes, longer)
        end
      end
    end
  end
  explorer.go_home()
  return found
end

--- Explores, and gives a function that opens and closes every window with a template: by its route, or by name where
--- no tap in the game leads to it. That function's `opening(window, open)` has to call `open`.
function explorer.plan_tour()
  local routes = {}
  for _, place in ipairs(explorer.explore()) do routes[place.window] = place.route end
  -- The battlefield, which is open at home, opens again on the way back from another tab.
  local tabs = find("QLMainSelectPanelManager")
  local function path_of(button)
    for _, control in ipairs(controls()) do
      if control.node == find(tabs, button):GetNode() then return control.path end
    end
  end
  routes.UIQLMLFightPanel = { path_of("btnSelect1"), path_of("btnSelect3") }

  return function(opening)
    for _, window in ipairs(all_windows()) do
      local route = routes[window]
      if route then
        explorer.follow(route, function(place) opening(window, function() tap(place) end) end)
      else
        explorer.go_home()
        opening(window, function() UIManagerTools.Open(window) end)
        wait(0.2)
        UIManagerTools.Close(window)
      end
    end
    explorer.go_home()
  end
end

return explorer
