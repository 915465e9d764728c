local Hud = import("Hud")

local Battlefield = Window.define("UIQLMLFightPanel")

local MAP = 1
local LINKED_WINDOWS = {
  btnLingShow = "UILingShouPanel",
  btnXiuLian = "UIQLLingChiXiuLianPanel",
  btnSet = "UIQLSetPanel",
}

function Battlefield:OnAwake()
  local panel = self.panel
  Hud.attach(self)
  for button, window in pairs(LINKED_WINDOWS) do
    self:on_click(panel[button], function() Window.open(window) end)
  end
  self:on_click(panel.btnWenHao, function()
    QLNeiRongManager.Instance:OpenPanel(QLNeiRongManager.SecretRealmHelp, "魔灵战场")
  end)
  self:on_click(panel.btnSheQu, function() panel:OpenSheQu() end)
  self:on_click(panel.btnJiaQun, function() panel:OpenJiaQun() end)
  QLMapManager.Instance:LoadMap(MAP)
end
