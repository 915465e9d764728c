-- The backpack lists what the player holds, tab by tab; it opens the partner chests that the mall sells, follows the
-- pills as they are used, and shows the same after a restart.
local expect = require("support.expect")
local explorer = require("support.explorer")
local shop = require("support.shop")

local Field, Bag, Picker, Popup = "UIQLMLFightPanel", "UIQLBeiBaoPanel", "UIHuoBanSelectPanel", "UIQLChouJiangShowPanel"
local LineUp, Detail = "UILingShouPanel", "UIUserAttibutePanel"
local Bar, Welfare = "QLMainSelectPanelManager", "UIQLFuLiPanel"
local Mall, Offer = "UIQLShangChenPanel", "UIQLShangChengItemPanel"
local OWNED_IMMORTAL = 1017
local TABS = { "btnQuanBu", "btnDaoJu", "btnFaBao", "btnCaiLiao", "btnXiaoHao", "btnQiTa" }
local ITEMS, PILLS, OTHER = 2, 5, 6

-- The shown cells as "id count", in their order.
local function listed()
  local shown = {}
  for _, cell in ipairs(find(Bag, "softTF"):Children()) do
    local item = cell:GetComponent("QLBeiBaoItem")
    table.insert(shown, item.baoData.id .. " " .. text(item.txCount))
  end
  return shown
end

local function count_of(id)
  for _, entry in ipairs(listed()) do
    local shown, count = entry:match("^(%d+) (.*)$")
    if tonumber(shown) == id then return count end
  end
end

local function cell_of(id)
  for index, cell in ipairs(find(Bag, "softTF"):Children()) do
    if cell:GetComponent("QLBeiBaoItem").baoData.id == id then return ("softTF/%d"):format(index - 1) end
  end
  error("no cell of " .. id)
end

local function open_bag(tab)
  tap(Field, "btnBeiBao")
  wait_for(Bag)
  tap(Bag, TABS[tab])
end

local function close_bag()
  tap(Bag, "btnReturn")
  expect.eventually(function() return not is_open(Bag) end)
end

