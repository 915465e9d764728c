-- What the client sent, as the scenarios ask about it.
local outbox = {}

--- How many of the messages sent since the last call carry this code and sub-code.
function outbox.count(code, sub)
  local count = 0
  for _, message in ipairs(sent()) do
    if message.op == code and message.sub == sub then count = count + 1 end
  end
  return count
end

--- The values of the messages sent since the last call with this code and sub-code, each without the user id in front.
function outbox.values(code, sub)
  local found = {}
  for _, message in ipairs(sent()) do
    if message.op == code and message.sub == sub then
      table.insert(found, message.value:match("^" .. UserLoginManager.Instance:GetUserID() .. "(.*)"))
    end
  end
  return found
end

return outbox
