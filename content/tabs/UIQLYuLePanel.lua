local TabWindow = import("TabWindow")

local Pastimes = Window.define("UIQLYuLePanel")

function Pastimes:OnAwake()
  TabWindow.attach(self, { "btnReturn" })
end
