-- The scenario functions themselves: each must fail where a player would, and report what really happened.
local expect = require("support.expect")

local LOGIN, REGISTER = "UILoginPanel", "UIRegisterPanel"

wait_for(LOGIN)
expect.fails(function() tap(LOGIN, "btnLogin") end, "is covered by")
expect.fails(function() tap(LOGIN, "btnServerA") end, "is hidden")
expect.fails(function() tap(LOGIN, "btnNone") end, "UILoginPanel btnNone: there is no field")
expect.fails(function() tap(REGISTER, "btnKuaiSu") end, "the window is not open")
expect.fails(function() is_open("UINoSuchPanel") end, "neither a window nor a component")
expect.fails(function() wait_for(REGISTER) end, "waited 60 seconds")

-- Paths and handles.
expect.equal(find(LOGIN, "objScMap[2]"), find(LOGIN):GetComponent(LOGIN).objScMap[2])
expect.equal(find(LOGIN, "/form/corner/0"), find(LOGIN, "btnAnno"))
expect.equal(find(LOGIN, "togYingSi.isOn"), false)
tap(find(LOGIN, "btnYSYes"))
expect.equal(is_shown(LOGIN, "objYS"), false)

type_into(LOGIN, "accountInput", "青鸾ab")
key("Backspace")
expect.equal(text(LOGIN, "accountInput"), "青鸾a")
type_into(find(LOGIN, "accountInput"), "")
toasts()
tap(LOGIN, "btnLogin")
expect.same(toasts(), { "请输入账号和密码" })
expect.same(toasts(), {})

-- A window leaves nothing behind.
local function visit()
  tap(LOGIN, "btnRegister")
  tap(REGISTER, "btnReturnLogin")
  wait(2)
  return stats()
end
local before, after = visit(), nil
for _ = 1, 20 do after = visit() end
for _, count in ipairs({ "nodes", "routines", "listeners", "assets" }) do
  expect.equal(after[count], before[count], count)
end
expect.equal(after.script_kb <= before.script_kb + 2, true, "the script's memory")

sent()
enter_game()
expect.contains(sent(), { op = op.Account, sub = account.QuickRegister })

local SETTINGS = "UIQLSetPanel"
UIManagerTools.Open(SETTINGS)
drag({ SETTINGS, "sliderBeiJing" }, Vector2(-900, 0))
expect.equal(find(SETTINGS, "sliderBeiJing.value"), 0.0)
drag(find(SETTINGS, "sliderBeiJing"), Vector2(900, 0))
expect.equal(find(SETTINGS, "sliderBeiJing.value"), 1.0)
tap(SETTINGS, "btnReturn")

-- A reply of the wrong kind is an error line, which reading takes away.
local NOVICE_FAILED = ("reply %d/%d failed"):format(op.Account, account.NoviceFlag)
reply(op.Account, account.NoviceFlag, "no number")
expect.contains(errors(), NOVICE_FAILED)

-- The same as raw bytes, in two halves.
local sample <close> = assert(io.open(debug.getinfo(1, "S").source:match("@(.-)[^/]*$") .. "../data/text.frame", "rb"))
local frame = sample:read(4) .. string.pack("<i4i4", op.Account, account.NoviceFlag) .. sample:read("a"):sub(9)
feed(frame:sub(1, 20))
expect.same(errors(), {})
feed(frame:sub(21))
expect.contains(errors(), NOVICE_FAILED)

reply(op.Account, account.NoviceFlag, account.Novice)
expect.equal(is_open("UIQLXinShouPanel"), true)

local old = find("UIQLXinShouPanel")
restart()
expect.equal(is_alive(old), false)
sent()
enter_game()
for _, message in ipairs(sent()) do
  expect.equal(message.op == op.Account and message.sub == account.QuickRegister, false, "registered again")
end
