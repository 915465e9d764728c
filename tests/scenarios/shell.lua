-- The navigation bar, the maps, the messages and the two popups.
local expect = require("support.expect")

local Bar, Help, Detail = "QLMainSelectPanelManager", "UIQLNeiRongPanel", "UIQLObjXiangQingPanel"

wait_for("UILoginPanel")
expect.fails(function() tap(Bar, "btnSuoXiao") end, "hidden")
enter_game()
expect.contains(AudioManager.Instance.pathBgm, "music")

-- The messages are drawn over all else and take no click.
QLMapManager.Instance:LoadMap(1)
local messages = RemindMsgManager.Instance
wait(3)
messages:DebugLog2("恭喜道友探得" .. ColorTools.GetColorMsg("太古卷轴", 4) .. "，秘境已至第 128 层")
wait(5)
messages:DebugLog("灵石不足...", 2)
messages:DebugLog3("锻造失败")
wait(0.5)
shot("messages.png")

tap(Bar, "btnSuoXiao")
expect.contains(AudioManager.Instance.pathBtn, "click")
expect.fails(function() tap(Bar, "btnSelect3") end, "hidden")
QLMapManager.Instance:LoadMap(2)
GameStartManager.Instance.objMainCam.anchoredPosition = Vector3(-7300, -3800, 0)
wait(8)
shot("map2.png")
tap(Bar, "btnSuoXiao")
tap(Bar, "btnSelect3")

local function read_help(id, title, picture)
  QLNeiRongManager.Instance:OpenPanel(id, title)
  wait_for(Help)
  if picture then shot(picture) end
  local shown = text(Help, "txBiaoTi") .. "|" .. text(Help, "txDis")
  tap(Help, "btnReturn")
  expect.equal(is_open(Help), false)
  return shown
end

expect.contains(read_help(1003, ""), "详情|1:物资的交易渠道...\n\n2:")
expect.contains(read_help(7, "别的"), "别的|1:物资的交易渠道", "an unknown id keeps the last text")
expect.contains(read_help(1004, "境界", "UIQLNeiRongPanel-realms.png"), "筑基")
expect.contains(QLNeiRongManager.Instance.strDis, "<nobr><color=#22E210>炼气境</color></nobr>,")

-- Each colour of the realm list reads on the help's page at 4:1 or better, as the accessibility guidelines count it.
local function luminance(red, green, blue)
  local function linear(c)
    return c <= 0.04045 and c / 12.92 or ((c + 0.055) / 1.055) ^ 2.4
  end
  return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue)
end
QLNeiRongManager.Instance:OpenPanel(QLNeiRongManager.RealmsHelp, "境界")
wait_for(Help)
local page = find(Help, "page"):GetComponent("Image").color
local dark = luminance(page.r, page.g, page.b)
for _, word in ipairs { ColorType.LvSe, ColorType.LanSe, ColorType.ZiSe, ColorType.HuangSe } do
  local hex = ColorTools.GetColorWordMsg("", word):match("#(%x+)>")
  local bytes = {}
  for pair in hex:gmatch("%x%x") do bytes[#bytes + 1] = tonumber(pair, 16) / 255 end
  local ratio = (luminance(bytes[1], bytes[2], bytes[3]) + 0.05) / (dark + 0.05)
  expect.equal(ratio >= 4, true, hex .. " reaches only " .. ratio)
end
tap(Help, "btnReturn")
expect.contains(read_help(1005, "炼丹", "UIQLNeiRongPanel.png"), "1:离开炼丹界面后依旧会后台增加丹药...\n\n2:")

local stone = QLPropDataManager.Instance:GetData(item.SpiritStone)
local description = "修炼时服用;产出@color=#E21014>修为@/color>。"
for index, layout in ipairs { "QLObjItem1", "QLObjItem2" } do
  QLObjXiangQingManager.Instance:OpenItem(index - 1, stone.Name .. ";" .. stone.ImgPath .. ";" .. description)
  wait_for(Detail)
  expect.equal(text(layout, "txName"), stone.Name)
  expect.equal(text(layout, "txDis"), "修炼时服用;产出修为。")
  if index == 1 then shot("UIQLObjXiangQingPanel.png") end
  tap(layout, "btnReturn")
  expect.equal(is_open(Detail), false)
  expect.contains(AudioManager.Instance.pathBtn, "close")
end
