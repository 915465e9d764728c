-- Five partners go on an expedition, the day passes, they bring back their goods; then the map is searched, by hand
-- and on its own until the scrolls run out; and a restart keeps all of it.
local expect = require("support.expect")
local outbox = require("support.outbox")
local expeditions = require("support.expeditions")
local FIELD = "UIQLMLFightPanel"
local WINDOW, PICKER, REWARD = expeditions.WINDOW, expeditions.PICKER, expeditions.REWARD
local PARTNERS = expeditions.PARTY
local ORE = item.FirstMaterial  -- 陨铁矿石, which 花州 yields

local function held(id) return QLPropManager.Instance:GetPropCount(id) end
local function material(id) return QLPropTwoManager.Instance:GetPropTwoData(id) end
local scrolls, part, shown_group = expeditions.scrolls, expeditions.part, expeditions.shown_group
local slot = expeditions.slot
local close_reward, open_window, open_party, pick =
  expeditions.close_reward, expeditions.open_window, expeditions.open_party, expeditions.pick

enter_game()

-- The battlefield's floors pay the scrolls that searches cost.
tap(FIELD, "togNext")
expect.eventually(function() return is_shown(FIELD, "objLingQu") end, 60, "a floor reward")
wait(30)
tap(FIELD, "btnLingQu")
close_reward()
local scrolls_won = scrolls()
assert(scrolls_won >= 2, "the floors paid scrolls")

open_window()
expect.contains(text(WINDOW, "txDis"), "花州")
expect.equal(text(WINDOW, "txNum"), "太古卷轴: " .. scrolls_won)
tap(WINDOW, "btnB")
expect.contains(text(WINDOW, "txDis"), "天灵州")
tap(WINDOW, "btnA")

-- The party: nobody cannot depart, nor can one partner go twice, nor the player.
open_party()
expect.equal(shown_group(), 0)
expect.contains(text(part().disTx), "休整中...")
toasts()
sent()
tap(part().btnChuFa)
expect.same(toasts(), { "当前派遣伙伴都为空,无法出发探险..." })
expect.equal(outbox.count(op.Forging, forging.Depart), 0)

for i, id in ipairs(PARTNERS) do
  tap(slot(i - 1))
  pick(id)
end
tap(slot(0))
pick(PARTNERS[2])
expect.same(toasts(), { "队列中已经有我们的这个伙伴了..." })
tap(slot(0))
pick(character.Player)
expect.same(toasts(), { "不可以选择主角..." })
tap(slot(0))
pick(1018, true)
expect.same(toasts(), { "当前伙伴我们未拥有,不能进入队列中..." })
expect.equal(slot(0).id, PARTNERS[1])
shot("UIQLXianLvPanel-party.png")

sent()
tap(part().btnChuFa)
expect.eventually(function() return shown_group() == 1 end, 5, "the party is under way")
expect.same(toasts(), { "队列冒险设置成功了..." })
expect.contains(text(part().disTx), "探险中...")
wait(2)
expect.contains(text(part().timeTx), "23:59:5")
tap(slot(2))
expect.same(toasts(), { "队伍再探索中,不能选择伙伴..." })
expect.equal(is_open(PICKER), false)

-- A restart finds the party under way.
restart()
enter_game()
open_window()
open_party()
expect.eventually(function() return shown_group() == 1 end, 5, "the party is still under way")
expect.equal(QLXianLvManager.Instance.ListLieDui, table.concat(PARTNERS, ","))

-- The day passes; the goods are claimed.
pass_hours(24)
expect.eventually(function() return shown_group() == 2 end, 5, "the party is back")
expect.equal(text(part().timeTx), "00:00:00")
local ore = material(ORE)
tap(part().btnLingQu)
wait_for(REWARD)
wait(2)
shot("UIQLXianLvPanel-claim.png")
close_reward()
expect.eventually(function() return shown_group() == 0 end, 5, "the party rests")
expect.equal(material(ORE), ore + 4 * #PARTNERS)
expect.equal(held(item.ClearPill).numberB >= 1, true)
tap(part().btnReturns[1])
expect.equal(is_shown(WINDOW, "obj2"), false)

-- A search by hand: the marker roams until the timer ends, then the server answers.
tap(WINDOW, "btnMap[1]")
expect.equal(is_shown(WINDOW, "objSouSuo"), true)
tap(WINDOW, "btnSouSuoYes")
expect.equal(is_shown(WINDOW, "objSouSuoImg"), true)
expect.equal(QLSkillChanChuManager.Instance.timeC, 1)
wait(1)
shot("UIQLXianLvPanel-search.png")
expect.eventually(function() return scrolls() == scrolls_won - 1 end, 12, "a scroll is spent")
expect.equal(is_shown(WINDOW, "objSouSuoImg"), false)
if is_open(REWARD) then close_reward() end

-- On its own it goes on until the scrolls run out.
tap(WINDOW, "togZiDong")
expect.equal(QLXianLvManager.Instance.IsZiDong, true)
toasts()
tap(WINDOW, "btnMap[4]")
tap(WINDOW, "btnSouSuoYes")
expect.eventually(function() return scrolls() == 0 end, 12 * scrolls_won, "the scrolls are spent")
expect.equal(is_open(REWARD), false)
expect.eventually(function()
  for _, toast in ipairs(toasts()) do
    if toast == "太古卷轴道具不足..." then return true end
  end
end, 12, "the last search finds no scroll")
expect.equal(text(WINDOW, "txNum"), "太古卷轴: 0")
shot("UIQLXianLvPanel.png")
tap(WINDOW, "btnReturn")

-- After a restart, the goods and the rested party are still there.
local kept = material(ORE)
restart()
enter_game()
expect.equal(material(ORE), kept)
open_window()
open_party()
expect.equal(shown_group(), 0)
expect.equal(QLXianLvManager.Instance.ListLieDui, table.concat(PARTNERS, ","))
