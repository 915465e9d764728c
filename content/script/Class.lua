-- Script classes. The client finds them by their full names, in the global `HotScript`.
local Class = {}

HotScript = {}

-- Defines `HotScript.<name>`, which falls back on the table `base`, if one is given.
function Class.define(name, base)
  assert(not HotScript[name], "the class " .. name .. " is defined twice")
  local class = setmetatable({ FullName = "HotScript." .. name }, { __index = base })
  HotScript[name] = class
  return class
end

function Class.new(class, fields)
  return setmetatable(fields or {}, { __index = class })
end

return Class
