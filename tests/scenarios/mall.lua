-- A new account in the mall, by taps alone: both chests bought, each kind of exchange made, the spirits' pool refreshed
-- and outlasted, spirits bought, viewed, attached and deleted; each grant shows in the reward popup, each refusal
-- toasts, and all of it outlasts a restart.
local expect = require("support.expect")
local rewards = require("support.rewards")
local store = require("support.shop")

local BAR, WELFARE, PLAY = "QLMainSelectPanelManager", "UIQLFuLiPanel", "UIQLWanFaPanel"
local MALL, ITEM, SELECT = store.WINDOW, store.OFFER, "UIQLYuanShengSelectPanel"

local shop, spirit_state, props = QLShangChengManager.Instance, QLYuanShengManager.Instance, QLPropManager.Instance

local function held(id) return props:GetPropCount(id).numberB end

local claim_reward, card = rewards.claim, store.card

-- Taps the slider of the exchange dialog where it stands at `share` of its range.
local function slide(share)
  local r = rect(ITEM, "itemA.txWuCountSlider")
  tap(Vector2(r[1] + (r[3] - r[1]) * share, (r[2] + r[4]) / 2))
end

local function exchange(name, share, picture)
  tap(card(name))
  wait_for(ITEM)
  if picture then shot(picture) end
  slide(share)
  local chosen = find(ITEM, "itemA").wuC
  tap(ITEM, "itemA.btnGouMai")
  expect.eventually(function() return not is_open(ITEM) end)
  return chosen
end

local function free_spirits() return #spirit_state:GetYongYouYuanShengKongXianData() end

enter_game()
toasts()
tap(BAR, "btnSelect5")
wait_for(WELFARE)
tap(WELFARE, "btnShangCheng")
wait_for(MALL)
expect.eventually(function() return held(mall.SoulJade) == 250 end, 10, "the newcomer's soul jade")
shot("UIQLShangChenPanel.png")

-- The chests: a random one and two chosen ones, and a second random one that the soul jade left does not pay.
tap(card("随机伙伴宝箱"))
wait_for(ITEM)
shot("UIQLShangChengItemPanel.chest.png")
tap(ITEM, "itemB.btnGouMai")
expect.same(claim_reward(), { "随机伙伴宝箱" })
for _ = 1, 2 do
  tap(card("自选伙伴宝箱"))
  wait_for(ITEM)
  tap(ITEM, "itemB.btnGouMai")
  expect.same(claim_reward(), { "自选伙伴宝箱" })
