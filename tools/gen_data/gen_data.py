#!/usr/bin/env python3
"""Writes the regular game-data tables and renumbers the position columns.

Regular tables come from formulas here: the level table (three jobs, levels 1 to
1400), the 200 tower floors, the altar levels, the guild skills and the guild
levels. Every other table in resources/CSV is edited by hand; this script only
rewrites its position column (the 0-based row index that the game walks by), so
rows can be inserted anywhere and the numbering fixed afterwards.

Output is committed; nothing in the build runs this script.

    python3 tools/gen_data/gen_data.py           # rewrite the files
    python3 tools/gen_data/gen_data.py --check   # exit 1 if a file would change
"""

import argparse
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "CSV"

# Hand-written tables whose rows are fetched by position: file -> column.
POSITION_COLUMNS = {
    "ItemPackageList": "num",
    "Luckybox": "num",
    "eventdrop": "num",
    "GuildQuestDB": "num",
    "SlotEnchantcsv": "num",
    "PassiveDB": "Num",
    "MonItemSkills": "Num",
    "Quest": "Num",
    "MonsterDropTable": "Num",
    "MonSpawnDB": "num",
    "Dungeon": "Num",
    "DungeonInfo": "num",
    "DungeonCorrect": "Num",
    "MapData": "num",  # not read by the game; kept in step for readers of the file
}


# ---------------------------------------------------------------- file format

def encode_cell(cell):
    if '"' in cell:
        raise ValueError(f"double quote in cell: {cell!r}")
    if "," in cell or "\n" in cell or "\r" in cell:
        return f'"{cell}"'
    return cell


def encode(header, rows):
    lines = [",".join(encode_cell(c) for c in header)]
    for row in rows:
        if len(row) != len(header):
            raise ValueError(f"row has {len(row)} cells, header {len(header)}: {row[:3]}")
        lines.append(",".join(encode_cell(c) for c in row))
    return "\n".join(lines) + "\n"


def decode(text):
    """Reads our own files: cells are quoted only to hold commas."""
    records = []
    for line in text.split("\n"):
        if line == "":
            continue
        cells, cell, quoted = [], [], False
        for ch in line:
            if quoted:
                if ch == '"':
                    quoted = False
                else:
                    cell.append(ch)
            elif ch == '"':
                quoted = True
            elif ch == ",":
                cells.append("".join(cell))
                cell = []
            else:
                cell.append(ch)
        cells.append("".join(cell))
        records.append(cells)
    return records[0], records[1:]


def fmt(value, places=0):
    """Plain decimal text: no exponent, no trailing zeros, '0' for zero."""
    text = f"{value:.{places}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


# ------------------------------------------------------------ regular tables

JOB_HEADER = ("ID,Job,Lv,RequiredExp,Hp,Mp,Str,Dex,Int,DD,HIT,DV,PV,Skill1,Skill2,Skill3,"
              "Num,JobRare,MainWeapon,BattlePoint").split(",")

MAX_LEVEL = 1400
CAP_EXP = "999999999999999999"  # the top level never fills its bar

# first id, name, rarity, special weapon, skills, per-level growth
JOBS = [
    dict(first=1000, name="초보자", rare=0, weapon="Null", skills=(101, 102, 103),
         hp=(100, 30), mp=(50, 10), dd=(10, 3), pv=(2, 0), stat=(5, 3, 2), bp=10),
    dict(first=3000, name="전사", rare=2, weapon="대검", skills=(101, 106, 0),
         hp=(150, 40), mp=(30, 6), dd=(15, 4), pv=(3, 0), stat=(8, 3, 1), bp=12),
    dict(first=5000, name="마법사", rare=2, weapon="지팡이", skills=(102, 104, 105),
         hp=(80, 25), mp=(80, 18), dd=(12, 4), pv=(1, 1), stat=(2, 3, 8), bp=12),
]


def required_exp(level):
    if level == MAX_LEVEL:
        return CAP_EXP
    return str(math.isqrt(10000 * level ** 3))  # floor(100 * L^1.5), exact


