local Hud = import("Hud")

local Home = Window.define("UIQLHomePanel")

-- Its entries wire themselves; the link to the players' group is the window's own.
function Home:OnAwake()
  Hud.attach(self)
  self:on_click(self.panel.btnQQ, function() self.panel:OpenUi() end)
end
