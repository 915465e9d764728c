-- The bound classes and functions are asked of the built program, so this file needs no list of them.
local function bound(kind)
  local listing = assert(io.popen("build/release/bin/play --globals " .. kind))
  local names = {}
  for name in listing:lines() do table.insert(names, name) end
  assert(listing:close(), "run make first")
  return names
end

std = "lua54"
max_line_length = 120
self = false

files["content"] = {
  read_globals = bound("script"),
  not_globals = { "collectgarbage", "coroutine", "debug", "dofile", "io", "load", "loadfile", "math.random", "os",
                  "package", "require", "warn", "xpcall" },
  -- A script sets the members of the client's objects: `Manager.Instance.selectId = 3`.
  ignore = { "122" },
}
files["content/script"] = { globals = { "HotScript", "Window" } }
files["tests"] = { read_globals = bound("scenario"), ignore = { "122" } }
files["bench"] = files["tests"]
