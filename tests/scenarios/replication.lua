-- The replication window: a partner's skill is chosen, its materials and chance are shown, and the server is asked to
-- copy it into a book. A new account lacks the materials; a week of daily expeditions and searches pays them, and the
-- book outlives a restart.
local expect = require("support.expect")
local outbox = require("support.outbox")
local picker = require("support.picker")
local expeditions = require("support.expeditions")

local Powers, Replication = "UIQLGongFaPanel", "UIQLChanChuJiNengPanel"

local function pick(name)
  tap(Replication, "btnSelectMan")
  picker.choose_named(name)
end

--- The materials shown, each as its item's name and count.
local function materials()
  local shown = {}
  for _, cell in ipairs(find(Replication, "softTF"):Children()) do
    if cell:IsActiveSelf() then
      local item = cell:GetComponent("UiDuanZaoCaiLiaoItem")
      table.insert(shown, QLPropDataManager.Instance:GetData(item.zbId).Name .. text(item.nuTx))
    end
  end
  return table.concat(shown, " ")
end

local function open_powers()
  tap("QLMainSelectPanelManager", "btnSelect1")
  wait(0.5)
  tap("UIQLUserPlayPanel", "btnGongFa")
  wait_for(Powers)
end

local function marked()
  for index, mark in ipairs(find(Replication, "allMapSelect")) do
    if mark:IsActiveSelf() then return index end
  end
end

enter_game()
open_powers()
tap(Powers, "btnFuKeShengTong")
wait_for(Replication)
expect.equal(is_shown(Replication, "skillsObj"), false, "no partner yet")
sent()
tap(Replication, "btnYes")
expect.equal(outbox.count(op.DivinePowers, powers.Replicate), 0, "nobody to copy from")

toasts()
pick(QLUserPerManager.Instance:GetUserAttribute().Name)
expect.same(toasts(), { "无法选择主角..." })
expect.equal(is_shown(Replication, "skillsObj"), false)

pick("知微")
expect.equal(is_shown(Replication, "imgManObj"), true)
expect.equal(marked(), 1)
local flying, wind = QLPropDataManager.Instance:GetData(2031), QLPropDataManager.Instance:GetData(2026)
expect.equal(materials(), flying.Name .. "x600 " .. wind.Name .. "x600", "a skill of quality 4")
expect.equal(text(Replication, "txGaiLv"), "复刻的概率: 30%")

tap(Replication, "allPoint[2]")
wait_for("UIQLObjXiangQingPanel")
expect.equal(text("QLObjItem2", "txName"), "风雷符")
tap("QLObjItem2", "btnReturn")
expect.equal(marked(), 2)
tap(Replication, "allPoint[5]")
expect.equal(marked(), 2, "a locked slot chooses nothing")
shot("UIQLChanChuJiNengPanel-chosen.png")

