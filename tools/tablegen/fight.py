#!/usr/bin/env python3
"""Fight check: how often a steady player lands each kind of fish with each rod, following the
fishing scene's tension, pull, stun and reeling rules (slack, sideways runs and the float's
depth are left out). The player reels while the tension is below a low mark or the fish is
stunned, and lets the rod rise above a high mark.

Usage: tools/tablegen/fight.py [--fights N] [--seed S]
Not part of the build; it backs the rod and fish values in docs/balance.md.
"""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fish import FISH  # noqa: E402
from gear import RODS  # noqa: E402
from tables import fish_fight  # noqa: E402

DT = 0.02           # s, fixed step
CALL = 0.2          # s, between fish pull draws
LOW, HIGH = 0.35, 0.6  # tension ratios where the player starts and stops reeling
TIME_LIMIT = 240.0  # s; a fight this long counts as lost


def fight(rod, row, size, rng, cast_m=18.0):
    rill, height, rpower, gage_max, g1, g2 = rod[3], rod[4], rod[5], rod[7], rod[9], rod[10]
    rank, fight_factor, layer = FISH[row][14], FISH[row][15], FISH[row][8]
    power, _, _, finish = fish_fight(rank, fight_factor, layer, FISH[row][17])
    big_p = min(1 + power * size * (1 + 0.1 * power) / 70, 5)
    maxpower_rate = max(1 - power / 100, 0.9)
    lift = height / 100
    z, gage, rod_angle, remain = cast_m * 3, 0.5 * gage_max, 90.0, 0.0
    groggy, groggy_t, groggy_reset, near = False, 0.0, 0.0, False
    reeling, p, t, next_call = False, 0.0, 0.0, 0.0
    while t < TIME_LIMIT:
        k = gage / gage_max
        if groggy or k < LOW:
            reeling = True
        elif k > HIGH:
            reeling = False
        if t >= next_call:  # fish_random_calc
            next_call += CALL
            p = rng.uniform(0, big_p)
            dist = z / 3
            if dist < 12 and not near:
                near, maxpower_rate = True, max(maxpower_rate - finish, 0.7)
            elif dist > 12 and near:
                near, maxpower_rate = False, maxpower_rate + finish
            if p >= big_p * maxpower_rate and not groggy:
                gage += 15 * p
                if dist < 12:
                    z += 0.5 * p
            elif p >= 0.6 * big_p and not groggy:
                if dist < 20:
                    z += 0.1 * p
                gage += 5 * p
        if reeling:
            remain -= rill / 100 * DT
            if remain < 0:
                remain = 0
                z -= rill / 100 * DT
            rod_angle = max(rod_angle - 90 * DT, 0)
        if remain > 0:
            remain = max(remain - big_p * DT, 0)
        if z <= 20:
            return True, t
        if gage <= 0 or gage >= gage_max:
            return False, t
        if reeling and not groggy and remain <= 0:
            gage += 3 * p * DT
        if not reeling:
            rod_angle += 180 * DT
            if remain < lift:
                remain += 2 * lift * DT
        if groggy:
            groggy_reset += DT
            if groggy_reset > g2:
                groggy, groggy_t = False, 0.0
        if rod_angle >= 90:
            rod_angle = 90
            if not groggy:
                groggy_t += DT
                if groggy_t > g1:
                    groggy, groggy_reset = True, 0.0
        if not groggy:
            if not reeling:
                gage -= 10 * rpower * DT
            if rod_angle == 90:
                gage -= 20 * rpower * DT
        t += DT
    return False, t


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--fights", type=int, default=200)
    parser.add_argument("--seed", type=int, default=3)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    samples = [1, 9, 26, 58, 42, 16, 71, 39, 69, 55, 76]
    print("landed % by rod (columns) for a mid-sized fish of each kind (rows)")
    print(" " * 26 + "".join(f"{r[1][0][:9]:>10}" for r in RODS))
    for row in samples:
        lmin, lmax = FISH[row][6], FISH[row][7]
        size = int((lmin + 0.6 * lmax) / 2)
        cells = []
        for rod in RODS:
            won = sum(fight(rod, row, size, rng)[0] for _ in range(args.fights))
            cells.append(f"{100 * won / args.fights:9.0f}%")
        print(f"{FISH[row][1][:18]:18} {size:4} cm " + "".join(cells))


if __name__ == "__main__":
    main()
