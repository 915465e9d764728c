-- An immortal partner cultivates soul seals by taps alone: refusals first, then a start, a shortening and a claim; the
-- seals are combined and raise the partner, whose fight then casts its grown skill; all of it outlasts a restart.
local expect = require("support.expect")
local outbox = require("support.outbox")
local picker = require("support.picker")
local rewards = require("support.rewards")

local SEALS, ADD = "UIQLHongYinPanel", "UIQLHongYinAddPanel"
local FIELD, BAR = "UIQLMLFightPanel", "QLMainSelectPanelManager"
local PLAY, CHARACTER = "UIQLWanFaPanel", "UIQLUserPlayPanel"
local QINGLUAN, TAIBAI, ZHIWEI = 1017, 1018, 1013  -- immortal and owned, immortal and not owned, of quality 4

local manager = QLHongYinManager.Instance

local function open_from_play()
  tap(BAR, "btnSelect2")
  wait_for(PLAY)
  tap(PLAY, "btnHongYing")
  wait_for(SEALS)
end

local function open_from_character()
  tap(BAR, "btnSelect1")
  wait_for(CHARACTER)
  tap(CHARACTER, "btnXiuLianHY")
  wait_for(SEALS)
end

local function leave_seals()
  expect.eventually(function() return not is_open(SEALS) end, 10, "the seal window closes")
  wait(0.5)
end

local function pick(id)
  tap(SEALS, "itemA.btnSelect")
  picker.choose(id)
end

local function adverts_asked()
  local purposes = {}
  for _, message in ipairs(sent()) do
    if message.op == op.Welfare and message.sub == adverts.AskToWatch then
      table.insert(purposes, tonumber(message.value:match(";(%d+)$")))
    end
  end
  return purposes
end

local function counts() return table.concat(manager:GetAllCountMap(), ",") end

local claim_reward = rewards.claim

enter_game()
expect.eventually(function() return manager.hasServerData end)
open_from_play()
expect.equal(is_shown(SEALS, "itemA"), true)
expect.equal(is_shown(SEALS, "itemB"), false)
expect.equal(is_shown(SEALS, "itemA.nullObj"), true)
shot("UIQLHongYinPanel-idle.png")

-- Nobody picked, a stranger, a partner below the immortals; then the purgatory without its scrolls.
toasts()
tap(SEALS, "itemA.btnPuTong")
leave_seals()
expect.same(toasts(), { "还未拥有此角色..." })
open_from_character()
pick(TAIBAI)
pick(ZHIWEI)
expect.same(toasts(), { "尚未拥有此角色......", "只能选择仙品的角色......" })
expect.equal(manager.mainHuoBanId, 0)
pick(QINGLUAN)
expect.equal(manager.mainHuoBanId, QINGLUAN)
expect.equal(is_shown(SEALS, "itemA.huoBanTf"), true)
expect.equal(is_shown(SEALS, "itemA.nullObj"), false)
tap(SEALS, "itemA.btnLianYu")
leave_seals()
expect.same(toasts(), { "缺少道具..." })

-- The partner is still shown when the window opens again, and the immortal spirit mode starts.
open_from_play()
expect.equal(is_shown(SEALS, "itemA.huoBanTf"), true)
shot("UIQLHongYinPanel-picked.png")
-- While the client believes a cultivation runs, a mode button does nothing at all.
reply(op.Partners, partners.Seals, QINGLUAN .. ";1;0,0,0,0,0;1017,1;0,0,100")
sent()
tap(SEALS, "itemA.btnPuTong")
wait(0.5)
expect.equal(outbox.count(op.Partners, seals.Cultivate), 0)
expect.equal(is_open(SEALS), true)
reply(op.Partners, partners.Seals, QINGLUAN .. ";0;0,0,0,0,0;1017,1;0,0,0")
tap(SEALS, "itemA.btnXianLing")
leave_seals()
expect.equal(manager.nowState, QLHongYinManager.Cultivating)
expect.equal(manager.moshiC, seals.ImmortalSpirit)

open_from_play()
expect.equal(is_shown(SEALS, "itemB"), true)
expect.equal(text(SEALS, "itemB.txState"), "状态:修炼中 《仙灵修炼》")
expect.equal(text(SEALS, "itemB.txBeiLv"), "*4")
wait(2)
expect.contains(text(SEALS, "itemB.txTime"), "23:59:")
expect.equal(is_shown(SEALS, "itemB.lingQuObj"), false)
tap(SEALS, "itemB.btnSuoDuan")
expect.eventually(function() return manager.moveCount == 1 end)
expect.equal(is_shown(SEALS, "itemB.suoDuanObj"), false)
wait(1.5)
expect.contains(text(SEALS, "itemB.txTime"), "11:59:")
shot("UIQLHongYinPanel-shortened.png")
-- Ended and begun again, the part counts down once.
local part = find(SEALS, "itemB")
part:Dispose()
part:Init()
local shown = part.nowTime
wait(3)
expect.equal(part.nowTime, shown - 3)
tap(SEALS, "itemB.btnReturn")
leave_seals()

-- The adverts that the server will ask for.
sent()
reply(op.Partners, seals.CultivateAnswer, seals.StartNeedsAdvert .. ";0")
reply(op.Partners, seals.ShortenAnswer, seals.ShortenNeedsAdvert .. ";0")
expect.same(adverts_asked(), { adverts.SealCultivation, adverts.SealShortening })

