-- What a player does in the partners' expedition window (UIQLXianLvPanel), by taps. Slots count from 0.
local expect = require("support.expect")
local rewards = require("support.rewards")

local expeditions = {
  WINDOW = "UIQLXianLvPanel",
  PICKER = "UIHuoBanSelectPanel",
  REWARD = rewards.POPUP,
  -- A new account's partners, who make a full party.
  PARTY = { 1009, 1005, 1006, 1001, 1002 },
}
local WINDOW, PICKER = expeditions.WINDOW, expeditions.PICKER

function expeditions.scrolls() return QLPropManager.Instance:GetPropCount(item.AncientScroll).numberB end

--- The party part of the window.
function expeditions.part() return find(WINDOW, "obj2"):GetComponent("QLXianLvLieDuiObj") end

--- Which of the party's button groups shows: 0 resting, 1 under way, 2 back.
function expeditions.shown_group()
  for i, group in ipairs(expeditions.part().btnObjs) do
    if is_shown(group) then return i - 1 end
  end
end

function expeditions.slot(i) return expeditions.part().allItems[i + 1] end

expeditions.close_reward = rewards.claim

--- From the battlefield.
function expeditions.open_window()
  tap("QLMainSelectPanelManager", "btnSelect2")
  wait_for("UIQLWanFaPanel")
  tap("UIQLWanFaPanel", "btnXianLv")
  wait_for(WINDOW)
end

function expeditions.open_party()
  tap(WINDOW, "btnLieDuiTanSuo")
  expect.equal(is_shown(WINDOW, "obj2"), true)
end

--- Picks the character `id` in the picker that a slot opened; `everyone` looks beyond the characters owned.
function expeditions.pick(id, everyone)
  wait_for(PICKER)
  if everyone then tap(PICKER, "btnAll") end
  local cells = find(PICKER, "itemTF")
  for i = 0, cells:ChildCount() - 1 do
    local cell = cells:Child(i):GetComponent("UiHuoBanObjSelectItem")
    if cell.huoBanData and cell.huoBanData.Id == id then
      tap(cells:Child(i))
      tap(PICKER, "btnQueRenXuanZe")
      return
    end
  end
  error("the picker has no character " .. id)
end

--- Sends the listed party from the open party part, lets the day pass and claims what it brings.
function expeditions.send_and_claim()
  local part = expeditions.part()
  tap(part.btnChuFa)
  expect.eventually(function() return expeditions.shown_group() == 1 end, 5, "the party is under way")
  pass_hours(24)
  expect.eventually(function() return expeditions.shown_group() == 2 end, 5, "the party is back")
  tap(part.btnLingQu)
  expeditions.close_reward()
  expect.eventually(function() return expeditions.shown_group() == 0 end, 5, "the party rests")
end

return expeditions
