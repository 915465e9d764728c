-- Escape leaves a text field first; otherwise it closes the top window as its close or return button does, and on the
-- bare battlefield it does nothing. Every window that the explorer reaches and that shows a way out is tried.
local expect = require("support.expect")
local explorer = require("support.explorer")

local LOGIN, REGISTER, FIELD, REWARD = "UILoginPanel", "UIRegisterPanel", "UIQLMLFightPanel", "UIQLChouJiangShowPanel"
-- By what the player reads, or by the field's name where the label is a single glyph.
local function looks_like_way_out(control)
  local label, name = control.label, control.node.name
  return label == "×" or label == "关闭" or label:find("返回") ~= nil or name:find("^btnReturn") ~= nil
end

local function node_of(window)
  for _, open in ipairs(UIManager.Instance:OpenWindows()) do
    if open.MyWindowName == window then return open.MyGameObj end
  end
end

local function is_below(node, root)
  while node do
    if node == root then return true end
    node = node:Parent()
  end
  return false
end

local function shows_way_out(window)
  local root = node_of(window)
  for _, control in ipairs(controls()) do
    if control.kind == "button" and looks_like_way_out(control) and is_below(control.node, root) then return true end
  end
  return false
end

local function escape()
  key("Escape")
  wait(0.1)
end

-- Before the game: a popup of the login window goes first, and a focused field before its window.
wait_for(LOGIN)
tap(LOGIN, "btnYSYes")
escape()
expect.equal(is_open(LOGIN), true, "the login window has no way out")

tap(LOGIN, "btnServer")
expect.equal(is_shown(LOGIN, "objSelectSv"), true)
escape()
expect.equal(is_shown(LOGIN, "objSelectSv"), false)
expect.equal(is_open(LOGIN), true)

tap(find(LOGIN, "form/corner/btnAnno"):GetComponent("Button"))
wait_for("UIAnnoPanel")
escape()
expect.equal(is_open("UIAnnoPanel"), false, "Escape closes the announcements")

if not find(LOGIN, "togYingSi").isOn then tap(LOGIN, "togYingSi") end
tap(LOGIN, "btnRegister")
wait_for(REGISTER)
local field = find(REGISTER, "accountInput")
tap(field)
expect.equal(field:IsFocused(), true)
escape()
expect.equal(field:IsFocused(), false)
expect.equal(is_open(REGISTER), true, "the first Escape only leaves the field")
escape()
expect.equal(is_open(REGISTER), false, "the second Escape closes the window")

-- The real-name check comes with a saved account.
tap(LOGIN, "btnRegister")
wait_for(REGISTER)
tap(REGISTER, "btnKuaiSu")
expect.eventually(function() return not is_open(REGISTER) end)
demand_real_name(true)
tap(LOGIN, "btnLogin")
expect.eventually(function() return is_shown(LOGIN, "btnRZSelf") end)
tap(LOGIN, "btnRZSelf")
wait_for("UIAutiPanel")
escape()
expect.equal(is_open("UIAutiPanel"), false, "Escape closes the real-name check")
expect.equal(is_shown(LOGIN, "btnRZSelf"), true)
escape()
expect.equal(is_shown(LOGIN, "btnRZSelf"), false, "Escape leaves the choice of the real-name check")
explorer.go_home()
demand_real_name(false)

enter_game()
local home = shown_windows()
key("Escape")
wait(0.5)
expect.same(shown_windows(), home, "Escape on the battlefield")

local tried = {}
for _, place in ipairs(explorer.explore()) do
  local window = place.window
  if window ~= FIELD and explorer.follow(place.route) and is_open(window) and shows_way_out(window) then
    local below = shown_windows()
    key("Escape")
    expect.eventually(function() return not is_open(window) end, 2, "Escape closes " .. window)
    for _, other in ipairs(below) do
      if other ~= window then expect.equal(is_open(other), true, "Escape on " .. window .. " closed " .. other) end
    end
    table.insert(tried, window)
  end
end
explorer.go_home()

-- The reward's window opens only once a floor is cleared, and lets itself be closed only after a while.
tap(FIELD, "togNext")
expect.eventually(function() return is_shown(FIELD, "objLingQu") end)
tap(FIELD, "btnLingQu")
wait_for(REWARD)
escape()
expect.equal(is_open(REWARD), true, "the reward may not be closed yet")
expect.eventually(function() return is_shown(REWARD, "btnUI1Return") or is_shown(REWARD, "btnUI2Return") end)
key("Escape")
expect.eventually(function() return not is_open(REWARD) end, 2, "Escape closes the reward")
table.insert(tried, REWARD)

-- Seventeen windows show a way out today; fewer means the explorer lost its way to some.
assert(#tried >= 17, "Escape was tried on " .. table.concat(tried, ", ") .. " only")
