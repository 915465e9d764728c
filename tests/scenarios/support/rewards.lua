-- The reward popup (UIQLChouJiangShowPanel), as a player closes it.
local expect = require("support.expect")

local rewards = { POPUP = "UIQLChouJiangShowPanel" }
local POPUP = rewards.POPUP

--- Waits until the popup may be closed, pictures it when given a file name, closes it, and gives the names and the ids
--- that it showed. The popup shows its button once its entries have come in: one entry shows in the small popup,
--- several in the large one.
function rewards.claim(picture)
  wait_for(POPUP)
  local button
  expect.eventually(function()
    button = is_shown(POPUP, "btnUI1Return") and "btnUI1Return" or is_shown(POPUP, "btnUI2Return") and "btnUI2Return"
    return button
  end, 5, "the popup's button")
  if picture then shot(picture) end
  local names, ids = {}, {}
  for _, entry in ipairs(QLJiangLiManager.Instance:GetAllMap()) do
    table.insert(names, entry.Name)
    table.insert(ids, entry.Id)
  end
  tap(POPUP, button)
  expect.eventually(function() return not is_open(POPUP) end)
  return names, ids
end

return rewards
