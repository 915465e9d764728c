-- What window controllers are written with; docs/scripting.md shows how.
local Class = import("Class")

local BUTTON_SOUND = sound.Click
-- The templates give this tag to a frame's own way out: a dialog's × and a menu window's way back to the battlefield.
local WAY_OUT = "WayOut"

-- The methods that every controller has.
local Controller = {}

function Window.open(name, argument)
  UIManagerTools.Open(name, argument)
end

function Window.close(name)
  UIManagerTools.Close(name)
end

function Window.toast(text, seconds)
  RemindMsgManager.Instance:DebugLog(text, seconds or 1)
end

function Controller:close()
  Window.close(self.base.MyWindowName)
end

function Controller:listen(event, handler)
  assert(handler, "the handler is nil")
  local listeners = self._listeners
  if self.base:IsClosed() then return function() end end
  local id = event:Add(function(...) handler(self, ...) end, self.base)
  listeners[id] = event
  self._has_new_listeners = true
  return function()
    listeners[id] = nil
    event:Remove(id)
  end
end

-- A control has one handler a window, so a list can wire its cells anew each time it fills them.
local function wire(self, control, event, handler)
  local stop = self._controls[control]
  if stop then stop() end
  self._controls[control] = self:listen(event, handler)
end

function Controller:on_click(button, handler, sound)
  assert(handler, "the handler is nil")
  wire(self, button, button.onClick, function()
    if sound ~= false then AudioManager.Instance:PlayBtn(sound or BUTTON_SOUND) end
    handler(self)
  end)
  self._closers[button] = handler == Controller.close or nil
end

function Controller:on_change(control, handler)
  wire(self, control, control.onValueChanged, handler)
end

-- Cells come and go while their window stays open.
local function forget_destroyed_controls(self)
  self._has_new_listeners = false
  for id, event in pairs(self._listeners) do
    if not is_alive(event) then self._listeners[id] = nil end
  end
  for control in pairs(self._controls) do
    if not is_alive(control) then self._controls[control] = nil end
  end
  for button in pairs(self._closers) do
    if not is_alive(button) then self._closers[button] = nil end
  end
end

-- The shown window drawn above the others.
-- A button that the frame marks as its way out, or that the script wires to close the window.
local function is_way_out(self, button)
  return self._closers[button] or button:GetNode():Tag() == WAY_OUT
end

-- Of the shown ways out, the one drawn last: a popup's before its window's.
local function way_out(self)
  local found
  for _, button in ipairs(self.node:GetComponentsInChildren("Button")) do
    if is_way_out(self, button) and button.interactable and button:GetNode():IsActiveInHierarchy() then
      found = button
    end
  end
  return found
end

local function start_timer(self, seconds, handler, repeats)
  assert(handler, "the handler is nil")
  local timer = { due = Time.time + seconds, seconds = seconds, handler = handler, repeats = repeats }
  table.insert(self._timers, timer)
  return function() timer.ended = true end
end

function Controller:after(seconds, handler)
  return start_timer(self, seconds, handler, false)
end

function Controller:every(seconds, handler)
  return start_timer(self, seconds, handler, true)
end

local function run_timers(self)
  local timers, now = self._timers, Time.time
  for i = 1, #timers do
    local timer = timers[i]
    if not timer.ended and Time.HasReached(timer.due) and not self.base:IsClosed() then
      timer.ended = not timer.repeats
      -- After a long frame it fires once, not once for each time it missed.
      timer.due = timer.due + timer.seconds
      if timer.due < now then timer.due = now + timer.seconds end
      timer.handler(self)
    end
  end
  for i = #timers, 1, -1 do
    if timers[i].ended then table.remove(timers, i) end
  end
end

-- Gives the table to write the controller's methods in. `holder` is the class of `self.panel`, if not `name`.
function Window.define(name, holder)
  local own = setmetatable({}, { __index = Controller })
  local class = Class.define(name .. "Window", own)

  function class:OnAwake(argument)
    self._listeners, self._controls, self._closers, self._timers = {}, {}, {}, {}
    self.base:OnAwake(argument)
    self.node = self.base.MyGameObj
    self.panel = self.node:GetComponent(holder or name)
    if own.OnAwake then own.OnAwake(self, argument) end
  end

  function class:OnUpdate()
    if self._has_new_listeners then forget_destroyed_controls(self) end
    if self._timers[1] then run_timers(self) end
    if own.OnUpdate and not self.base:IsClosed() then own.OnUpdate(self) end
  end

  -- The window manager hands Esc to the top shown window, which presses its way out as a tap would.
  function class:OnEscape()
    local button = way_out(self)
    if button then button:Click() end
  end

  function class:OnClose()
    for id, event in pairs(self._listeners) do event:Remove(id) end
    self.base:OnClose()
    if own.OnClose then own.OnClose(self) end
  end

  return own
end