sent()
tap(Replication, "btnYes")
expect.same(outbox.values(op.DivinePowers, powers.Replicate), { ";1013;3132" })
expect.eventually(function() return #toasts() > 0 end, 5)

tap("QLSkillFuKeItemA", "btnReturn")
expect.equal(is_open(Replication), false)
tap(Powers, "btnReturn")
tap("UIQLUserPlayPanel", "btnClose")

-- The battlefield's floors pay the scrolls that searches cost.
local Field, Expeditions = "UIQLMLFightPanel", expeditions.WINDOW
tap(Field, "togNext")
expect.eventually(function() return is_shown(Field, "objLingQu") end, 60, "a floor reward")
wait(10)
tap(Field, "btnLingQu")
expeditions.close_reward()

-- 五彩寒金石 and 青丝, the price of a skill of quality 2: a quality-1 partner opens one slot, its basic attack.
local GOLD, SILK = 2029, 2024
local function held(id) return QLPropTwoManager.Instance:GetPropTwoData(id) end

--- Searches 花州 on its own until the scrolls run out.
local function search_all()
  if not QLXianLvManager.Instance.IsZiDong then tap(Expeditions, "togZiDong") end
  toasts()
  tap(Expeditions, "btnMap[1]")
  tap(Expeditions, "btnSouSuoYes")
  expect.eventually(function()
    for _, toast in ipairs(toasts()) do
      if toast == "太古卷轴道具不足..." then return true end
    end
  end, 12 * (expeditions.scrolls() + 1), "the searches end when the scrolls run out")
end

-- A week of expeditions, the party picked on the first day.
local function spend_a_week(first)
  expeditions.open_window()
  expeditions.open_party()
  if first then
    for i, id in ipairs(expeditions.PARTY) do
      tap(expeditions.slot(i - 1))
      expeditions.pick(id)
    end
  end
  for day = 1, 7 do
    expeditions.send_and_claim()
    tap(expeditions.part().btnReturns[1])
    if expeditions.scrolls() > 0 then search_all() end
    if first and day < 5 then
      expect.equal(held(GOLD) < 600 and held(SILK) < 600, true, "day " .. day .. " pays too much")
    end
    if day < 7 then expeditions.open_party() end
  end
  expect.equal(held(GOLD) >= 600 and held(SILK) >= 600, true, "a week pays a replication")
  tap(Expeditions, "btnReturn")
end

-- 青禾's 回春散, of quality 2, goes into a book. A try succeeds seven times in ten and spends the materials either way,
-- so the player tries again after another week, three weeks at most: no seed's draw decides the scenario.
local golds, silks
local made = false
for week = 1, 3 do
  spend_a_week(week == 1)
  open_powers()
  tap(Powers, "btnFuKeShengTong")
  wait_for(Replication)
  pick("青禾")
  tap(Replication, "allPoint[2]")
  wait_for("UIQLObjXiangQingPanel")
  expect.equal(text("QLObjItem2", "txName"), "回春散")
  tap("QLObjItem2", "btnReturn")
  local gold, silk = QLPropDataManager.Instance:GetData(GOLD), QLPropDataManager.Instance:GetData(SILK)
  expect.equal(materials(), gold.Name .. "x600 " .. silk.Name .. "x600")
  expect.equal(text(Replication, "txGaiLv"), "复刻的概率: 70%")
  shot("UIQLChanChuJiNengPanel.png")

  golds, silks = held(GOLD), held(SILK)
  tap(Replication, "btnYes")
  local function paid() return held(GOLD) == golds - 600 and held(SILK) == silks - 600 end
  expect.eventually(paid, 5, "the price is paid")
  golds, silks = held(GOLD), held(SILK)
  made = is_open(expeditions.REWARD)
  if made then
    expect.eventually(function() return text(expeditions.REWARD, "oneTF/0.txName") == "《回春散》" end, 5, "the book")
    expect.eventually(function() return is_shown(expeditions.REWARD, "btnUI1Return") end, 5, "the popup settles")
    shot("UIQLChanChuJiNengPanel-made.png")
    expeditions.close_reward()
  end
  tap("QLSkillFuKeItemA", "btnReturn")
  if made then break end
  tap(Powers, "btnReturn")
  tap("UIQLUserPlayPanel", "btnClose")
end
assert(made, "three tries at seven in ten all failed")

--- The books in the techniques window's list, each as its name and count.
local function books()
  local shown = {}
  for _, cell in ipairs(find(Powers, "itemTf"):Children()) do
    if cell:IsActiveSelf() then
      local card = cell:GetComponent("UiShengTongItem")
      shown[text(card.nameTx)] = text(card.txNum)
    end
  end
  return shown
end
expect.eventually(function() return books()["《回春散》"] == "x1" end, 5, "the book is held")

restart()
enter_game()
open_powers()
expect.eventually(function() return books()["《回春散》"] == "x1" end, 5, "the book outlives a restart")
expect.equal(held(GOLD), golds)
