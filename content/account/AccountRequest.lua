-- The requests of the account opcode that only the script sends. Each blocks the screen until it is answered.
local AccountRequest = {}

local PATIENCE_SECONDS = 8

local stop_timer

--- Unblocks the screen, and tells the player `why` if there is something to tell.
function AccountRequest.finish(why)
  if stop_timer then stop_timer() end
  stop_timer = nil
  UIManagerTools.Instance:CloseQLWaitPanel()
  if why then Window.toast(why) end
end

function AccountRequest.is_waiting()
  return UIManager.Instance:FindWindowByName("UIQLWaitPanel") ~= nil
end

--- Whether something other than `finish` has closed the wait window.
function AccountRequest.was_abandoned()
  return stop_timer ~= nil and not AccountRequest.is_waiting()
end

--- Sends the request for `window`, whose handler of the answer calls `finish`.
function AccountRequest.send(window, subcode, value)
  AccountRequest.finish()
  UIManagerTools.Instance:OpenQLWaitPanel()
  stop_timer = window:after(PATIENCE_SECONDS, function() AccountRequest.finish("服务器没有回应,请稍后再试") end)
  NetMsgCenter.Instance:SendMsg(op.Account, subcode, value)
end

--- The record that a login or a registration carries; nil, after a toast, when either text is empty.
function AccountRequest.credentials(account, password)
  account = Strings.Trim(account)
  if account == "" or password == "" then
    Window.toast("请输入账号和密码")
    return nil
  end
  return LoginDataDto{accountStr = account, passwrodStr = password}
end

return AccountRequest
