-- The line-up is edited by drag and drop, and is still there after a restart.
local expect = require("support.expect")
local outbox = require("support.outbox")

local LineUp = "UILingShouPanel"

local function open()
  tap("UIQLMLFightPanel", "btnLingShow")
  wait_for(LineUp)
  sent()
end

local function listed()
  local names = {}
  for _, cell in ipairs(find(LineUp, "itemTF"):Children()) do
    table.insert(names, text(cell:GetComponent("ItemCell").nameTx))
  end
  return table.concat(names, " ")
end

local function slots()
  local names = {}
  for index, node in ipairs(find(LineUp, "selectObjMap")) do
    local partner = node:GetComponent("UILSSelectItem").banData
    names[index] = partner and partner.Name or "-"
  end
  return table.concat(names, " ")
end

local function place(cell, slot)
  drag({ LineUp, "itemTF/" .. cell - 1 }, { LineUp, ("selectObjMap[%d]"):format(slot) })
end

--- The line-ups sent since the window opened, each without its user id.
local function requests() return outbox.values(op.Partners, partners.ChangeLineUp) end

enter_game()
open()
expect.equal(listed(), "青鸾 知微 凌霜 素弦 青禾 石敢 阿笛", "the best first, and never the player")
expect.equal(text(LineUp, "manNameTx"), "青鸾")
expect.equal(slots(), "凌霜 - - - -")
tap(LineUp, "btnYouXiu")
expect.equal(listed(), "素弦 青禾")
tap(LineUp, "btnAll")

-- The same partner in another slot is no change.
tap(LineUp, "selectObjMap[1]")
place(3, 4)
expect.equal(slots(), "- - - 凌霜 -")
tap(LineUp, "btnClose")
expect.equal(is_open(LineUp), false)
expect.same(requests(), {})

open()
tap(LineUp, "btnYiJianShangZheng")
expect.equal(slots(), "青鸾 知微 凌霜 素弦 青禾")
tap(LineUp, "btnClose")
shot("UILingShouPanel-question.png")
tap(LineUp, "btnSZClose")
expect.same(requests(), {}, "the changes are given up")

open()
tap(LineUp, "btnYiJianQingLi")
tap(LineUp, "btnClose")
tap(LineUp, "btnSZYes")
expect.same(requests(), { "" })

open()
expect.equal(slots(), "- - - - -")
place(6, 1)
place(2, 2)
place(5, 3)
place(1, 1)
place(2, 3)
place(2, 5)
expect.same(errors(), { "111:包含:1013" })
expect.equal(slots(), "青鸾 知微 青禾 - -", "a drop replaces, but places nobody twice")
shot("UILingShouPanel.png")
tap(LineUp, "btnShuXing")
expect.equal(text("UIUserAttibutePanel", "userNameTx"), "知微")
tap("UIUserAttibutePanel", "btnClose")
tap(LineUp, "btnSave")
expect.same(requests(), { "/1013;1006;1017" })

restart()
enter_game()
open()
expect.equal(slots(), "青鸾 知微 青禾 - -")
