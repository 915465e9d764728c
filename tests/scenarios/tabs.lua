-- The five tabs of the navigation bar, and the items on the character tab.
local expect = require("support.expect")

local Bar, Character = "QLMainSelectPanelManager", "UIQLUserPlayPanel"
local WINDOWS = { Character, "UIQLWanFaPanel", "UIQLMLFightPanel", "UIQLYuLePanel", "UIQLFuLiPanel" }
local BATTLEFIELD = 3

local function expect_tab(tab)
  for other, window in ipairs(WINDOWS) do expect.equal(is_open(window), other == tab, window) end
  expect.equal(QLMainSelectPanelManager.Instance.lvSelect, tab)
end

local function switch(tab)
  tap(Bar, "btnSelect" .. tab)
  wait(0.5)
  expect_tab(tab)
end

local function item_cell(name)
  for _, cell in ipairs(find(Character, "itemGrid"):Children()) do
    if cell:IsActiveSelf() and text(cell:GetComponent("ItemCell").nameTx) == name then return cell end
  end
end

enter_game()
for _, tab in ipairs { 1, 2, 4, 5 } do
  switch(tab)
  shot(WINDOWS[tab] .. ".png")
end
switch(BATTLEFIELD)

for _, way in ipairs { { 1, "btnClose" }, { 2, "btnMoLingZhanChang" }, { 4, "btnReturn" }, { 5, "btnReturn" } } do
  switch(way[1])
  tap(WINDOWS[way[1]], way[2])
  expect_tab(BATTLEFIELD)
end

switch(1)
tap(Character, "btnUserAttribute")
tap("UIUserAttibutePanel", "btnXiuLian")
tap("UIQLLingChiXiuLianPanel", "btnReturn")
tap(Character, "btnXiuLian")
tap("UIQLLingChiXiuLianPanel", "btnReturn")
expect_tab(1)

tap(item_cell("灵石"))
expect.equal(text("QLObjItem1", "txName"), "灵石")
tap("QLObjItem1", "btnReturn")

-- The items follow the server's word.
reply(op.Items, items.CountChanged, item.RedCrystal .. ";3,5")
expect.equal(text(item_cell("红晶"):Find("content/count")), "3亿")
reply(op.Items, items.CountChanged, item.RedCrystal .. ";0,0")
expect.equal(item_cell("红晶"), nil)
