#!/usr/bin/env bash
# sorvane-flow --circuit FILE, with no display at all: the readable table
# (the locale's separator), --json (one object with the window's figures)
# and --csv for the kept worked circuits, a chain and a tree; a refused or unreadable file gives
# its message on standard error, nothing on standard output and status 1;
# --json or --csv without a circuit is refused with status 2.
#   circuit_command_test.sh PROGRAM CIRCUITS_DIR
set -euo pipefail
app=$(realpath "$1")
circuits=$(realpath "$2")
failures=0
passed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run STATUS LANG ARGS...: runs the program with no display under LANG.
run() {
  local expected=$1 lang=$2
  shift 2
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG="$lang" LC_ALL="$lang" "$app" "$@" \
    >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL ($*): status $status, not $expected"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
    return 1
  fi
}
check() {  # CONDITION-COMMAND... -- WHAT
  if "$@"; then passed=$((passed + 1)); else echo "FAIL: ${*: -1}"; cat "$work/out" "$work/err"; failures=$((failures + 1)); fi
}
has() { grep -qF -- "$2" "$work/$1"; }
empty() { [ ! -s "$work/$1" ]; }

if run 0 hu_HU.UTF-8 --circuit "$circuits/heating-v1.kor"; then
  check has out 'Összes nyomásveszteség [kPa]: 19,238' -- "the table's total"
  check has out 'Szivattyú emelőmagasság [m]: 2,18' -- "the table's pump head"
  check has out 'Legnagyobb hozzájárulás: 1. szakasz („Kazán – osztó”)' -- "the largest contributor"
  check empty err -- "nothing on standard error"
fi
if run 0 C.UTF-8 --circuit "$circuits/heating-v1.kor"; then
  check has out 'Összes nyomásveszteség [kPa]: 19.238' -- "the point locale's separator"
fi
if run 0 hu_HU.UTF-8 --circuit "$circuits/cooling-v1.kor" --json; then
  check python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
s = d["sections"]
assert d["total_Pa"] == 57360 and d["pumpHead_m"] == 7.03, d
assert [x["total_Pa"] for x in s] == [24200, 33160]
assert s[1] == {**s[1], "flow_m3h": 1.1313, "velocity_m_s": 0.6251, "reynolds": 2638, "gradient_Pa_m": 714,
                "tooHigh": False, "friction_Pa": 10715, "local_Pa": 1164, "valves_Pa": 21281,
                "components_Pa": 0, "band": "slightly_high"}, s[1]
assert list(s[0]) == ["label", "pipeType", "size", "flow_m3h", "velocity_m_s", "reynolds", "gradient_Pa_m", "tooHigh", "friction_Pa",
                      "fittingsZeta", "local_Pa", "valves_Pa", "components_Pa", "total_Pa", "band", "parent"]
' "$work/out" -- "the JSON object"
fi
if run 0 hu_HU.UTF-8 --circuit "$circuits/heating-v1.kor" --csv; then
  check has out 'Kazán – osztó;Vörösrézcső;28 x 1 mm;6;70;1,2;;;0,6278;166;995;3,49;678;0;12000;13673;Megfelelő' \
    -- "the CSV row"
fi
printf '{"format": "sorvane-flow-circuit", "version": 1, "name": "x", "fluid": "Víz", "fittingData": "darby-3k", "marginPercent": 10,\n "sections": [{"label": "A", "pipeType": "Vörösrézcső", "size": "22 x 1 mm", "length_m": -1, "temperature_C": 60, "flow_m3h": 1}]}' >"$work/bad.kor"
if run 1 hu_HU.UTF-8 --circuit "$work/bad.kor"; then
  check has err "sorvane-flow: „$work/bad.kor”: 1. szakasz („A”), „length_m”: A csőhossz pozitív kell legyen!" \
    -- "a refused file's message"
  check empty out -- "nothing on standard output for a refused file"
fi
# A tree: each section under its parent, the index circuit, the terminals'
# presettings; in the JSON object and the CSV too.
if run 0 hu_HU.UTF-8 --circuit "$circuits/tree-v2.kor"; then
  check has out '    4. Radiátor A2' -- "the tree's sections indented under their parents"
  check has out 'Mértékadó kör: 4. szakasz („Radiátor A2”)' -- "the index circuit"
  check has out 'Összes nyomásveszteség [kPa]: 11,314' -- "the index circuit's loss"
  check python3 -c '
