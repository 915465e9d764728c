local SelectWindow = Window.define("UIQLYuanShengSelectPanel")

function SelectWindow:OnAwake()
  self.panel.mShow:Init()
end

function SelectWindow:OnClose()
  self.panel.mShow:Dispose()
end
