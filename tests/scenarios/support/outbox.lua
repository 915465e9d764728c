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

return outbox
