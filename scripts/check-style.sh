#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format says, when a face
# includes a header of the core, or when
# clang-tidy (.clang-tidy, naming included) finds anything in a project
# source. Tidies every source listed in the compilation databases of the
# builds given (configured and built, so that generated headers exist).
#   check-style.sh BUILD_DIR...
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"
echo "clang-format: ${#sources[@]} files formatted"

# The layers depend downwards only, and a face reaches the core only through
# the behaviour: no file of a face (desktop, web, app) includes a core header.
core_headers=$(git ls-files 'core/*.h' | xargs -n 1 basename | paste -sd '|')
if offenders=$(git ls-files 'desktop/*' 'web/*' 'app/*' | grep -E '\.(cpp|h)$' |
  xargs grep -nE "#include [\"<]($core_headers)[\">]"); then
  echo "A face includes a core header (reach the core through the behaviour):"
  echo "$offenders"
  exit 1
fi
echo "layers: no face includes a core header"
[ $# -gt 0 ] || exit 0

# Each project source once, with the first build that compiles it. A build
# compiles its sources in batches (unity files that include them); clang-tidy
# gets each source alone, with its batch's command, from a database written
# beside the build's. A WebAssembly build's sources are read as emscripten
# compiles them. The static analyzer does not step into the C++ standard
# library's functions (it takes their effects as unknown, as it does for any
# code it cannot see): that was most of its time in the test programs, whose
# assertions expand into library calls, and it reports nothing inside the
# library.
pairs=$(python3 - "$PWD" "$@" <<'PY'
import json, os, re, sys
root, builds = sys.argv[1], sys.argv[2:]
seen = set()
jobs = []
for build in builds:
    by_source = []
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        unity = os.path.join(entry["directory"], entry["file"])
        if os.path.basename(os.path.dirname(unity)) != "Unity":
            by_source.append(entry)
            continue
        for line in open(unity):
            included = re.match(r'#include "(.+)"$', line.strip())
            if included:
                by_source.append(dict(entry, file=included[1],
                                      command=entry["command"].replace(entry["file"], included[1])))
    db = os.path.join(build, "by-source")
    os.makedirs(db, exist_ok=True)
    json.dump(by_source, open(os.path.join(db, "compile_commands.json"), "w"), indent=1)
    for entry in by_source:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        rel = os.path.relpath(path, root)
        if rel.startswith(("..", "build" + os.sep)) or rel in seen:
            continue
        seen.add(rel)
        # Most of a source's time goes on the Qt headers it reads, then on
        # its length: the longest go first, so that no core waits at the end
        # on one long source started last.
        jobs.append(("-DQT_" not in entry["command"], -os.path.getsize(path), db, rel))
for *_, db, rel in sorted(jobs):
    print(db, rel)
PY
)
count=$(wc -l <<<"$pairs")
echo "clang-tidy: $count sources"
sysroot=/usr/share/emscripten/cache/sysroot
export EMSCRIPTEN_ARGS="--extra-arg=--target=wasm32-unknown-emscripten --extra-arg=--sysroot=$sysroot
  --extra-arg=-D__EMSCRIPTEN__ --extra-arg=-DEMSCRIPTEN --extra-arg=-nostdinc++
  --extra-arg=-isystem$sysroot/include/c++/v1 --extra-arg=-isystem$sysroot/include/compat"
xargs -P "$(nproc)" -L 1 sh -c '
  extra=""
  grep -q "em++" "$0/compile_commands.json" && extra=$EMSCRIPTEN_ARGS
  clang-tidy --quiet --warnings-as-errors="*" $extra \
    --extra-arg=-Xclang --extra-arg=-analyzer-config --extra-arg=-Xclang --extra-arg=c++-stdlib-inlining=false \
    -p "$0" "$1" 2>/dev/null' <<<"$pairs"
echo "clang-tidy: clean"
