-- The server goes away and comes back: the heartbeat alone restores the session.
local expect = require("support.expect")

local count_sent = require("support.outbox").count

enter_game()
sent()
expect.eventually(function() return count_sent(op.Heartbeat, heartbeat.Probe) == 1 end, 4)
wait(0.5)
toasts()

-- Probes at 3, 6, 9 and 12 s go unanswered, and the attempt at 14 s fails.
stop_server()
wait(13.3)
expect.equal(count_sent(op.Heartbeat, heartbeat.Probe), 4)
expect.same(toasts(), {})
wait(0.5)
expect.same(toasts(), {"系统提示:服务器处于停服维修状态,请稍后尝试..."})
expect.contains(errors(), "cannot connect")

-- The next attempt, at 28 s, succeeds.
start_server()
sent()
wait(13.4)
expect.equal(count_sent(op.Account, account.Reattach), 0)
wait(0.6)
expect.equal(count_sent(op.Account, account.Reattach), 1)
errors()

-- The server knows the user again, or it would refuse this with an error.
NetMsgCenter.Instance:SendMsg(op.Account, account.EnteredGame, UserLoginManager.Instance:GetUserID())
wait(30)
expect.equal(count_sent(op.Account, account.Reattach), 0)
expect.same(errors(), {})

-- A client that starts while the server is down says so at once.
stop_server()
restart()
expect.contains(text("RemindMsgManager", "showTx"), "服务器处于停服维修状态")
expect.contains(errors(), "cannot connect")
