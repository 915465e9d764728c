-- Rewards queue up, and each popup carries its own batch's caption.
local expect = require("support.expect")

local POPUP = "UIQLChouJiangShowPanel"

local function batch(counts)
  local entries = {}
  for _, pair in ipairs(counts) do
    table.insert(entries, QLJiangLiManager.Instance:GetOnePropQLJiangLiDataList(pair[1], pair[2], 1)[1])
  end
  return entries
end

local function close_with(button)
  expect.eventually(function() return is_shown(POPUP, button) end, 5)
  tap(POPUP, button)
  expect.equal(is_open(POPUP), false)
  wait(0.4)
end

enter_game()
local queue = QLJiangLiManager.Instance
queue:AddJiangLi(batch({{item.SpiritStone, 500}}), "每日签到")
queue:AddJiangLi({}, "空手而归")
local many = {{item.GoldStone, 30}, {item.FoundationPill, 12}, {item.SpiritCore, 1500}, {item.RedCrystal, 3},
              {item.FirstMaterial, 8}, {2030, 1}, {2037, 2}}
queue:AddJiangLi(batch(many), "秘境通关")

wait_for(POPUP)
expect.equal(text(POPUP, "txUI1Name"), "每日签到")
expect.equal(text(POPUP, "oneTF/0.txNumber"), "x500")
expect.equal(is_shown(POPUP, "btnUI1Return"), false, "it cannot be closed at once")
wait(0.6)
shot(POPUP .. "-one.png")
close_with("btnUI1Return")

expect.equal(text(POPUP, "txUI2Name"), "秘境通关")
wait(1)
expect.equal(text(POPUP, "txGuanBi"), "2 秒后可关闭")
expect.equal(find(POPUP, "twoTF"):ChildCount(), 3, "cells appear one by one")
wait(2)
expect.equal(text(POPUP, "twoTF/2.txNumber"), "x1500")
shot(POPUP .. ".png")
close_with("btnUI2Return")
expect.equal(is_open(POPUP), false, "nothing is left to show")

-- The three outcomes of a search.
toasts()
reply(op.Items, items.SearchResult, "1;0")
expect.same(toasts(), {"太古卷轴道具不足..."})
reply(op.Items, items.SearchResult, "2;0")
expect.equal(text("RemindMsgManager", "txXB"), "未寻找到宝物...")
reply(op.Items, items.SearchResult, "3")
expect.contains(errors(), "错误的数据...")
reply(op.Items, items.SearchResult, "3;" .. item.FoundationPill .. ",7")
wait_for(POPUP)
expect.equal(text(POPUP, "oneTF/0.txNumber"), "x7")
close_with("btnUI1Return")
