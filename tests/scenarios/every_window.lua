-- Every window that has a template is opened as a player would open it, and left again, and no button on the way is
-- dead; every greyed entry says that it is not open yet. The explorer finds what taps alone lead to; only a window that
-- needs more than that takes a step here.
local expect = require("support.expect")
local explorer = require("support.explorer")

local LOGIN, BATTLEFIELD = "UILoginPanel", "UIQLMLFightPanel"
local WAYS_INTO_THE_GAME = { btnLogin = true, btnTapLogin = true }
local SECONDS_TO_SETTLE = 0.5

local met = {}
local tapped_entries = {}

-- Each greyed entry on the screen, once.
local function tap_greyed_entries()
  for _, control in ipairs(controls()) do
    local slot = control.node:GetComponent("EntrySlot")
    if slot and not slot.isOpen and not tapped_entries[control.path] then
      tapped_entries[control.path] = true
      toasts()
      tap(control.point)
      expect.same(toasts(), { WindowEntries.NotOpenYet }, control.path)
    end
  end
end

local function inspect()
  expect.same(dead_buttons(), {}, "buttons without a listener")
  for _, window in ipairs(shown_windows()) do
    if not met[window] then
      met[window] = true
      wait(SECONDS_TO_SETTLE)
      shot(window .. ".png")
    end
  end
  tap_greyed_entries()
end

local function meet(window)
  wait_for(window)
  inspect()
end

local function leave(window)
  expect.eventually(function() return not is_open(window) end, 10, window .. " closes")
end

-- Before the game.
meet(LOGIN)
tap(LOGIN, "btnYSYes")
explorer.explore(inspect, WAYS_INTO_THE_GAME)

-- No feature changes the scene yet, so this is the one window that no player can meet.
GameSceneManager.Instance:LoadScene("Empty")
meet("UILoadingPanel")
leave("UILoadingPanel")

if not find(LOGIN, "togYingSi").isOn then tap(LOGIN, "togYingSi") end
tap(LOGIN, "btnRegister")
meet("UIRegisterPanel")
tap("UIRegisterPanel", "btnKuaiSu")
leave("UIRegisterPanel")

demand_real_name(true)
tap(LOGIN, "btnLogin")
expect.eventually(function() return is_shown(LOGIN, "btnRZSelf") end)
tap(LOGIN, "btnRZSelf")
meet("UIAutiPanel")
explorer.go_home()
demand_real_name(false)

tap(LOGIN, "btnLogin")
meet("UIQLWaitPanel")
meet("UIQLXinShouPanel")
explorer.go_home()

-- In the game, with a floor reward to claim.
tap(BATTLEFIELD, "togNext")
expect.eventually(function() return is_shown(BATTLEFIELD, "objLingQu") end)
explorer.explore(inspect)

-- The seal window shows its second part only while a partner cultivates, and leads from it to the combining.
explorer.go_home()
tap("QLMainSelectPanelManager", "btnSelect2")
tap("UIQLWanFaPanel", "btnHongYing")
if is_shown("UIQLHongYinPanel", "itemA") then
  tap("UIQLHongYinPanel", "itemA.btnSelect")
  tap("UIHuoBanSelectPanel", "btnXianPing")
  tap("UIHuoBanSelectPanel", "itemTF/0")
  tap("UIHuoBanSelectPanel", "btnQueRenXuanZe")
  tap("UIQLHongYinPanel", "itemA.btnPuTong")
  leave("UIQLHongYinPanel")
  tap("UIQLWanFaPanel", "btnHongYing")
end
wait_for("UIQLHongYinPanel")
wait(SECONDS_TO_SETTLE)
shot("UIQLHongYinPanel-cultivating.png")
inspect()
tap("UIQLHongYinPanel", "itemB.btnHeCheng")
wait_for("UIQLHongYinAddPanel")
wait(SECONDS_TO_SETTLE)
shot("UIQLHongYinAddPanel-combining.png")
inspect()
explorer.go_home()

-- No built mode leaves the main panel yet, so the home window opens as the scene code reopens the main window.
expect.equal(QLSceneUIManager.Instance.CurrentType, ScenePanelType.MainPanel)
QLSceneUIManager.Instance:OpenPanelByUpOpenPanel()
meet("UIQLHomePanel")
tap("UIQLHomePanel", "btnMoLing")
leave("UIQLHomePanel")
explorer.go_home()

local missed = {}
for _, window in ipairs(all_windows()) do
  if not met[window] then table.insert(missed, window) end
end
expect.same(missed, {}, "windows that were never reached")
