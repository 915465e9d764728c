-- Drives the widget <quality-tabs>.
local QualityTabs = {}

local buttons = { "btnAll", "btnPuTong", "btnYouXiu", "btnJiPing", "btnChuanShuo", "btnXianPing" }

--- Lights the mark showImg<index> alone. A window's own further tabs count on from 7.
function QualityTabs.mark(window, index)
  window.panel["showImg" .. (window.marked_tab or 1)]:SetActive(false)
  window.panel["showImg" .. index]:SetActive(true)
  window.marked_tab = index
end

--- Lets the tabs fill `parent` from `list`, a cell list's manager, and shows all its records to begin with,
--- or those of `quality`.
function QualityTabs.attach(window, list, parent, quality)
  local function show(index)
    QualityTabs.mark(window, index)
    if index == 1 then
      list:LoadAllMap(parent)
    else
      list:LoadOneType(parent, index - 1)
    end
  end

  for index, button in ipairs(buttons) do
    window:on_click(window.panel[button], function() show(index) end)
  end
  show((quality or 0) + 1)
end

return QualityTabs
