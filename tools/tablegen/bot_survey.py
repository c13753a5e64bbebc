#!/usr/bin/env python3
"""Bot runs on the embedded server that back the bot section of docs/balance.md.

1. Each ground: a player with a dozen species, the ground's typical rod and the coins for its
   entry fishes it with `saltline --bot TRIPS --bot-ground N`: catch rate, coins per trip.
2. New players: `saltline --bot TRIPS` from a fresh account for several seeds: coins per trip,
   assists collected, when gear is bought and upgraded and which grounds are fished.

Usage: tools/tablegen/bot_survey.py [--build build/default] [--trips N] [--career-trips N]
                                     [--seeds 1,7,11] [--start 2026-12-21T18:00] [--jobs N]
Not part of the build; it prints Markdown tables. The server's competitions follow its clock
(the event on ground 9 from 12:00 to 17:00 UTC, the boat on Saturdays); every run starts that
clock at --start (a Monday evening: ground 9 is free for the night), the boat ground's runs on
the Saturday after it.
"""
import argparse
import concurrent.futures
import datetime
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gear import GROUNDS, RODS  # noqa: E402
from simulate import TYPICAL_ROD  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FEES = [0, 1000, 1000, 3000, 3000, 5000, 5000, 10000, 10000, 10000, 20000]  # moving cost by ground
SPECIES = 12
BOAT_GROUND = 10


def saturday_after(start):
    """The same time of day on the first Saturday after `start` (YYYY-MM-DDTHH:MM)."""
    day = datetime.datetime.strptime(start, "%Y-%m-%dT%H:%M")
    return (day + datetime.timedelta(days=(5 - day.weekday()) % 7 or 7)).strftime("%Y-%m-%dT%H:%M")


def run(build, data, args, check=True):
    env = dict(os.environ, XDG_DATA_HOME=data, SDL_AUDIODRIVER="dummy",
               SALTLINE_ASSETS=os.path.join(ROOT, "assets"), SALTLINE_GENERATED_ASSETS=os.path.join(build, "assets"))
    game = os.path.join(build, "src/app/game/saltline")
    out = subprocess.run([game, "--headless", *args], env=env, capture_output=True, text=True, check=check)
    return out.stdout


def seed_account(build, data, **options):
    run(build, data, ["--seed", "1", "--frames", "5"])
    tool = os.path.join(build, "tests/scenarios/account_seed")
    args = [tool, "--db", "sqlite:" + os.path.join(data, "saltline/server.db")]
    for key, value in options.items():
        args += ["--" + key.replace("_", "-"), str(value)]
    subprocess.run(args, check=True, capture_output=True)


def summary(stdout):
    lines = [l for l in stdout.splitlines() if l.startswith("{")]
    return json.loads(lines[-1])


def ledger(data):
    """Coins by ledger reason (catch, buy, competition_fee, competition_prize, ...)."""
    db = os.path.join(data, "saltline/server.db")
    out = subprocess.run(["sqlite3", db, "SELECT reason, SUM(delta) FROM ledger WHERE currency = 'coin' GROUP BY 1"],
                         capture_output=True, text=True, check=True).stdout
    return {r: int(v) for r, v in (line.split("|") for line in out.splitlines() if line)}


def ground_row(build, trips, start, ground):
    rod = TYPICAL_ROD[ground]
    with tempfile.TemporaryDirectory() as data:
        rods = ["1" if i in (0, rod) else "0" for i in range(len(RODS))]
        best = ["20" if i < SPECIES else "0" for i in range(89)]
        seed_account(build, data, rods=",".join(rods), best_sizes=",".join(best), coins=FEES[ground] + 500)
        when = saturday_after(start) if ground == BOAT_GROUND else start
        out = run(build, data, ["--bot", str(trips), "--bot-ground", str(ground), "--seed", str(ground + 1),
                                "--bot-start", when])
        coins = ledger(data)
    s = summary(out)
    g = s["grounds"].get(str(ground), {"trips": 0, "casts": 0, "caught": 0})
    share = f"{g['caught']} / {g['casts']} ({g['caught'] / g['casts']:.0%})" if g["casts"] else "–"
    elsewhere = "" if g["trips"] == s["trips"] else f" ({s['trips'] - g['trips']} elsewhere)"
    return (f"| {ground} {GROUNDS[ground][1][0]} | {RODS[rod][1][0]} | {g['trips']}{elsewhere} | {share} | "
            f"{coins.get('catch', 0) / max(s['trips'], 1):,.0f} | {-coins.get('competition_fee', 0):,} | "
            f"{coins.get('competition_prize', 0):,} |")


def ground_table(build, trips, start, pool):
    print("| ground | rod | trips there | landed / casts | catch coins per trip | fees paid | prizes won |")
    print("|---|---|---|---|---|---|---|")
    for row in pool.map(lambda ground: ground_row(build, trips, start, ground), range(len(GROUNDS))):
        print(row)


def career_row(build, trips, start, seed):
    with tempfile.TemporaryDirectory() as data:
        out = run(build, data, ["--bot", str(trips), "--seed", str(seed), "--bot-start", start])
        coins = ledger(data)
    s = summary(out)
    per_trip = coins.get("catch", 0) / max(s["trips"], 1)
    bought = ", ".join(f"{b['item']} ({b['trip']})" for b in s["bought"])
    grounds = ", ".join(f"{k}: {v['trips']}" for k, v in sorted(s["grounds"].items(), key=lambda kv: int(kv[0])))
    upgraded = ", ".join(f"{u['item']} ({u['trip']})" for u in s["upgraded"]) or "none"
    return (f"| {seed} | {s['trips']} | {s['caught'] / max(s['casts'], 1):.0%} | {per_trip:,.0f} | "
            f"{-coins.get('competition_fee', 0):,} | {coins.get('competition_prize', 0):,} | "
            f"{s['assists_collected']} / {coins.get('assist', 0):,} | {s['coins_end']:,} | "
            f"{bought} | {upgraded} | {grounds} |")


def career_table(build, trips, seeds, start, pool):
    print("| seed | trips | landed share | catch coins per trip | fees paid | prizes won | assists / their coins | "
          "coins at the end | bought (trips played before) | upgraded | grounds (trips) |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for row in pool.map(lambda seed: career_row(build, trips, start, seed), seeds):
        print(row)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build/default"))
    parser.add_argument("--trips", type=int, default=10, help="trips per ground")
    parser.add_argument("--career-trips", type=int, default=100, help="trips per new player")
    parser.add_argument("--seeds", default="1,7,11")
    parser.add_argument("--start", default="2026-12-21T18:00", help="UTC time the server's clock starts at")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2, help="runs at once")
    args = parser.parse_args()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        ground_table(args.build, args.trips, args.start, pool)
        print()
        career_table(args.build, args.career_trips, [int(s) for s in args.seeds.split(",")], args.start, pool)


if __name__ == "__main__":
    main()
