-- Controls that used to say nothing: a defeat, 领取奖励 with nothing to claim, a furnace and a character not owned,
-- and the mark of the spirit pool's row.
local alchemy = require("support.alchemy")
local expect = require("support.expect")
local fighters = require("support.fighters")
local outbox = require("support.outbox")
local rewards = require("support.rewards")

local FIELD = "UIQLMLFightPanel"
local ATTRIBUTES, PICKER = "UIUserAttibutePanel", "UIHuoBanSelectPanel"
local POOL, SEATS, BREAKTHROUGH = "UIQLLingChiXiuLianPanel", "UIQLLingChiSelectPanel", "UIQLHuoBanShengJiPanel"

local function floor() return tonumber(text(FIELD, "txCeng"):match("%d+")) end
local function reward_tint() return find(FIELD, "btnLingQu"):GetComponent("Image").color end

--- What was sent since the last call, without the heartbeat's probes, which go on regardless.
local function requests()
  local found = {}
  for _, message in ipairs(sent()) do
    if message.op ~= op.Heartbeat then found[#found + 1] = message end
  end
  return found
end

enter_game()

-- 领取奖励 is bright while floors wait, and idle at none; idle, it still asks.
tap(FIELD, "togNext")
expect.eventually(function() return floor() == 2 end, 30)
tap(FIELD, "togNext")
local bright = reward_tint()
tap(FIELD, "btnLingQu")
rewards.claim()
expect.equal(text(FIELD, "txNow2"), "可领 0 层")
assert(reward_tint() ~= bright, "领取奖励 looks as it did with a floor to claim")
sent()
toasts()
tap(FIELD, "btnLingQu")
wait(0.3)
expect.equal(outbox.count(op.Battlefield, battlefield.ClaimReward), 1)
expect.same(toasts(), { "当前的最高领取层数未超过最大领取过层数..." })

-- A defeat: the field's own label, for three seconds, and no message of the message areas.
expect.eventually(function() return #Node.FindWithTag("QLEnemy") >= 1 end)
tap(FIELD, "togNext")
local lost_floor = floor()
fighters.kill(Node.FindWithTag("QLPlayer"), "PlayerFightObj")
wait(0.1)
expect.equal(floor(), lost_floor - 1)
expect.equal(find(FIELD, "togNext").isOn, false)
expect.equal(is_shown(FIELD, "fell"), true)
expect.equal(text(FIELD, "fell"), "我方全员阵亡，自动挑战已停止")
shot("defeat.png")
wait(2.7)
expect.equal(is_shown(FIELD, "fell"), true)
wait(0.4)
expect.equal(is_shown(FIELD, "fell"), false)
expect.same(toasts(), {})

-- The furnace picker keeps a furnace not owned from being confirmed, and says why.
alchemy.open()
alchemy.open_furnaces()
tap(alchemy.FURNACES, "btnChuanShuo")
tap(alchemy.FURNACES, "itemTF/0")
local furnace = QLLianDanLuUIManager.Instance.OnSelectData
expect.equal(QLLianDanLuManager.Instance:IsHaveThisLianDanLu(furnace.Id), false)
sent()
toasts()
tap(alchemy.FURNACES, "btnQueRenXuanZe")
wait(0.3)
shot("UIQLLianDanLuSelectPanel-unowned.png")
expect.same(toasts(), { furnace.Name .. ",当前未拥有..." })
expect.equal(is_open(alchemy.FURNACES), true)
expect.same(requests(), {})
tap(alchemy.FURNACES, "btnClose")
alchemy.close()

-- In the partner picker, the characters not met yet are faded and locked.
tap(FIELD, "btnK1")
wait_for(ATTRIBUTES)
tap(ATTRIBUTES, "btnQieHuanJiaoSe")
wait_for(PICKER)
tap(PICKER, "btnAll")
local cells, unmet = find(PICKER, "itemTF"), 0
for index = 0, cells:ChildCount() - 1 do
  local cell = cells:Child(index)
  local item = cell:GetComponent("UiHuoBanObjSelectItem")
  local is_met = QLHuoBanManager.Instance:IsYongYouThisHuoBan(item.huoBanData.Id)
  expect.equal(cell:Find("content/lock"):IsActiveInHierarchy(), not is_met, item.huoBanData.Name)
  expect.equal(item.manImg.color.a < 1, not is_met, item.huoBanData.Name)
  if not is_met then unmet = unmet + 1 end
end
assert(unmet > 0 and unmet < cells:ChildCount(), "the picker shows " .. unmet .. " characters not met")
shot("UIHuoBanSelectPanel-unmet.png")
tap(PICKER, "btnClose")
tap(ATTRIBUTES, "btnClose")

-- The pool's row marks whoever the breakthrough window shows.
tap(FIELD, "btnXiuLian")
wait_for(POOL)
tap(POOL, "btnQieHuanLS")
wait_for(SEATS)
tap(SEATS, "btnYiJianShangZheng")
tap(SEATS, "btnReturn")
tap(SEATS, "btnSZYes")
wait(0.3)

local function portrait(index)
  return find(POOL, "touXiangScoreTf/" .. index):GetComponent("UILingChiTouXiangItem")
end
local function marked()
  local found = {}
  for _, item in ipairs(find(POOL, "touXiangScoreTf"):GetComponentsInChildren("UILingChiTouXiangItem")) do
    if item.onSelectObj:IsActiveInHierarchy() then table.insert(found, item.huoBanData.Id) end
  end
  return found
end

tap(POOL, "touXiangScoreTf/0")
wait_for(BREAKTHROUGH)
expect.same(marked(), { portrait(0).huoBanData.Id })
local other = portrait(1).huoBanData.Id
tap(BREAKTHROUGH, "btnQieHuanJiaoSe")
wait_for(PICKER)
tap(PICKER, "btnAll")
for index = 0, find(PICKER, "itemTF"):ChildCount() - 1 do
  if find(PICKER, "itemTF/" .. index):GetComponent("UiHuoBanObjSelectItem").huoBanData.Id == other then
    tap(PICKER, "itemTF/" .. index)
  end
end
tap(PICKER, "btnQueRenXuanZe")
expect.equal(is_open(PICKER), false)
expect.same(marked(), { other })
shot("UIQLLingChiXiuLianPanel-marked.png")