import re, sys
rows = [l for l in open(sys.argv[1], encoding="utf-8") if l.startswith("3. szakasz")]
assert rows and re.search(r"Radiátorszelep, 8 állás +2513 +0,413 +4 +0,38 +2967 +0,0617 +93,6$", rows[-1]), rows
' "$work/out" -- "the terminals' presettings"
fi
if run 0 hu_HU.UTF-8 --circuit "$circuits/tree-v2.kor" --json; then
  check python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
assert [s["parent"] for s in d["sections"]] == [None, 1, 2, 2, 1], d["sections"]
assert d["index"] == 4 and d["total_Pa"] == 11314 and d["pumpHead_m"] == 1.28 and d["warnings"] == []
t = d["terminals"][2]
assert t["section"] == 5 and t["pathLoss_Pa"] == 8321, t
assert t["presetting"]["setting"] == "3" and t["presetting"]["pressureDrop_Pa"] == 2808, t
assert d["resolution"]["solved"] and d["resolution"]["pressure_Pa"] == 11314, d["resolution"]
assert [x["resolvedPercent"] for x in d["terminals"]] == [93.6, 101.3, 104], d["terminals"]
assert d["operatingPoint"] is None
' "$work/out" -- "the tree and its re-solve in the JSON object"
fi
if run 0 hu_HU.UTF-8 --circuit "$circuits/heating-v1.kor" --json; then
  check python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))["resolution"]
assert not r["solved"] and "saját térfogatáramot ad meg" in r["reason"], r
' "$work/out" -- "why a version 1 file is not re-solved"
fi
if run 0 hu_HU.UTF-8 --circuit "$circuits/tree-v2.kor" --csv; then
  check has out '5. szakasz („Radiátor B”);0,0523;8321;Radiátorszelep, 8 állás;2993;0,3;3;0,31;2808;0,0544;104' \
    -- "the terminals' table in the CSV"
fi
# Pipe series: the file carries them, so no library is needed; the JSON
# names a series section's pipe type by the series' name.
if run 0 hu_HU.UTF-8 --circuit "$circuits/series-v3.kor" --json; then
  check python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
s = d["sections"]
assert [(x["pipeType"], x["size"]) for x in s[1:3]] == [("Többrétegű cső (PE-X/Al/PE-X)", "26 x 3 mm"),
                                                       ("PE-X cső", "16 x 2 mm")], s
assert s[0]["pipeType"] == "Vörösrézcső" and s[2]["velocity_m_s"] == 0.2567, s
assert d["total_Pa"] == 9706 and d["index"] == 3, d
' "$work/out" -- "a circuit of pipe series in the JSON object"
fi
if run 1 hu_HU.UTF-8 --circuit "$work/missing.kor"; then
  check has err "sorvane-flow: „$work/missing.kor”: nem olvasható" -- "a missing file"
  check empty out -- "nothing on standard output for a missing file"
fi
# Why a path cannot be read, in Hungarian: missing, a folder, too large.
if run 1 hu_HU.UTF-8 --circuit "$work/missing.kor"; then
  check has err "sorvane-flow: „$work/missing.kor”: nem olvasható: nincs ilyen fájl" -- "a missing file's reason"
fi
if run 1 hu_HU.UTF-8 --circuit "$work"; then
  check has err "sorvane-flow: „$work”: nem olvasható: ez egy mappa, nem fájl" -- "a folder's reason"
fi
head -c 8388609 /dev/zero | tr '\0' ' ' >"$work/large.kor"
if run 1 hu_HU.UTF-8 --circuit "$work/large.kor"; then
  check has err "sorvane-flow: „$work/large.kor”: túl nagy: a körfájl legfeljebb 8 MiB lehet" -- "a file too large"
fi
if run 2 hu_HU.UTF-8 --json; then
  check has err 'a --json a --circuit mellett adható meg' -- "--json without a circuit"
fi
if run 0 hu_HU.UTF-8 --help; then
  check has out '--circuit FÁJL' -- "--help lists --circuit"
fi

[ "$failures" -eq 0 ] || exit 1
echo "$passed passed, 0 failed"
