-- The fight left alone in a real window, for the bench that measures it from the line "watch" on. With COVERED set,
-- the spirit pool lies over the whole field while the fight goes on beneath; a tab of the navigation bar would end it.
enter_game()
local root = GameStartManager.Instance.gameObjRoot
local function fighters()
  return #root:GetComponentsInChildren("PlayerFightObj") + #root:GetComponentsInChildren("EnemyFightObj")
end
if os.getenv("COVERED") then
  UIManagerTools.Open("UIQLLingChiXiuLianPanel")
  wait_for("UIQLLingChiXiuLianPanel")
end
wait(3)
print(("watch: %d fighters"):format(fighters()))
io.stdout:flush()
wait(3600)
