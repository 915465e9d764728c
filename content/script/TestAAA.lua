-- The host calls this once it has loaded the script, which shows in the log that calls work both ways.
local TestAAA = import("Class").define("TestAAA")

function TestAAA.TestHello()
  print("HotScript is running: 1 + 2 = " .. TestCallBangDing.RunTestA(1, 2))
end
