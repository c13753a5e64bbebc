#!/usr/bin/env python3
"""Rough economy simulation over the fish table: the points (= coins) a trip earns per ground,
with the fish choice and size rules of the fishing scene and a guessed landing rate.
It also reports grounds, depths and distances where no fish can bite.

Usage: tools/tablegen/simulate.py [--trips N] [--landed RATE] [--seed S]
Not part of the build; it backs the numbers in docs/balance.md.
"""
import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fish import FISH, COMPETITION_FISH  # noqa: E402
from gear import GROUNDS, RODS, FLOATS  # noqa: E402

# The rod a player typically has when fishing each ground (for --fight).
TYPICAL_ROD = [0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7]

BAITS_PER_TRIP = 5


def layer_of(depth, bottom):
    if depth <= 1:
        return 2
    return 3 if depth >= bottom - 1 else 2


def candidates(ground, depth, distance, tide):
    _, _, factor, bottoms = GROUNDS[ground]
    bottom = distance * factor
    layer = layer_of(depth, bottom)
    a = 1 - tide * 0.125
    out = []
    for row, f in enumerate(FISH):
        lmin, lmax, flayer, dist, night, dmin, dmax, fb = f[6:14]
        if ground == 10 and f[17] != 1:
            continue
        if not (dmin + a <= depth < dmax + a):
            continue
        if flayer != layer or distance > dist:
            continue
        if layer == 3 and not any(k in bottoms for k in fb):
            continue
        out.append(row)
    return out, layer


def fish_size(row, distance, rng):
    lmin, lmax = FISH[row][6], FISH[row][7]
    top = lmax * 0.6
    band = 1.0 if distance < 15 else 1.1 if distance < 17 else 1.2 if distance < 19 else 1.3 if distance < 21 else 1.4
    raw = rng.uniform(band * lmin, top)
    bonus = 1.0 + (0.2 if rng.random() < 0.3 else 0.0)  # bait in the last metre about a third of the time
    size = min(int(bonus * raw), lmax)
    size = int(size * 0.85)  # no competition: time factor 0.85
    return max(size, lmin)


def cast_range():
    """Cast distances (m) the gear allows, over all float and rod pairs and winds 2..8 m/s."""
    dists = [(f[5] + r[4] * 0.02) * (100 - w) / 100 for f in FLOATS for r in RODS for w in (2, 8)]
    return min(dists), max(dists)


def coverage_gaps():
    lo, hi = cast_range()
    gaps = []
    for ground in range(len(GROUNDS)):
        factor = GROUNDS[ground][2]
        for tide in (4, 5, 6, 7, 8):
            for set_depth in range(3, 21):
                d = lo
                while d <= hi + 1e-9:
                    bottom = d * factor
                    depth = min(set_depth, bottom)
                    rows, layer = candidates(ground, depth, d, tide)
                    if not rows:
                        gaps.append((ground, tide, set_depth, round(d, 1), layer))
                    # also every mid-water depth the bait passes while sinking
                    for passing in range(2, int(depth)):
                        if layer_of(passing, bottom) == 2 and not candidates(ground, passing, d, tide)[0]:
                            gaps.append((ground, tide, passing, round(d, 1), 2))
                    d += 0.5
    return gaps


def grounds_of_each_fish():
    """Row -> the grounds where it can bite somewhere (any cast, line depth, tide, or on the way down)."""
    lo, hi = cast_range()
    where = {row: set() for row in range(len(FISH))}
    for ground, g in enumerate(GROUNDS):
        d = lo
        while d <= hi + 1e-9:
            bottom = d * g[2]
            for set_depth in range(3, 21):
                rest = min(set_depth, bottom)
                for depth in {rest, *range(2, int(rest))}:
                    for tide in (4, 6, 8):
                        for row in candidates(ground, depth, d, tide)[0]:
                            where[row].add(ground)
            d += 0.5
    return where


def trip(ground, rng, landed, with_fight=False):
    lo, hi = cast_range()
    total = 0
    for _ in range(BAITS_PER_TRIP):
        if rng.random() > landed:
            continue
        distance = rng.uniform(lo, hi)
        factor = GROUNDS[ground][2]
        depth = min(rng.randint(3, 20), distance * factor)
        rows, _ = candidates(ground, depth, distance, rng.randint(4, 7))
        if not rows:
            continue
        weights = [FISH[r][16] for r in rows]
        row = rng.choices(rows, weights)[0]
        size = fish_size(row, distance, rng)
        if with_fight:
            from fight import fight
            if not fight(RODS[TYPICAL_ROD[ground]], row, size, rng, distance)[0]:
                continue
        total += round(0.7 * FISH[row][14] * size)
    return total


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--trips", type=int, default=4000)
    parser.add_argument("--landed", type=float, default=0.6, help="share of baits that land a fish")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--fight", action="store_true",
                        help="also fight each hooked fish with the ground's typical rod (slow; use --trips 300)")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    lo, hi = cast_range()
    print(f"cast distances {lo:.1f} .. {hi:.1f} m")
    for ground, g in enumerate(GROUNDS):
        coins = sorted(trip(ground, rng, args.landed, args.fight) for _ in range(args.trips))
        mean = sum(coins) / len(coins)
        print(f"ground {ground:2} {g[1][0]:22} mean {mean:8.0f}  median {coins[len(coins) // 2]:7}"
              f"  90% {coins[int(len(coins) * 0.9)]:7}")
    where = grounds_of_each_fish()
    never = [FISH[row][1] for row, grounds in where.items() if not grounds]
    print(f"fish that can bite nowhere: {never if never else 'none'}")
    for ground in range(1, len(GROUNDS)):
        missing = [f"{FISH[row][1]} ({row})" for row in COMPETITION_FISH if ground not in where[row]]
        print(f"competition fish that cannot bite on ground {ground}: {', '.join(missing) if missing else 'none'}")
    gaps = coverage_gaps()
    print(f"barren spots: {len(gaps)}")
    for gap in gaps[:20]:
        print("  ground %d tide %d depth %s distance %s layer %d" % gap)


if __name__ == "__main__":
    main()