def job_rows():
    rows = []
    for job in JOBS:
        for lv in range(1, MAX_LEVEL + 1):
            row_id = job["first"] + lv - 1
            hp = job["hp"][0] + job["hp"][1] * (lv - 1)
            mp = job["mp"][0] + job["mp"][1] * (lv - 1)
            dd = job["dd"][0] + job["dd"][1] * (lv - 1)
            pv = job["pv"][0] * lv + job["pv"][1] * (lv // 2)
            str_, dex, int_ = (fmt(t * lv / 10, 1) for t in job["stat"])
            rows.append([
                str(row_id), job["name"], str(lv), required_exp(lv), str(hp), str(mp),
                str_, dex, int_, str(dd), str(5 + lv // 20), str(2 + lv // 50), str(pv),
                *(str(s) for s in job["skills"]),
                str(row_id), str(job["rare"]), job["weapon"], str(job["bp"] * lv),
            ])
    return rows


TOWER_HEADER = "id,monid,reward,floor".split(",")
TOWER_GUARDS = (130001, 130002, 130003, 130004)  # one guardian per fifty floors


def tower_rows():
    rows = []
    for floor in range(1, 201):
        monid = TOWER_GUARDS[(floor - 1) // 50]
        reward = 3010 if floor % 10 == 0 else 3001
        rows.append([str(floor), str(monid), str(reward), str(floor)])
    return rows


TOTEM_HEADER = ("ID,Lv,Str,Dex,Int,MinExp,MaxExp,PerCost,Description,MaxLv,ImageNum,"
                "PV,DD,DV,Crit,Critdmg,AttackSpeed,Gather,Physic,Magic").split(",")
TOTEM_LEVELS = 21


def totem_rows():
    top = 1000 + TOTEM_LEVELS - 1
    rows = []
    for lv in range(1, TOTEM_LEVELS + 1):
        g = lv - 1
        stat = str(2 * g)
        cost = "0" if lv == TOTEM_LEVELS else str(100000 * lv)
        rows.append([
            str(1000 + g), str(lv), stat, stat, stat, "5", "16", cost,
            f"제단 {lv}단계", str(top), str(1 + g // 7),
            str(5 * g), str(5 * g), fmt(0.2 * g, 1), fmt(0.2 * g, 1), fmt(0.01 * g, 2),
            fmt(0.5 * g, 1), fmt(0.005 * g, 3), fmt(0.01 * g, 2), fmt(0.01 * g, 2),
        ])
    return rows


GUILD_SKILL_HEADER = ("Id,lv,name,decription,Needpt,atk,def,exp,drop,attackspeed,crit,"
                      "hp,mp,spriteimage,ishaveUpgrade").split(",")
GUILD_SKILL_LEVELS = 10
# slot -> name, what one level adds (value, decimals), description word
GUILD_SKILLS = [
    ("공격 강화", 10, 0, "공격력"),
    ("방어 강화", 10, 0, "방어력"),
    ("경험 증가", 0.01, 2, "경험치 획득량"),
    ("행운", 0.01, 2, "아이템 드롭률"),
    ("신속", 1, 0, "공격 속도"),
    ("예리함", 0.5, 1, "치명타 확률"),
    ("체력 강화", 100, 0, "최대 생명력"),
    ("정신 강화", 50, 0, "최대 정신력"),
]


def guild_skill_rows():
    # Row 0 answers the skill tab before the guild's own ids arrive.
    rows = [["0", "0", "없음", "길드 스킬이 없습니다.", "0"] + ["0"] * 8 + ["GuildSkill/none", "False"]]
    for slot, (name, step, places, word) in enumerate(GUILD_SKILLS):
        for lv in range(1, GUILD_SKILL_LEVELS + 1):
            value = step * lv
            shown = fmt(value * 100, 0) + "%" if places >= 2 else fmt(value, places)
            if slot in (4, 5):
                shown += "%"
            bonus = ["0"] * 8
            bonus[slot] = fmt(value, places)
            rows.append([
                str(1000 + 10 * slot + lv - 1), str(lv), name,
                f"길드원 전원의 {word} +{shown}", str(10 * lv), *bonus,
                f"GuildSkill/{slot}", "True" if lv < GUILD_SKILL_LEVELS else "False",
            ])
    return rows


GUILD_LEVEL_HEADER = "Level,Cost,MemberCount,GuildLvExp".split(",")
GUILD_LEVELS = 31


def guild_level_rows():
    rows = []
    for lv in range(1, GUILD_LEVELS + 1):
        need = 2000000000 if lv == GUILD_LEVELS else 1000 * lv  # the last level never fills
        rows.append([str(lv), str(1000000 * lv), str(min(10 + 2 * lv, 100)), str(need)])
    return rows


GENERATED = {
    "JobDatabase": (JOB_HEADER, job_rows),
    "DojunTower": (TOWER_HEADER, tower_rows),
    "TotemCsv": (TOTEM_HEADER, totem_rows),
    "GuildSkill": (GUILD_SKILL_HEADER, guild_skill_rows),
    "GuildLevel": (GUILD_LEVEL_HEADER, guild_level_rows),
}


# ------------------------------------------------------------------- driver

def renumbered(text, column):
    header, rows = decode(text)
    at = header.index(column)
    for i, row in enumerate(rows):
        row[at] = str(i)
    return encode(header, rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="report files that would change")
    parser.add_argument("--root", type=pathlib.Path, default=ROOT)
    args = parser.parse_args()

    outputs = {name: encode(header, make()) for name, (header, make) in GENERATED.items()}
    for name, column in POSITION_COLUMNS.items():
        path = args.root / f"{name}.csv"
        outputs[name] = renumbered(path.read_text(encoding="utf-8"), column)

    stale = []
    for name, text in outputs.items():
        path = args.root / f"{name}.csv"
        old = path.read_text(encoding="utf-8") if path.exists() else None
        if old == text:
            continue
        stale.append(path.name)
        if not args.check:
            path.write_text(text, encoding="utf-8", newline="\n")
    for name in stale:
        print(("stale: " if args.check else "wrote: ") + name)
    return 1 if args.check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
