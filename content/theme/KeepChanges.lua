-- Drives the widget <keep-changes>.
local KeepChanges = {}

--- `save_button` sends what was changed in `list`, a cell list's manager, and closes the window. `leave_button` asks
--- first if a change would be lost.
function KeepChanges.attach(window, list, save_button, leave_button)
  local panel = window.panel
  local function save()
    list:SendChange(list:IsChangeHBList())
    window:close()
  end

  window:on_click(save_button, save)
  window:on_click(panel.btnSZYes, save)
  window:on_click(panel.btnSZClose, window.close)
  window:on_click(leave_button, function()
    if not list:IsChangeHBList() then return window:close() end
    panel.shangZhenObj:SetActive(true)
  end)
end

return KeepChanges
