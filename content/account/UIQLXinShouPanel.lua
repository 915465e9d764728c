local Guide = Window.define("UIQLXinShouPanel")

function Guide:OnAwake()
  local pages = self.panel.allMap
  for number, page in ipairs(pages) do
    self:on_click(self.panel["btn" .. number], function()
      if number == #pages then return self:close() end
      page:SetActive(false)
      pages[number + 1]:SetActive(true)
    end)
  end
end
