-- The toast, the marquee and the bottom line keep clear of the top window's title and controls, and of each other, in
-- the first window and in the smallest.
local expect = require("support.expect")
local LOGIN, REGISTER, PLAY, Bar, Messages = "UILoginPanel", "UIRegisterPanel", "UIQLWanFaPanel",
  "QLMainSelectPanelManager", "RemindMsgManager"

local screen = require("support.screen")

--- Whether two rectangles cover each other in any of the window sizes the game allows, as their pixels show them.
local function overlap(a, b)
  for _, size in ipairs(screen.WINDOWS) do
    if screen.overlap(screen.pixels(a, size), screen.pixels(b, size)) then return true end
  end
  return false
end

--- Shows a message in each area, and checks every shown area against the title and all that can be pressed now.
local function expect_clear(where, title)
  RemindMsgManager.Instance:DebugLog2("恭喜道友探得" .. ColorTools.GetColorMsg("太古卷轴", 4) .. "，秘境已至第 128 层")
  RemindMsgManager.Instance:DebugLog3("锻造失败")
  wait(0.5)
  shot("messages-" .. where .. ".png")
  local kept = {}
  if title then kept[#kept + 1] = { rect(title), "the title" } end
  for _, control in ipairs(controls()) do
    -- The fighters on the field walk about; they are no place for a message to keep.
    if not control.path:find("/stage/", 1, true) then kept[#kept + 1] = { rect(control.node), control.path } end
  end
  local areas = {}
  for _, area in ipairs { "showObj", "objGD", "objXB" } do
    expect.equal(is_shown(Messages, area), true, where .. ": " .. area .. " is shown")
    local box = rect(Messages, area)
    for _, other in ipairs(kept) do
      expect.equal(overlap(box, other[1]), false, where .. ": " .. area .. " covers " .. other[2])
    end
    for name, placed in pairs(areas) do
      expect.equal(overlap(box, placed), false, where .. ": " .. area .. " covers " .. name)
    end
    areas[area] = box
  end
  wait(13)
end

wait_for(LOGIN)
wait(2)
toasts()
tap(LOGIN, "btnYSNo")
tap(LOGIN, "btnLogin")
expect.same(toasts(), { "请先阅读并同意隐私协议" })
expect_clear("consent", find(LOGIN, "objYS/sheet/heading"))
tap(LOGIN, "btnYSYes")

tap(LOGIN, "btnRegister")
wait_for(REGISTER)
RemindMsgManager.Instance:DebugLog("账号须为3至20位文字、字母、数字或下划线,密码须为6至20位", 2)
expect_clear("register", find(REGISTER, "heading"))
tap(REGISTER, "btnReturnLogin")

enter_game()
RemindMsgManager.Instance:DebugLog("灵石不足...", 2)
expect_clear("battlefield")

tap(Bar, "btnSelect2")
wait_for(PLAY)
RemindMsgManager.Instance:DebugLog("恭喜您,默认角色的境界提升了", 2)
expect_clear("play", find(PLAY, "heading"))
