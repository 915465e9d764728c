-- The attribute window, and the picker that switches its character.
local expect = require("support.expect")
local fighters = require("support.fighters")

local Attributes, Picker = "UIUserAttibutePanel", "UIHuoBanSelectPanel"

local function row(index)
  local path = ("valueRows[%d]/"):format(index)
  return text(Attributes, path .. "label") .. " " .. text(Attributes, path .. "value")
end

enter_game()
tap("UIQLMLFightPanel", "btnK1")
wait_for(Attributes)
local player = QLUserPerManager.Instance:GetUserAttribute()
expect.equal(text(Attributes, "userNameTx"), player.Name)
expect.equal(text(Attributes, "showAtrTx"), QLJingJieManager.Instance:GetTitle(1, 1))
local shown = QLHuoBanManager.Instance:GetPlayerAtrByEndChange(character.Player)
expect.equal(row(1), "生命 " .. shown.ShengMingMaxValue)
expect.equal(tonumber(text(Attributes, "txZongZhanLi")),
  shown.ShengMingMaxValue // 2 + 3 * (shown.JiChuWuLiGongJiValue + shown.JiChuFaShuGongJiValue)
    + 4 * (shown.JiChuWuLiFangYuValue + shown.JiChuFaShuFangYuValue))
shot("UIUserAttibutePanel.png")
for _, tab in ipairs { "btnZhanDouAtr", "btnXiuLianAtr", "btnOtherAtr", "btnLingGengAtr" } do tap(Attributes, tab) end
expect.equal(row(1), "金灵根 " .. shown.JingValue)
expect.equal(is_shown(Attributes, "valueRows[6]"), false)

tap(Attributes, "btnChaKanJingJie")
expect.contains(text("UIQLNeiRongPanel", "txDis"), "筑基")
tap("UIQLNeiRongPanel", "btnReturn")

-- The picker hands on a partner that is not owned, and the window refuses it; closing the picker takes a drop back.
tap(Attributes, "btnQieHuanJiaoSe")
expect.equal(text(Picker, "manNameTx"), player.Name)
expect.equal(find(Picker, "itemTF"):ChildCount(), 8)
tap(Picker, "btnAll")
expect.equal(find(Picker, "itemTF"):ChildCount(), 21)
expect.equal(is_shown(Picker, "showImg7"), false)
drag({ Picker, "itemTF/1" }, { Picker, "selectObjMap[1]" })
expect.equal(QLHuoBanSelectManager.Instance.CurMainHuoBanId, 1018)
shot("UIHuoBanSelectPanel.png")
toasts()
tap(Picker, "btnQueRenXuanZe")
expect.same(toasts(), { "尚未结识这位伙伴" })
expect.equal(is_open(Picker), false)
expect.equal(text(Attributes, "userNameTx"), player.Name)
expect.equal(QLHuoBanSelectManager.Instance.CurMainHuoBanId, character.Player)
tap(Attributes, "btnQieHuanJiaoSe")
tap(Picker, "btnAll")
drag({ Picker, "itemTF/1" }, { Picker, "selectObjMap[1]" })
tap(Picker, "btnClose")
expect.equal(QLHuoBanSelectManager.Instance.CurMainHuoBanId, character.Player)

tap(Attributes, "btnQieHuanJiaoSe")
drag({ Picker, "itemTF/0" }, { Picker, "selectObjMap[1]" })
tap(Picker, "btnQueRenXuanZe")
expect.equal(is_open(Picker), false)
expect.equal(text(Attributes, "userNameTx"), "青鸾")
expect.equal(row(1), "金灵根 " .. QLHuoBanDataManager.Instance:GetData(1017).JingValue)
tap(Attributes, "btnClose")
expect.equal(is_open(Attributes), false)

-- Opening the window in a fight neither heals the player nor doubles the bonus of the equipment.
local function fighting_record()
  local fighter = fighters.player()
  return fighter and fighter.atr
end

local bare_attack = QLUserPerManager.Instance:GetUserAttribute().JiChuWuLiGongJiValue
assert(shown.JiChuWuLiGongJiValue > bare_attack, "a new player wears a weapon")
for _ = 1, 2 do
  tap("QLMainSelectPanelManager", "btnSelect1")
  tap("QLMainSelectPanelManager", "btnSelect3")
  expect.eventually(fighting_record)
  local wounded = shown.ShengMingMaxValue // 2
  fighting_record().ShengMingValue = wounded
  tap("UIQLMLFightPanel", "btnK1")
  expect.equal(row(3), "物理攻击 " .. shown.JiChuWuLiGongJiValue)
  expect.equal(fighting_record().JiChuWuLiGongJiValue, shown.JiChuWuLiGongJiValue)
  assert(fighting_record().ShengMingValue <= wounded, "the player was healed")
  tap(Attributes, "btnClose")
end
