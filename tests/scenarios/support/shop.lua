-- The mall, as a player buys in it: its cards, the reward popup that each purchase brings, and a spirit bought with
-- a new account's merit.
local expect = require("support.expect")
local rewards = require("support.rewards")

local shop = { WINDOW = "UIQLShangChenPanel", OFFER = "UIQLShangChengItemPanel", POPUP = rewards.POPUP }

--- The shown card of the open page that bears `name`.
function shop.card(name)
  for _, node in ipairs(find(shop.WINDOW, "uiScolTF"):Children()) do
    if node:IsActiveSelf() and text(node:GetComponent("QLShangChengObjItem").txName) == name then return node end
  end
  error("no card " .. name)
end

--- Closes the reward popup that a purchase brings, and gives the names and the ids that it showed.
shop.claim = rewards.claim

--- In the open mall, all the merit becomes gold spirit stones, and they buy the first spirit of the pool.
function shop.buy_spirit()
  tap(shop.WINDOW, "btnLie02")
  tap(shop.card("金灵石"))
  wait_for(shop.OFFER)
  local slider = rect(shop.OFFER, "itemA.txWuCountSlider")
  tap(Vector2(slider[3], (slider[2] + slider[4]) / 2))
  tap(shop.OFFER, "itemA.btnGouMai")
  shop.claim()
  tap(shop.WINDOW, "btnLie03")
  expect.eventually(function() return #QLYuanShengManager.Instance.allChiZiStr == 3 end)
  tap(find(shop.WINDOW, "obj2").objMap[1])
  wait_for(shop.OFFER)
  tap(shop.OFFER, "itemC.btnBuy")
  expect.same(shop.claim(), { "元神" })
end

return shop
