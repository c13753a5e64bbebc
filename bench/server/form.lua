-- wrk script: posts game-server commands as multipart forms, the way the game does.
-- Usage: wrk ... -s form.lua -- MIX TOKENS_FILE
--   MIX: "read" (coininfo, competition_map, select_notice, chat_info, catched_fish)
--        "write" (equip alternating the depth, and a chat line: every request changes state)
-- TOKENS_FILE: lines "no token", one player per line. Threads share the players out in turn and
-- each thread's requests go round its players, so the connections act for different players as
-- game clients do (one player, one request at a time), not many at once for the same player.

local boundary = "----saltlinebench"
local threads = {}
local counter = 0

function setup(thread)
  thread:set("id", counter)
  counter = counter + 1
  table.insert(threads, thread)
  for _, t in ipairs(threads) do t:set("nthreads", counter) end
end

local function form(fields)
  local parts = {}
  for _, kv in ipairs(fields) do
    parts[#parts + 1] = "--" .. boundary .. "\r\nContent-Disposition: form-data; name=\"" .. kv[1] ..
                        "\"\r\n\r\n" .. kv[2] .. "\r\n"
  end
  parts[#parts + 1] = "--" .. boundary .. "--\r\n"
  return table.concat(parts)
end

-- The mix's request bodies for player p.
local function bodies_for(mix, p)
  if mix == "write" then
    return {
      form({ { "command", "3" }, { "version", "zof225" }, { "no", p.no }, { "rod", "0" }, { "waterlevel", "5" },
             { "float", "3" }, { "weight", "2" }, { "hook", "0" } }),
      form({ { "command", "32" }, { "version", "zof225" }, { "no", p.no }, { "chat_content", "tight lines" } }),
      form({ { "command", "3" }, { "version", "zof225" }, { "no", p.no }, { "rod", "0" }, { "waterlevel", "6" },
             { "float", "3" }, { "weight", "2" }, { "hook", "0" } }),
    }
  end
  return {
    form({ { "command", "9" }, { "version", "zof225" }, { "no", p.no } }),
    form({ { "command", "17" }, { "version", "zof225" } }),
    form({ { "command", "11" }, { "version", "zof225" }, { "map_no", "1" }, { "notice_no", "-1" } }),
    form({ { "command", "31" }, { "version", "zof225" }, { "chat_index", "0" } }),
    form({ { "command", "23" }, { "version", "zof225" }, { "no", p.no } }),
  }
end

local requests = {}
local index = 0

function init(args)
  local mix = args[1] or "read"
  local players = {}
  for line in io.lines(args[2]) do
    local no, token = line:match("^(%S+) (%S+)$")
    if no then players[#players + 1] = { no = no, token = token } end
  end
  local mine = {}
  for i, p in ipairs(players) do
    if (i - 1) % nthreads == id then mine[#mine + 1] = p end
  end
  if #mine == 0 then mine[1] = players[(id % #players) + 1] end
  -- Each body for every player of this thread in turn, so that consecutive requests (taken by
  -- different connections) act for different players, and each player's requests keep the
  -- mix's order.
  local count = #bodies_for(mix, mine[1])
  for b = 1, count do
    for _, p in ipairs(mine) do
      requests[#requests + 1] = wrk.format("POST", "/zof_server.php", {
        ["Content-Type"] = "multipart/form-data; boundary=" .. boundary,
        ["Authorization"] = "Bearer " .. p.token,
      }, bodies_for(mix, p)[b])
    end
  end
end

function request()
  index = index % #requests + 1
  return requests[index]
end

-- Replies other than 200 are counted by wrk as "Non-2xx or 3xx responses".
