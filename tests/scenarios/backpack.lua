-- The backpack lists what the player holds, tab by tab, and follows the pills as they are used.
local expect = require("support.expect")

local Field, Bag = "UIQLMLFightPanel", "UIQLBeiBaoPanel"
local LineUp, Detail = "UILingShouPanel", "UIUserAttibutePanel"
local TABS = { "btnQuanBu", "btnDaoJu", "btnFaBao", "btnCaiLiao", "btnXiaoHao", "btnQiTa" }
local PILLS = 5

-- The shown cells as "id count", in their order.
local function listed()
  local shown = {}
  for _, cell in ipairs(find(Bag, "softTF"):Children()) do
    local item = cell:GetComponent("QLBeiBaoItem")
    table.insert(shown, item.baoData.id .. " " .. text(item.txCount))
  end
  return shown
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
close_bag()
