#!/usr/bin/env bash
# The command line in English: chosen by --lang or by LC_ALL, LC_MESSAGES
# and LANG (the first set says it; Hungarian otherwise); its help, messages,
# table and CSV in English with the decimal point; the JSON object the same
# in every language.
#   command_language_test.sh PROGRAM CIRCUITS_DIR
set -euo pipefail
app=$(realpath "$1")
circuits=$(realpath "$2")
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run STATUS LOCALE ARGS...: runs the program with no display under
# LC_ALL=LOCALE (empty: none) and LANG=en_US.UTF-8.
run() {
  local expected=$1 locale=$2
  shift 2
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_MESSAGES LANG=en_US.UTF-8 LC_ALL="$locale" \
    "$app" "$@" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL ($locale $*): status $status, not $expected"
    cat "$work/out" "$work/err"
    failures=$((failures + 1))
    return 1
  fi
}
# expect FILE LINE...: each LINE is a whole line of FILE.
expect() {
  local file=$1
  shift
  for line in "$@"; do
    if ! grep -qxF -- "$line" "$work/$file"; then
      echo "FAIL: no line '$line' in $file"
      cat "$work/$file"
      failures=$((failures + 1))
    fi
  done
}

tree="$circuits/tree-v2.kor"
heating="$circuits/heating-v1.kor"

# Which language: --lang, else the first of LC_ALL, LC_MESSAGES, LANG set.
run 0 '' --help && expect out 'Usage: sorvane-flow [options]' \
  '  --lang hu|en      The language: hu or en (else as LC_ALL, LC_MESSAGES, LANG say).'
run 0 hu_HU.UTF-8 --help && expect out 'Használat: sorvane-flow [kapcsolók]'
run 0 C.UTF-8 --help && expect out 'Használat: sorvane-flow [kapcsolók]'
run 0 hu_HU.UTF-8 --lang en --help && expect out 'Usage: sorvane-flow [options]'
run 0 '' --lang=hu --help && expect out 'Használat: sorvane-flow [kapcsolók]'

# The table in English, with the decimal point whatever the locale.
for locale in '' hu_HU.UTF-8; do
  run 0 "$locale" --lang en --circuit "$heating" && expect out 'Total pressure loss [kPa]: 19.238' \
    'Pump head [m]: 2.18' 'Largest contribution: section 1 (“Kazán – osztó”)' 'Margin [%]: 10' \
    'Fluid: Water'
done
run 0 '' --circuit "$tree" && expect out 'Index circuit: section 4 (“Radiátor A2”)' \
  'Terminals and their presetting:' 'Total pressure loss [kPa]: 11.314'
# Hungarian chosen under an English locale: its texts, the locale's separator.
run 0 '' --lang hu --circuit "$heating" && expect out 'Összes nyomásveszteség [kPa]: 19.238'

# The CSV: English captions and words, the point, fields between commas.
run 0 '' --circuit "$heating" --csv && expect out \
  $'Section,Pipe type,Size,Length [m],Temperature [°C],Flow [m³/h],Heat output [kW],Temperature difference [K],v [m/s],R [Pa/m],Friction [Pa],Σζ,Local loss [Pa],Valves [Pa],Components [Pa],Total [Pa],Rating\r' \
  $'Kazán – osztó,Copper pipe,28 x 1 mm,6,70,1.2,,,0.6278,166,995,3.49,678,0,12000,13673,Adequate\r'

# The JSON object never changes with the language.
for circuit in "$heating" "$tree"; do
  run 0 hu_HU.UTF-8 --lang hu --circuit "$circuit" --json && cp "$work/out" "$work/hungarian.json"
  run 0 '' --lang en --circuit "$circuit" --json &&
    { cmp -s "$work/out" "$work/hungarian.json" || { echo "FAIL: $circuit's JSON differs in English"; failures=$((failures + 1)); }; }
done

# Messages: an unknown language (in the language it would otherwise be), an
# unknown option, a refused file, each one line with status 2 or 1.
run 2 C.UTF-8 --lang xx --help && expect err \
  'sorvane-flow: ismeretlen nyelv: xx (hu vagy en lehet) (a kapcsolók listája: sorvane-flow --help)'
run 2 '' --lang=de --circuit "$heating" && expect err \
  'sorvane-flow: unknown language: de (it can be hu or en) (the list of options: sorvane-flow --help)'
run 2 '' --no-such-option && expect err \
  'sorvane-flow: unknown option: --no-such-option (the list of options: sorvane-flow --help)'
printf '{"format": "sorvane-flow-circuit", "version": 2}' >"$work/nameless.kor"
run 1 '' --circuit "$work/nameless.kor" && expect err "sorvane-flow: “$work/nameless.kor”: “name”: is missing"
run 1 '' --circuit "$work/none.kor" && expect err "sorvane-flow: “$work/none.kor”: cannot be read: no such file"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "command line in English: all passed"
