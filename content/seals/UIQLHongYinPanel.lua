local SealLevels = import("SealLevels")

local SealWindow = Window.define("UIQLHongYinPanel")

-- The combining window shows its raising part for any other value.
local RAISING = 1

function SealWindow:OnAwake()
  local panel, manager = self.panel, QLHongYinManager.Instance
  local is_idle = manager.nowState == QLHongYinManager.Idle
  panel.itemA:GetNode():SetActive(is_idle)
  panel.itemB:GetNode():SetActive(not is_idle)
  if is_idle then panel.itemA:Init() else panel.itemB:Init() end
  self:on_click(panel.btnShengJi, function()
    local bar = QLMainSelectPanelManager.Instance
    if bar then bar.hongYinLvSelect = RAISING end
    Window.open("UIQLHongYinAddPanel")
  end)
  self:listen(manager.OnHongYinCountChange, self.show_counts)
  self:show_counts()
end

-- Each part ends itself when its own buttons close the window; this is for the other ways out.
function SealWindow:OnClose()
  self.panel.itemA:Dispose()
  self.panel.itemB:Dispose()
end

function SealWindow:show_counts()
  self.panel.txCounts.text = SealLevels.summary()
end
