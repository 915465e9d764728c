-- The pages of the detail window beside its attributes. Each is a component that fills itself, from its Init to its
-- Dispose, for the character that the managers of its data show, so those are set to the window's character first.
local DetailTabs = { Breakthrough = "QLHuoBanXQItemE" }
DetailTabs.__index = DetailTabs

-- The tab buttons, in the order of their marks, and the page each shows; the attributes page is the window's own.
local TABS = {
  { button = "btnShuXing" },
  { button = "btnFaBao", class = "QLHuoBanXQItemB" },
  { button = "btnAllShengTong", class = "QLHuoBanXQItemC" },
  { button = "btnHongYing", class = "QLHuoBanXQItemD" },
  { button = "btnYuanSheng", class = "QLHuoBanXQItemF" },
}
-- Pages without a button of their own: the breakthrough is opened from the line-up.
local OTHER_PAGES = { "QLHuoBanXQItemE" }

--- Wires the tab buttons of the window; `id()` is the character it shows.
function DetailTabs.attach(window, id)
  local panel = window.panel
  local tabs = setmetatable({ panel = panel, id = id, pages = {} }, DetailTabs)
  local classes = { table.unpack(OTHER_PAGES) }
  for _, tab in ipairs(TABS) do table.insert(classes, tab.class) end
  for _, page in ipairs(panel.allPanelObj) do
    for _, class in ipairs(classes) do
      local component = page:GetComponent(class)
      if component then tabs.pages[class] = component end
    end
  end
  for _, tab in ipairs(TABS) do
    window:on_click(panel[tab.button], function() tabs:show(tab.class) end)
  end
  -- These answer the requests that showing a page sends, so they redraw only their own page. A piece worn or taken
  -- off changes the slots too, behind the equipment window that the page opens.
  local equipment = QLZhuangBeiManager.Instance
  for _, change in ipairs { equipment.OnOenZBChange, equipment.OnUpdateHuoBanStr } do
    window:listen(change, function() tabs:rerun("QLHuoBanXQItemB") end)
  end
  window:listen(QLShengTongManager.Instance.OnHuoBanShengTongChange, function() tabs:rerun("QLHuoBanXQItemC") end)
  return tabs
end

--- Shows the page of that class, or the attributes for none.
function DetailTabs:show(class)
  self:leave()
  self.shown = class
  local page = class and self.pages[class]:GetNode()
  for index, node in ipairs(self.panel.allPanelObj) do
    node:SetActive(node == page or (index == 1 and not page))
  end
  for index, tab in ipairs(TABS) do self.panel.allShowMap[index]:SetActive(tab.class == class) end
  self:enter()
end

--- Fills the shown page again for the window's character, which may be another.
function DetailTabs:refresh()
  self:leave()
  self:enter()
end

function DetailTabs:enter()
  if not self.shown then return end
  local id = self.id()
  QLHuoBanXiangQingManager.Instance:SetCurSelectId(id)
  QLHuoBanSelectManager.Instance:SetMainId(id)
  QLZhuangBeiManager.Instance:SetMainId(id)
  QLShengTongManager.Instance:SetMainId(id)
  self.pages[self.shown]:Init()
end

function DetailTabs:rerun(class)
  if self.shown ~= class then return end
  self.pages[class]:Dispose()
  self.pages[class]:Init()
end

--- Empties the shown page; the window calls it when it closes.
function DetailTabs:leave()
  if self.shown then self.pages[self.shown]:Dispose() end
end

return DetailTabs
