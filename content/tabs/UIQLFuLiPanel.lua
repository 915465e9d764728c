local TabWindow = import("TabWindow")

local Welfare = Window.define("UIQLFuLiPanel")

function Welfare:OnAwake()
  TabWindow.attach(self, { "btnReturn" })
end
