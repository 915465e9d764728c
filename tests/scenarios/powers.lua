-- Books dragged onto the skill slots of the player and of a partner: what is learnt, what is refused, and that the
-- learnt skills go into the fights and outlive a restart.
local expect = require("support.expect")
local outbox = require("support.outbox")
local picker = require("support.picker")

local Powers, Detail = "UIQLGongFaPanel", "UIQLObjXiangQingPanel"
local ZhiWei = 1013

local function open()
  tap("QLMainSelectPanelManager", "btnSelect1")
  wait(0.5)
  tap("UIQLUserPlayPanel", "btnGongFa")
  wait_for(Powers)
end

--- The cards shown, each as its name and count.
local function cards()
  local shown = {}
  for _, cell in ipairs(find(Powers, "itemTf"):Children()) do
    if cell:IsActiveSelf() then
      local card = cell:GetComponent("UiShengTongItem")
      table.insert(shown, text(card.nameTx) .. text(card.txNum))
    end
  end
  return table.concat(shown, " ")
end

local function card(name)
  for index, cell in ipairs(find(Powers, "itemTf"):Children()) do
    if cell:IsActiveSelf() and text(cell:GetComponent("UiShengTongItem").nameTx) == name then
      return { Powers, "itemTf/" .. index - 1 }
    end
  end
  error("no card " .. name)
end

--- Each slot's skill, "+" for a free one and "锁" for a locked one.
local function slots()
  local shown = {}
  for _, node in ipairs(find(Powers, "allPointItem")) do
    local slot = node:GetComponent("UIQLShowSkillMapItem")
    local skill = QLSkillDataManager.Instance:GetConfig(slot.skillId)
    local free = slot.lvMap == skillSlot.Free and "+" or "锁"
    table.insert(shown, slot.lvMap == skillSlot.Skill and skill.SkillName or free)
  end
  return table.concat(shown, " ")
end

local function slot(index) return { Powers, ("allPointItem[%d]"):format(index) } end

local function drop(name, index) drag(card(name), slot(index)) end

--- The books that the window asked to spend since the last call.
local function spent() return outbox.values(op.DivinePowers, powers.SpendBook) end

--- Waits for the slots to show that.
local function expect_slots(shown, note)
  expect.eventually(function() return slots() == shown end, 5, note)
end

local pick = picker.choose_named

local function edit(name)
  tap(Powers, "btnQieHuanJIaoSe")
  pick(name)
  expect.equal(text(Powers, "huoBanTF.nameTx"), name)
end

enter_game()
open()
expect.equal(slots(), "御剑术 聚灵掌 长生诀 + 锁", "the player's quality opens four slots")
expect.equal(cards(), "《谪仙》x1 《藏锋》x1 《剑心》x2 《七弦破》x1 《横练》x2", "the best first")
expect.equal(text(Powers, "gfNameTx"), "《谪仙》")
tap(Powers, "btnPuTong")
expect.equal(cards(), "《横练》x2")
tap(Powers, "btnChuanShuo")
expect.equal(cards(), "《藏锋》x1")
tap(Powers, "btnQuanBu")

tap(Powers, "allPointItem[1]")
wait_for(Detail)
expect.equal(text("QLObjItem2", "txName"), "御剑术")
tap("QLObjItem2", "btnReturn")

-- An active skill is the player's second: learnt into the free slot.
sent()
drop("《横练》", 4)
expect.contains(text(Powers, "xiaoHaoTx"), "《横练》")
shot("UIQLGongFaPanel-question.png")
tap(Powers, "btnYes")
expect.same(spent(), { ";1000;1;12003;0" })
expect_slots("御剑术 聚灵掌 长生诀 横练 锁")
expect.equal(cards(), "《谪仙》x1 《藏锋》x1 《剑心》x2 《七弦破》x1 《横练》x1")
expect.same(QLUserPerManager.Instance:GetSkillMap(), { 3001, 3002, 3003, 3012 })

-- 知微 has two active skills of its own and three slots it may not change.
edit("知微")
expect_slots("飞符 风雷符 聚灵符 + 锁")
toasts()
drop("《剑心》", 1)
drop("《七弦破》", 4)
drop("《剑心》", 5)
local free, locked = rect(Powers, "allPointItem[4]"), rect(Powers, "allPointItem[5]")
drag(card("《剑心》"), Vector2((free[3] + locked[1]) / 2, (free[2] + free[4]) / 2))
expect.same(toasts(), { "无法替换技默认技能", "无法学习两个以上的主动技能..." })
edit("凌霜")
expect_slots("雪岭剑 凝霜剑气 剑心 锁 锁")
drop("《藏锋》", 4)
expect.same(toasts(), { "当前角色不支持替换技能..." })
expect.equal(is_shown(Powers, "xiaoHaoTiXingObj"), false)
expect.same(spent(), {}, "nothing refused is sent")

edit("知微")
drop("《剑心》", 4)
tap(Powers, "btnYes")
expect.same(spent(), { ";1013;1;12012;0" })
expect_slots("飞符 风雷符 聚灵符 剑心 锁")
expect.equal(cards(), "《谪仙》x1 《藏锋》x1 《剑心》x1 《七弦破》x1 《横练》x1")
shot("UIQLGongFaPanel-learnt.png")
tap(Powers, "btnReturn")
expect.equal(is_open(Powers), false)

-- The attribute window opens it on the character it shows.
tap("QLMainSelectPanelManager", "btnSelect3")
wait(0.5)
tap("UIQLMLFightPanel", "btnK1")
wait_for("UIUserAttibutePanel")
tap("UIUserAttibutePanel", "btnQieHuanJiaoSe")
pick("知微")
tap("UIUserAttibutePanel", "btnShengTong")
wait_for(Powers)
expect.equal(text(Powers, "huoBanTF.nameTx"), "知微")
expect_slots("飞符 风雷符 聚灵符 剑心 锁")
tap(Powers, "btnReturn")
tap("UIUserAttibutePanel", "btnClose")

-- 知微 fights beside the player with the skill it learnt, which is the passive one.
local function skills_of(id)
  for _, fighter in ipairs(GameStartManager.Instance.gameObjRoot:GetComponentsInChildren("PlayerFightObj")) do
    if fighter.id == id then
      local passives = 0
      for _, skill in ipairs(fighter.skillObjMap) do
        if skill:GetComponent("ShengMingShuSkillDeployer") then passives = passives + 1 end
      end
      return #fighter.skillObjMap, passives
    end
  end
end
tap("UIQLMLFightPanel", "btnLingShow")
wait_for("UILingShouPanel")
drag({ "UILingShouPanel", "itemTF/1" }, { "UILingShouPanel", "selectObjMap[1]" })
tap("UILingShouPanel", "btnSave")
expect.eventually(function() return skills_of(ZhiWei) ~= nil end)
local count, passives = skills_of(ZhiWei)
expect.equal(count, 4)
expect.equal(passives, 1)

restart()
enter_game()
open()
expect_slots("御剑术 聚灵掌 长生诀 横练 锁")
expect.equal(cards(), "《谪仙》x1 《藏锋》x1 《剑心》x1 《七弦破》x1 《横练》x1")
edit("知微")
expect_slots("飞符 风雷符 聚灵符 剑心 锁")
expect.equal(QLHuoBanManager.Instance:GetHuoBanData(ZhiWei).SkillAddMap, "3093")
expect.equal(outbox.count(op.DivinePowers, powers.SpendBook), 0)
