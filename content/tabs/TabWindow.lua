-- What the four menu windows of the navigation bar share; see the widget <tab-window>.
local Hud = import("Hud")

local TabWindow = {}

local MAP = 1

local function go_to_battlefield(window)
  Window.open("UIQLMLFightPanel")
  QLMainSelectPanelManager.Instance:SetLvSelect(QLMainSelectPanelManager.BattlefieldTab)
  window:close()
end

--- `ways_back` names the buttons that lead to the battlefield.
function TabWindow.attach(window, ways_back)
  QLMapManager.Instance:LoadMap(MAP)
  Hud.attach(window)
  for _, button in ipairs(ways_back) do window:on_click(window.panel[button], go_to_battlefield) end
end

return TabWindow