-- The server keeps the cultivation and its shortening across a restart.
restart()
enter_game()
manager = QLHongYinManager.Instance
expect.eventually(function() return manager.hasServerData end)
open_from_play()
expect.equal(is_shown(SEALS, "itemB"), true)
expect.equal(manager.moveCount, 1)
expect.equal(is_shown(SEALS, "itemB.suoDuanObj"), false)
tap(SEALS, "itemB.btnReturn")
leave_seals()

wait(12 * 3600)  -- the half that the shortening left, while the game runs
open_from_play()
expect.equal(is_shown(SEALS, "itemB.lingQuObj"), true)
shot("UIQLHongYinPanel-over.png")
tap(SEALS, "itemB.btnLingQu")
claim_reward("UIQLChouJiangShowPanel-seals.png")
expect.eventually(function() return manager.nowState == QLHongYinManager.Idle end)
expect.equal(counts(), "4,0,0,0,0")

-- Combining wants ancient scrolls, which the battlefield's floors pay.
open_from_play()
tap(SEALS, "btnShengJi")
wait_for(ADD)
expect.equal(is_shown(ADD, "objA"), true)
tap(ADD, "btnTabB")
toasts()
tap(ADD, "btnHeCheng")
wait(0.5)
expect.same(toasts(), { "缺少太古卷轴..." })
tap(ADD, "btnClose")
tap(SEALS, "btnReturn")
leave_seals()

tap(BAR, "btnSelect3")
wait_for(FIELD)
tap(FIELD, "togNext")
local function floor() return tonumber(text(FIELD, "txCeng"):match("%d+")) end
for _ = 1, 900 do
  if floor() >= 11 then break end
  wait(1)
  if not find(FIELD, "togNext").isOn then tap(FIELD, "togNext") end
end
tap(FIELD, "togNext")
expect.eventually(function() return is_shown(FIELD, "objLingQu") end)
tap(FIELD, "btnLingQu")
claim_reward()
assert(tonumber(QLPropManager.Instance:GetData(item.AncientScroll)) >= 20, "too few scrolls")

open_from_play()
tap(SEALS, "btnShengJi")
wait_for(ADD)
tap(ADD, "btnTabB")
tap(ADD, "levelButtons[2]")
toasts()
tap(ADD, "btnHeCheng")
wait(0.5)
expect.same(toasts(), { "缺少魂印..." })
tap(ADD, "levelButtons[1]")
tap(ADD, "btnHeCheng")
claim_reward()
expect.equal(counts(), "2,1,0,0,0")
shot("UIQLHongYinAddPanel-combined.png")

-- Two raises take the partner to the third level; a third lacks its seal.
tap(ADD, "btnTabA")
toasts()
tap(ADD, "btnShengJi")
expect.eventually(function() return manager:GetHuoBanHongYinLv(QINGLUAN) == 2 end)
tap(ADD, "btnShengJi")
expect.eventually(function() return manager:GetHuoBanHongYinLv(QINGLUAN) == 3 end)
tap(ADD, "btnShengJi")
wait(0.5)
local said = toasts()
expect.equal(#said, 3)
expect.contains(said[1], "青鸾")
expect.contains(said[1], "1")
expect.contains(said[2], "=> ")
expect.equal(said[3], "缺少足够星级的魂印,无法升级...")
expect.equal(counts(), "1,0,0,0,0")
expect.equal(text(ADD, "txLevel"), "魂印等级：三星")
shot("UIQLHongYinAddPanel-raised.png")
tap(ADD, "btnClose")
tap(SEALS, "btnReturn")
leave_seals()

-- The grown skill is the one that the partner casts once it fights.
local GROWN_SKILL = 3175  -- the third of its last skill's ranks
expect.same(QLHuoBanManager.Instance:GetAllHuoBanSkill(QINGLUAN), { 3171, 3172, GROWN_SKILL })
local grown = QLSkillDataManager.Instance:GetConfig(GROWN_SKILL).SkillName
tap(BAR, "btnSelect3")
wait_for(FIELD)
tap(FIELD, "btnLingShow")
wait_for("UILingShouPanel")
tap("UILingShouPanel", "btnYiJianShangZheng")
tap("UILingShouPanel", "btnClose")
tap("UILingShouPanel", "btnSZYes")
tap(FIELD, "togNext")
local function is_cast()
  for _, label in ipairs(QLFightUiTxManager.Instance.uiTxTf:GetComponentsInChildren("Text")) do
    if label.text:find(grown, 1, true) then return true end
  end
  return false
end
expect.eventually(is_cast, 60, "the partner casts " .. grown)

restart()
enter_game()
manager = QLHongYinManager.Instance
expect.eventually(function() return manager.hasServerData end)
expect.equal(manager:GetHuoBanHongYinLv(QINGLUAN), 3)
expect.equal(counts(), "1,0,0,0,0")
open_from_play()
expect.equal(is_shown(SEALS, "itemA"), true)
expect.contains(text(SEALS, "txCounts"), "一星 ×1")
expect.equal(is_shown(SEALS, "itemA.huoBanTf"), true, "the partner last cultivated")
tap(SEALS, "itemA.btnReturn")
leave_seals()
