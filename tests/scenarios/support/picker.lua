-- The partner picker, as a player uses it: the cell of a character, then 确认选择.
local expect = require("support.expect")

local picker = { WINDOW = "UIHuoBanSelectPanel" }

local function confirm()
  tap(picker.WINDOW, "btnQueRenXuanZe")
  expect.eventually(function() return not is_open(picker.WINDOW) end)
end

--- Taps the cell of the character `id` among all, and confirms.
function picker.choose(id)
  wait_for(picker.WINDOW)
  tap(picker.WINDOW, "btnAll")
  for index = 0, find(picker.WINDOW, "itemTF"):ChildCount() - 1 do
    if find(picker.WINDOW, "itemTF/" .. index):GetComponent("UiHuoBanObjSelectItem").huoBanData.Id == id then
      tap(picker.WINDOW, "itemTF/" .. index)
    end
  end
  confirm()
end

--- Taps the shown cell that bears `name`, and confirms.
function picker.choose_named(name)
  wait_for(picker.WINDOW)
  for index, cell in ipairs(find(picker.WINDOW, "itemTF"):Children()) do
    if cell:IsActiveSelf() and text(cell:GetComponent("ItemCell").nameTx) == name then
      tap(picker.WINDOW, "itemTF/" .. index - 1)
    end
  end
  confirm()
end

return picker
