#!/usr/bin/env python3
"""Writes the ten game tables of assets/tables/ from the data in this folder.

Usage: tools/tablegen/tables.py [--out DIR]   (default: assets/tables next to this tool)
Not part of the build: the tables it writes are committed; rerun it after editing the data.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fish import FISH, COMPETITION_FISH, ROD_LEVEL_FISH  # noqa: E402
from gear import GROUNDS, SKIES, RODS, FLOATS, SINKERS, HOOKS  # noqa: E402
from countries import COUNTRIES  # noqa: E402
from strings_ui import UI  # noqa: E402
from strings_tips import lobby_tips, LESSONS  # noqa: E402

# String rows holding table names and descriptions (no screen cites these numbers).
GROUND_NAME_BASE = 42
FISH_NAME_BASE = 76
ROD_NAME_BASE, ROD_DESC_BASE = 188, 198
FLOAT_NAME_BASE, FLOAT_DESC_BASE = 208, 216
SINKER_NAME_BASE, SINKER_DESC_BASE = 224, 231
HOOK_NAME_BASE, HOOK_DESC_BASE = 238, 251
MIN_STRING_ROWS = 423

# Dedicated hooks: (price per hook in coins, fish landed at once) by competition fish row.
DEDICATED_HOOKS = {58: (250, 3), 71: (300, 3), 39: (400, 2), 51: (200, 3), 26: (150, 3), 67: (250, 3),
                   16: (250, 3), 42: (120, 4), 73: (100, 4), 38: (180, 3), 47: (150, 3), 55: (1500, 2)}

LANGS = ("en", "ko", "ja", "tw", "cn")  # order of the name tuples in the data files


def flag(b):
    return "True" if b else "False"


def num(x):
    """Shortest decimal text of a number."""
    if isinstance(x, float):
        text = f"{x:.3f}".rstrip("0").rstrip(".")
        return text if text else "0"
    return str(x)


def fish_fight(rank, fight, layer, open_sea):
    """Fight columns derived from grade and temperament: power, active_power, active_line,
    base_bait_rate, finish_power_rate."""
    power = round(fight * (0.3 + rank * 0.03), 2)
    active_power = round(fight * (0.2 + rank / 100.0), 2)
    active_line = 1 if layer == 3 else (3 if fight >= 1.3 else 2)
    finish = round(0.03 + rank / 1000.0, 3)
    return power, active_power, active_line, finish


def bait_rate(weight):
    """Groundbait bonus: the last baits favour the less common fish."""
    if weight >= 100:
        return 0.2
    if weight >= 30:
        return 0.4
    if weight >= 10:
        return 0.7
    return 1.0


class Strings:
    def __init__(self):
        self.rows = {}

    def put(self, number, texts, what):
        if number in self.rows:
            raise SystemExit(f"string {number} given twice ({what})")
        if len(texts) != 5 or any(not t for t in texts):
            raise SystemExit(f"string {number} ({what}) needs five non-empty texts")
        for t in texts:
            if "\t" in t or '"' in t or "\n" in t or "\r" in t:
                raise SystemExit(f"string {number} ({what}) holds a tab, quote or line break")
        self.rows[number] = texts  # en, ko, ja, tw, cn

    def free_numbers(self, start, stop):
        return [n for n in range(start, stop) if n not in self.rows]


def build(out_dir):
    s = Strings()
    for number, texts in UI.items():
        s.put(number, texts, "screen text")

    tsv = {}

    # maplist
    lines = ["name\thorizon_src\tland_src\tsea_land_src\twater_level\tsand\trock\tcoral\tgrass"]
    for i, (key, names, factor, bottoms) in enumerate(GROUNDS):
        s.put(GROUND_NAME_BASE + i, names, f"ground {i}")
        lines.append("\t".join([str(GROUND_NAME_BASE + i), f"map/horizon_{key}", f"map/land_{key}",
                                f"map/sea_land_{key}", num(factor), flag("S" in bottoms),
                                flag("R" in bottoms), flag("C" in bottoms), flag("G" in bottoms)]))
    tsv["maplist"] = lines

    # fishlist
    lines = ["name\tsrc\tlength_min\tlength_max\twaterlevel\tdistancelevel\tis_night_buff\t"
             "waterlevel_min\twaterlevel_max\tsand\trock\tcoral\tgrass\tfish_rank\tpower\t"
             "active_power\tactive_line\trandom_value\tbase_bait_rate\tfinish_power_rate\tindex\ttype"]
    for i, f in enumerate(FISH):
        (key, en, ko, ja, tw, cn, lmin, lmax, layer, dist, night, dmin, dmax, bottoms,
         rank, fight, weight, open_sea) = f
        s.put(FISH_NAME_BASE + i, (en, ko, ja, tw, cn), f"fish {i}")
        power, apow, aline, finish = fish_fight(rank, fight, layer, open_sea)
        lines.append("\t".join([str(FISH_NAME_BASE + i), f"fish/{key}", str(lmin), str(lmax), str(layer),
                                num(float(dist)), flag(night), str(dmin), str(dmax),
                                flag("S" in bottoms), flag("R" in bottoms), flag("C" in bottoms),
                                flag("G" in bottoms), num(float(rank)), num(power), num(apow), str(aline),
                                str(weight), num(bait_rate(weight)), num(finish), str(i), str(open_sea)]))
    tsv["fishlist"] = lines

    # skylist
    lines = ["sky_src\tsun_color\tsun_power\tfresnel_pow\tdeepwater_intensity_horizon\t"
             "deepwater_color1\tdeepwater_color2"]
    for sky in SKIES:
        src, sun, power, fresnel, intensity, deep1, deep2 = sky
        lines.append("\t".join([src, sun, str(power), num(fresnel), num(intensity), deep1, deep2]))
    tsv["skylist"] = lines

    # rodlist
    lines = ["name\tsrc\trill_power\troad_height\troad_power\troad_sensitive\tline_gage_max\tprice\t"
             "desc\tgroggy1\tgroggy2\ttype"]
    for i, (src, names, descs, rill, height, rpower, sens, gage, price, g1, g2, kind) in enumerate(RODS):
        s.put(ROD_NAME_BASE + i, names, f"rod {i} name")
        s.put(ROD_DESC_BASE + i, descs, f"rod {i} description")
        lines.append("\t".join([str(ROD_NAME_BASE + i), src, num(float(rill)), num(float(height)),
                                num(float(rpower)), num(float(sens)), num(float(gage)), str(price),
                                str(ROD_DESC_BASE + i), str(g1), str(g2), str(kind)]))
    tsv["rodlist"] = lines

    # floatlist
    lines = ["name\tsrc\ttype\tbouy_power\tweight\tsensitive\tprice\tdesc\ttexture"]
    for i, (src, names, descs, kind, bp, weight, sens, price) in enumerate(FLOATS):
        s.put(FLOAT_NAME_BASE + i, names, f"float {i} name")
        s.put(FLOAT_DESC_BASE + i, descs, f"float {i} description")
        texture = src.replace("float/", "float/texture_")
        lines.append("\t".join([str(FLOAT_NAME_BASE + i), src, kind, num(float(bp)), num(float(weight)),
                                num(float(sens)), str(price), str(FLOAT_DESC_BASE + i), texture]))
    tsv["floatlist"] = lines

    # weightlist
    lines = ["name\tsrc\ttype\tbouy2_weight\ttide_value\tprice\tdesc"]
    for i, (src, names, descs, kind, weight, tide, price) in enumerate(SINKERS):
        s.put(SINKER_NAME_BASE + i, names, f"sinker {i} name")
        s.put(SINKER_DESC_BASE + i, descs, f"sinker {i} description")
        lines.append("\t".join([str(SINKER_NAME_BASE + i), src, kind, num(float(weight)), num(float(tide)),
                                str(price), str(SINKER_DESC_BASE + i)]))
    tsv["weightlist"] = lines

    # hooklist: the basic hook, then one dedicated hook per competition fish
    hooks = list(HOOKS)
    for row in COMPETITION_FISH:
        key, en, ko, ja, tw, cn = FISH[row][:6]
        price, count = DEDICATED_HOOKS[row]
        names = (f"{en} Hook", f"{ko} 전용 바늘", f"{ja}専用バリ", f"{tw}專用鉤", f"{cn}专用钩")
        descs = (f"Made for the {en}: when one bites, up to {count} are landed at once.",
                 f"{ko} 전용 바늘. {ko} 입질에 한 번에 최대 {count}마리까지 낚아 올린다.",
                 f"{ja}専用の針。{ja}が掛かると一度に最大{count}匹まで釣り上げる。",
                 f"{tw}專用魚鉤。{tw}上鉤時一次最多可釣起{count}條。",
                 f"{cn}专用鱼钩。{cn}上钩时一次最多可钓起{count}条。")
        hooks.append((f"hook/{key}", names, descs, row, price, count))
    lines = ["name\tsrc\tfish_index\tprice\tcount\tdesc"]
    for i, (src, names, descs, fish_row, price, count) in enumerate(hooks):
        s.put(HOOK_NAME_BASE + i, names, f"hook {i} name")
        s.put(HOOK_DESC_BASE + i, descs, f"hook {i} description")
        fish_index = -1 if fish_row is None else fish_row
        lines.append("\t".join([str(HOOK_NAME_BASE + i), src, str(fish_index), str(price), str(count),
                                str(HOOK_DESC_BASE + i)]))
    tsv["hooklist"] = lines

    # tutorial_list: lobby tips (type 1) first, then the fishing lessons (type 2) in order.
    # Their texts fill the string rows no screen or table uses, then continue after them.
    free = s.free_numbers(0, MIN_STRING_ROWS)
    tips = lobby_tips(max(len(free) - len(LESSONS), 20))
    texts = [(1, img, t) for img, t in tips] + [(2, img, t) for img, t in LESSONS]
    numbers = free + list(range(max(max(s.rows) + 1, MIN_STRING_ROWS), 10000))
    lines = ["type\ttext\timg"]
    for (kind, img, t), number in zip(texts, numbers):
        s.put(number, t, f"tutorial row type {kind}")
        lines.append(f"{kind}\t{number}\t{img}")
    tsv["tutorial_list"] = lines

    # country_list
    tsv["country_list"] = ["country_code"] + list(COUNTRIES)

    # stringlist: column 0 the row number, then Korean, English, Japanese, Traditional, Simplified
    last = max(max(s.rows), MIN_STRING_ROWS - 1)
    missing = [n for n in range(last + 1) if n not in s.rows]
    if missing:
        raise SystemExit(f"string rows without text: {missing}")
    lines = ["no\tkorean\tenglish\tjapanese\ttraditional_chinese\tsimplified_chinese"]
    for n in range(last + 1):
        en, ko, ja, tw, cn = s.rows[n]
        lines.append("\t".join([str(n), ko, en, ja, tw, cn]))
    tsv["stringlist"] = lines

    os.makedirs(out_dir, exist_ok=True)
    for name, rows in tsv.items():
        with open(os.path.join(out_dir, name + ".tsv"), "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(rows) + "\n")
        print(f"{name}: {len(rows) - 1} rows")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "tables"),
                        help="folder to write the .tsv tables into")
    args = parser.parse_args()
    build(os.path.normpath(args.out))


if __name__ == "__main__":
    main()
