-- What a player does in the alchemy windows, by taps and drags. Slots count from 1.
local alchemy = {
  MAIN = "UIQLLianDanMainPanel",
  PILLS = "UIQLDanYaoSelectPanel",
  FURNACES = "UIQLLianDanLuSelectPanel",
}

local QUALITY_TABS = { "btnPuTong", "btnYouXiu", "btnJiPing", "btnChuanShuo", "btnXianPing" }
local REPLY_SECONDS = 0.3

-- The tables have at most one record of each quality.
local function drag_from_tab(window, record, target)
  tap(window, QUALITY_TABS[record.PingZhiLv])
  drag({ window, "itemTF/0" }, { window, target })
end

--- From the battlefield.
function alchemy.open()
  tap("QLMainSelectPanelManager", "btnSelect1")
  wait_for("UIQLUserPlayPanel")
  tap("UIQLUserPlayPanel", "btnLianDan")
  wait_for(alchemy.MAIN)
end

--- Back to the battlefield.
function alchemy.close()
  tap(alchemy.MAIN, "btnReturn")
  tap("UIQLUserPlayPanel", "btnClose")
  wait_for("UIQLMLFightPanel")
end

function alchemy.tap_slot(slot)
  tap(alchemy.MAIN, ("danCaoItemMap[%d]"):format(slot))
  wait_for(alchemy.PILLS)
end

function alchemy.drag_pill(id)
  drag_from_tab(alchemy.PILLS, QLDanYaoDataManager.Instance:GetData(id), "SelectDanYaoItem")
end

function alchemy.drag_furnace(id)
  drag_from_tab(alchemy.FURNACES, QLLianDanLuDataManager.Instance:GetData(id), "selectObjMap[1]")
end

function alchemy.confirm(window)
  tap(window, "btnQueRenXuanZe")
  wait(REPLY_SECONDS)
end

function alchemy.assign(slot, pill_id)
  alchemy.tap_slot(slot)
  alchemy.drag_pill(pill_id)
  alchemy.confirm(alchemy.PILLS)
end

function alchemy.open_furnaces()
  tap(alchemy.MAIN, "btnSelectDanLu")
  wait_for(alchemy.FURNACES)
end

function alchemy.switch_furnace(id)
  alchemy.open_furnaces()
  alchemy.drag_furnace(id)
  alchemy.confirm(alchemy.FURNACES)
end

--- The furnace's name as shown, and then the caption of each slot that it has.
function alchemy.shown()
  local shown = { text(alchemy.MAIN, "imgDanLuName") }
  for _, slot in ipairs(find(alchemy.MAIN, "danCaoItemMap")) do
    if not is_shown(slot.sockObj) then table.insert(shown, text(slot:GetNode():Find("caption"))) end
  end
  return shown
end

return alchemy
