-- The fight left alone in a real window, for the bench that measures it from the line "watch" on. COVER=tab opens the
-- 玩法 tab over the field, which leaves the battlefield; COVER=pool opens the spirit pool over the whole field, which
-- has its own animation, while the fight goes on beneath.
enter_game()
local root = GameStartManager.Instance.gameObjRoot
local function fighters()
  return #root:GetComponentsInChildren("PlayerFightObj") + #root:GetComponentsInChildren("EnemyFightObj")
end
local cover = os.getenv("COVER")
if cover == "tab" then
  tap("QLMainSelectPanelManager", "btnSelect2")
  wait_for("UIQLWanFaPanel")
elseif cover == "pool" then
  UIManagerTools.Open("UIQLLingChiXiuLianPanel")
  wait_for("UIQLLingChiXiuLianPanel")
end
wait(3)
print(("watch: %d fighters"):format(fighters()))
io.stdout:flush()
wait(3600)
