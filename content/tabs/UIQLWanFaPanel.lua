local TabWindow = import("TabWindow")

local Modes = Window.define("UIQLWanFaPanel")

function Modes:OnAwake()
  TabWindow.attach(self, { "btnReturn" })
end
