-- The unread errors, less those that say the content has no battlefield window.
return function()
  local others = {}
  for _, line in ipairs(errors()) do
    if line ~= "创建窗口失败,实例化失败:UIQLMLFightPanel" then table.insert(others, line) end
  end
  return others
end