end
expect.equal(shop:GetShangChengPropCount(mall.RandomChest), 1)
expect.equal(shop:GetShangChengPropCount(mall.ChosenChest), 2)
expect.equal(held(mall.SoulJade), 0)
toasts()
tap(card("随机伙伴宝箱"))
wait_for(ITEM)
tap(ITEM, "itemB.btnGouMai")
expect.eventually(function() return #toasts() > 0 end)
expect.equal(shop:GetShangChengPropCount(mall.RandomChest), 1)

-- The exchanges: merit for gold spirit stones at 2/1, gold for ancient scrolls at 20/1, iron for copper at 10/1.
tap(MALL, "btnLie02")
wait(0.5)
shot("UIQLShangChenPanel.exchange.png")
expect.equal(exchange("金灵石", 1, "UIQLShangChengItemPanel.exchange.png"), 25000)
expect.same(claim_reward(), { "金灵石" })
expect.equal(held(mall.Merit), 0)
expect.equal(held(item.GoldStone), 25100)
local scrolls = exchange("太古卷轴", 0.05)
expect.equal(scrolls > 0 and scrolls < 100, true, "some scrolls")
expect.same(claim_reward(), { "太古卷轴" })
expect.equal(held(item.AncientScroll), scrolls)
expect.equal(held(item.GoldStone), 25100 - 20 * scrolls)
local iron = QLPropTwoManager.Instance:GetPropTwoData(item.FirstMaterial)
expect.equal(iron >= 10, true, "the newcomer's iron")
expect.equal(exchange("陨金矿石", 1), iron // 10)
expect.same(claim_reward(), { "陨金矿石" })
expect.equal(QLPropTwoManager.Instance:GetPropTwoData(item.FirstMaterial), iron % 10)
-- Nothing is left to pay with: the dialog offers nothing, and its button sends nothing.
sent()
exchange("陨金矿石", 1)
for _, message in ipairs(sent()) do expect.equal(message.op ~= op.Mall, true, "no exchange goes out") end

-- The pool: a paid refresh gives three new spirits for 1000 gold.
tap(MALL, "btnLie03")
wait(1.5)
expect.equal(text(MALL, "obj2.txCount"), "x1000")
expect.equal(text(MALL, "obj2.txCiShu"), "剩余次数: 10 / 10")
shot("UIQLShangChenPanel.pool.png")
local before = spirit_state.allChiZiStr[1].YuanShengId
tap(MALL, "obj2.btnShuaXing")
expect.eventually(function() return spirit_state.shengYuCiShu == 9 end)
expect.equal(spirit_state.allChiZiStr[1].YuanShengId ~= before, true, "a new pool")
expect.equal(held(item.GoldStone), 24100 - 20 * scrolls)
wait(1.5)
expect.equal(text(MALL, "obj2.txCount"), "x2000")

-- Two spirits bought, at the price each dialog shows.
for place = 0, 1 do
  local offered = spirit_state.allChiZiStr[place + 1]
  local gold = held(item.GoldStone)
  tap(find(MALL, "obj2").objMap[place + 1])
  wait_for(ITEM)
  if place == 0 then shot("UIQLShangChengItemPanel.spirit.png") end
  local price = spirit_state:GetYuanShengGoldByPingZhi(offered.PingZhiLv)
  expect.equal(text(ITEM, "itemC.goldTx"), "x" .. price)
  expect.equal(text(ITEM, "itemC.pzTx"), "品质: " .. QLPingZhiLvManager.Instance:GetPingZhiName(offered.PingZhiLv))
  tap(ITEM, "itemC.btnBuy")
  expect.same(claim_reward(), { "元神" })
  expect.eventually(function() return free_spirits() == place + 1 end)
  expect.equal(held(item.GoldStone), gold - price)
end

-- The spirits owned: one viewed and attached to the player's own character, the other deleted.
tap(MALL, "obj2.btnYuanSheng")
wait_for(SELECT)
shot("UIQLYuanShengSelectPanel.png")
local first = spirit_state.allYongYouStr[1].YuanShengId
tap(find(SELECT, "scorTF"):Children()[1])
wait_for(ITEM)
expect.equal(is_shown(ITEM, "itemC.btnCloseB"), true)
shot("UIQLShangChengItemPanel.view.png")
tap(ITEM, "itemC.btnCloseB")
expect.eventually(function() return not is_open(ITEM) end)
tap(SELECT, "mShow.btnSelect")
expect.eventually(function() return spirit_state:IsHaveYuanSheng(character.Player) end)
expect.equal(spirit_state:GetYuanShengByData(character.Player).YuanShengId, first)
expect.equal(free_spirits(), 1)

tap(MALL, "obj2.btnYuanSheng")
wait_for(SELECT)
toasts()
tap(SELECT, "mShow.btnDelect")
expect.same(toasts(), { "数据为空..." })
tap(find(SELECT, "scorTF"):Children()[1])
wait_for(ITEM)
tap(ITEM, "itemC.btnCloseB")
tap(SELECT, "mShow.btnDelect")
shot("UIQLYuanShengSelectPanel.delete.png")
tap(SELECT, "mShow.btnYes")
expect.eventually(function() return free_spirits() == 0 end)
expect.equal(#spirit_state.allYongYouStr, 1)

-- The pool outlasts its timer: a new one comes, with a fresh ten minutes.
local pool = spirit_state.allChiZiStr[3].YuanShengId
pass_hours(1)
wait(3)
expect.eventually(function() return spirit_state.allChiZiStr[3].YuanShengId ~= pool end, 10, "a refilled pool")
expect.equal(spirit_state.timeChiZi > 0 and spirit_state.timeChiZi <= spirits.RefillSeconds, true, "a fresh timer")
tap(MALL, "btnClose")

-- The 元神阁 of the play tab opens on the pool.
tap(BAR, "btnSelect2")
wait_for(PLAY)
tap(PLAY, "btnYuanShengGe")
wait_for(MALL)
expect.equal(is_shown(MALL, "obj2"), true)
tap(MALL, "btnClose")

restart()
enter_game()
shop, spirit_state, props = QLShangChengManager.Instance, QLYuanShengManager.Instance, QLPropManager.Instance
expect.eventually(function() return #spirit_state.allYongYouStr == 1 end, 10, "the spirits owned")
expect.equal(spirit_state:GetYuanShengByData(character.Player).YuanShengId, first)
expect.equal(shop:GetShangChengPropCount(mall.RandomChest), 1)
expect.equal(shop:GetShangChengPropCount(mall.ChosenChest), 2)
expect.equal(held(item.AncientScroll), scrolls)
