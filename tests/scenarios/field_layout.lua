-- Once the party is home and a wave has come in, every fighter and its labels stand inside the field, clear of the
-- interface and of each other: after the line-up is saved, after the fallen come back, and after a restart, with the
-- largest wave of the floor table, in the first window and in the smallest that the window allows.
local FIELD, LINE_UP, TABS = "UIQLMLFightPanel", "UILingShouPanel", "QLMainSelectPanelManager"

-- The controls that the field keeps clear of: the top row, the left column and the bottom row. The panel at the bottom
-- right stands beside the field's corner, where no fighter stands, so only the fighters are held clear of it.
local AROUND = { "playerCard", "txCeng", "btnWenHao", "txLingShi", "txLingHe", "txChanChu", "btnXiuLian", "btnBeiBao",
  "btnPaiHangBang", "btnSet", "btnChouKa", "btnChouJiang", "btnXuanShhang", "btnChat" }
local BESIDE = { "togNext", "txNow1", "txNow2", "btnLingShow", "btnLingQu" }

local fighters = require("support.fighters")
local screen = require("support.screen")
local pixels, overlap, within, show = screen.pixels, screen.overlap, screen.within, screen.show

--- Every shown bar's parts, named after their fighter.
local function figures()
  local found = {}
  for _, bar in ipairs(find(FIELD, "recTF"):GetComponentsInChildren("UIFightCom")) do
    if is_shown(bar) then
      local who = text(bar.nameTx)
      local parts = { { who .. " portrait", bar.selectImg }, { who .. " life", bar.imgXueTiao:GetNode():Parent() },
        { who .. " spirit", bar.lingLiImg:GetNode():Parent() }, { who .. " name", bar.nameTx } }
      if is_shown(bar.objJingJie) then table.insert(parts, { who .. " realm", bar.objJingJie }) end
      table.insert(found, parts)
    end
  end
  return found
end

local function check_layout(when)
  local field = rect(FIELD, "stage")
  local around = { { "tab bar", rect(TABS, "bar") } }
  for _, name in ipairs(AROUND) do table.insert(around, { name, rect(FIELD, name) }) end
  local interface = { table.unpack(around) }
  for _, name in ipairs(BESIDE) do table.insert(interface, { name, rect(FIELD, name) }) end
  local all = figures()
  for _, size in ipairs(screen.WINDOWS) do
    local where = ("%s, %dx%d: "):format(when, size[1], size[2])
    local field_px = pixels(field, size)
    for _, control in ipairs(around) do
      assert(not overlap(field_px, pixels(control[2], size)), where .. "the field reaches under " .. control[1])
    end
    for i, parts in ipairs(all) do
      for _, part in ipairs(parts) do
        local shape = pixels(rect(part[2]), size)
        assert(within(shape, field_px),
          where .. part[1] .. " " .. show(shape) .. " is outside the field " .. show(field_px))
        for _, control in ipairs(interface) do
          assert(not overlap(shape, pixels(control[2], size)), where .. part[1] .. " is under " .. control[1])
        end
        for j = i + 1, #all do
          for _, other in ipairs(all[j]) do
            local other_shape = pixels(rect(other[2]), size)
            assert(not overlap(shape, other_shape),
              where .. part[1] .. " " .. show(shape) .. " covers " .. other[1] .. " " .. show(other_shape))
          end
        end
      end
    end
  end
  return #all
end

local function shoot(name)
  for _, size in ipairs(screen.WINDOWS) do shot(("%s-%dx%d.png"):format(name, size[1], size[2]), size[1], size[2]) end
end

local function enemies() return Node.FindWithTag("QLEnemy") end
local function characters() return Node.FindWithTag("QLPlayer") end

--- Clears the wave, and waits until the party is home and the next wave has come in.
local function next_wave(size)
  fighters.kill(enemies(), "EnemyFightObj")
  while #enemies() > 0 do wait(0.05) end
  while #enemies() < size do wait(0.01) end
  -- Enemies come in at random places, so that their figures may start on top of each other and step aside in the
  -- next frame. The party goes for them at once.
  wait(0.035)
end

-- The floor of the largest wave.
local largest, largest_floor = 0, 1
for _, floor in ipairs(QLMoLingGKDataManager.Instance:GetData().DataMap) do
  local count = 0
  for amount in floor.EnemyIDMap:gmatch(",(%d+)") do count = count + tonumber(amount) end
  if count > largest then largest, largest_floor = count, floor.LV end
end

local function to_largest_wave()
  reply(op.Battlefield, battlefield.FloorResult, ("1;%d"):format(largest_floor))
end

enter_game()
to_largest_wave()
tap(FIELD, "btnLingShow")
wait_for(LINE_UP)
tap(LINE_UP, "btnYiJianShangZheng")
tap(LINE_UP, "btnSave")
next_wave(largest)
assert(#characters() == 6, "six characters")
assert(check_layout("after the line-up is saved") == 6 + largest)
shoot("field_layout-deployed")

-- Two partners fall; the cleared wave brings them back.
local fallen = {}
for index, character in ipairs(characters()) do
  if index > 4 then table.insert(fallen, character) end
end
fighters.kill(fallen, "PlayerFightObj")
while #characters() > 4 do wait(0.02) end
fighters.kill(enemies(), "EnemyFightObj")
while #characters() < 6 do wait(0.02) end
-- Home within two seconds, while the realm lines still show.
wait(2)
check_layout("when the fallen are home")
shoot("field_layout-respawned")
next_wave(largest)
check_layout("after the fallen came back")

-- The whole party falls, and the fight starts again.
fighters.kill(characters(), "PlayerFightObj")
while #characters() > 0 do wait(0.02) end
to_largest_wave()
while #characters() < 6 do wait(0.05) end
next_wave(largest)
check_layout("after the party fell")

restart()
enter_game()
to_largest_wave()
while #characters() < 6 do wait(0.05) end
next_wave(largest)
check_layout("after a restart")
shoot("field_layout-restarted")