-- The entries of each tab are those that the player holds, the best quality first.
local function check_tabs()
  local lists = QLBeiBaoManager.Instance
  local sources = { lists.GetAllBeiBaoMap, lists.GetDaoJuMap, lists.GetFaBaoMap, lists.GetCaiLiaoMap,
                    lists.GetXiaoHaoPingMap, lists.GetQiTaMap }
  for index, source in ipairs(sources) do
    tap(Bag, TABS[index])
    local expected, last = {}, math.huge
    for _, entry in ipairs(source(lists)) do table.insert(expected, entry.id .. " " .. entry.count) end
    local shown = listed()
    for _, cell in ipairs(find(Bag, "softTF"):Children()) do
      local quality = cell:GetComponent("QLBeiBaoItem").baoData.pingZhiLv
      assert(quality <= last, "the best first in tab " .. index)
      last = quality
    end
    table.sort(expected)
    table.sort(shown)
    expect.same(shown, expected, "tab " .. index)
    expect.equal(is_shown(Bag, "objKong"), #shown == 0)
  end
end

-- Claims every popup queued: a partner met already comes with its soul jade in a popup of its own. Gives the names and
-- ids of all the entries.
local function claim_all()
  local names, ids = shop.claim()
  expect.eventually(function()
    if is_open(Popup) and is_shown(Popup, "btnUI1Return") then tap(Popup, "btnUI1Return") end
    return #QLJiangLiManager.Instance:GetAllMap() == 0 and not is_open(Popup)
  end, 10, "every popup claimed")
  return names, ids
end

local function buy_chest(name)
  tap(shop.card(name))
  wait_for(Offer)
  tap(Offer, "itemB.btnGouMai")
  expect.same(shop.claim(), { name })
end

-- Opens the chosen chest for that partner, picked among the immortals.
local function pick(partner)
  tap(Bag, cell_of(mall.ChosenChest))
  tap(Bag, "itemB.btnOpen")
  wait_for(Picker)
  tap(Picker, "btnXianPing")
  for index, cell in ipairs(find(Picker, "itemTF"):Children()) do
    local shown = cell:GetComponent("UiHuoBanObjSelectItem").huoBanData
    if shown.Id == partner then tap(Picker, "itemTF/" .. (index - 1)) end
  end
  tap(Picker, "btnQueRenXuanZe")
  expect.eventually(function() return not is_open(Picker) end)
end

enter_game()
open_bag(PILLS)
local function pill(id, count) return id .. " " .. (count or QLPropManager.Instance:GetData(id)) end
expect.same(listed(), { pill(item.ClearPill, 1), pill(item.NascentPill, 120), pill(item.FoundationPill) })
tap(Bag, cell_of(item.NascentPill))
expect.equal(text(Bag, "itemA.txName"), "元婴丹")
expect.equal(text(Bag, "itemA.txCount"), "拥有数量: 120")
expect.equal(is_shown(Bag, "itemB"), false)
check_tabs()
close_bag()

-- A new account's soul jade buys a random chest and two chosen ones in the mall.
tap(Bar, "btnSelect5")
wait_for(Welfare)
tap(Welfare, "btnShangCheng")
wait_for(Mall)
expect.eventually(function() return QLPropManager.Instance:GetData(mall.SoulJade) == "250" end, 10)
buy_chest("随机伙伴宝箱")
buy_chest("自选伙伴宝箱")
buy_chest("自选伙伴宝箱")
shop.buy_spirit()
explorer.go_home()

open_bag(ITEMS)
expect.equal(count_of(mall.RandomChest), "1")
expect.equal(count_of(mall.ChosenChest), "2")
tap(Bag, TABS[OTHER])
local spirit = QLYuanShengManager.Instance.allYongYouStr[1]
expect.same(listed(), { spirit.YuanShengId .. " 1" })
expect.equal(text(Bag, "itemA.txName"), "元神")
for index, name in ipairs({ "all", "items", "treasures", "materials", "pills", "other" }) do
  tap(Bag, TABS[index])
  wait(0.3)
  shot("UIQLBeiBaoPanel-" .. name .. ".png")
end
tap(Bag, TABS[ITEMS])

-- The random chest gives someone: one not met yet joins, one met already comes with soul jade in its place. The list
-- is built again without the chest.
local partners = QLHuoBanManager.Instance
tap(Bag, cell_of(mall.RandomChest))
expect.equal(is_shown(Bag, "itemB"), true)
expect.equal(is_shown(Bag, "itemA"), false)
shot("UIQLBeiBaoPanel-chest.png")
tap(Bag, "itemB.btnOpen")
local _, drawn = claim_all()
if #drawn == 2 then expect.equal(drawn[2], mall.SoulJade, "a partner met already") end
expect.equal(#drawn <= 2, true)
expect.equal(partners:IsYongYouThisHuoBan(drawn[1]), true)
expect.equal(count_of(mall.RandomChest), nil)

-- The chosen ones: an immortal owned already is only taken when picked a second time; the first time a newcomer is.
toasts()
pick(OWNED_IMMORTAL)
expect.same(toasts(), { "当前伙伴已经拥有,如果再次选择将会兑换成别的道具......" })
expect.equal(count_of(mall.ChosenChest), "2")
-- An immortal not met yet, which the random chest may have been.
local newcomer
for id = 1001, 1040 do
  local row = QLHuoBanDataManager.Instance:GetData(id)
  if not newcomer and row and row.PingZhiLv == 5 and not partners:IsYongYouThisHuoBan(id) then newcomer = id end
end
pick(newcomer)
expect.same(shop.claim(), { QLHuoBanDataManager.Instance:GetData(newcomer).Name })
expect.equal(partners:IsYongYouThisHuoBan(newcomer), true)
expect.equal(count_of(mall.ChosenChest), "1")

-- The second, for the owned immortal picked twice, comes as soul jade.
local jade = QLPropManager.Instance:GetPropCount(mall.SoulJade).numberB
pick(OWNED_IMMORTAL)
expect.same(toasts(), { "当前伙伴已经拥有,如果再次选择将会兑换成别的道具......" })
pick(OWNED_IMMORTAL)
local _, converted = claim_all()
expect.same(converted, { OWNED_IMMORTAL, mall.SoulJade })
expect.equal(QLPropManager.Instance:GetPropCount(mall.SoulJade).numberB > jade, true, "the soul jade is held")
expect.equal(count_of(mall.ChosenChest), nil)
close_bag()

-- Each pill, used where it serves: the player's cultivation burns foundation pills, and a partner's breakthrough the
-- other two.
local foundation = QLPropManager.Instance:GetPropCount(item.FoundationPill).numberB
tap(Field, "btnLingShow")
wait_for(LineUp)
tap(LineUp, "btnTuPo")
wait_for(Detail)
local breakthrough
for _, node in ipairs(find(Detail, "allPanelObj")) do
  breakthrough = breakthrough or node:GetComponent("QLHuoBanXQItemE")
end
expect.eventually(function() return text(breakthrough.txYuanYin):match("^拥有: 120") ~= nil end)
tap(breakthrough.btnYuanYingDan)
tap(breakthrough.btnQingXuanDan)
expect.eventually(function() return QLPropManager.Instance:GetData(item.ClearPill) == "0" end)
tap(Detail, "btnClose")
tap(LineUp, "btnClose")
expect.eventually(function()
  return QLPropManager.Instance:GetPropCount(item.FoundationPill).numberB < foundation
end, 220, "the player's cultivation spends foundation pills")
open_bag(PILLS)
expect.same(listed(), { pill(item.FoundationPill) })
tap(Bag, TABS[1])
local before = listed()
close_bag()

restart()
enter_game()
open_bag(1)
expect.same(listed(), before)
