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
#
# A source found clean is remembered in the user's cache folder under a key
# of everything its result depends on: clang-tidy's version and settings,
# the source's command (with this checkout's folder left out, so that
# another clone in any folder finds it), the source's text and that of every
# header its batch read (the build's own list of them; a system header by its
# path, size and time). A source whose key is remembered is not read again;
# a change to it, or to any header it reads, reads it again.
# SORVANE_TIDY_CACHE=off reads every source.
tidy_cache=${XDG_CACHE_HOME:-$HOME/.cache}/sorvane-flow/clang-tidy
[ "${SORVANE_TIDY_CACHE:-on}" = off ] && tidy_cache=
sysroot=/usr/share/emscripten/cache/sysroot
export EMSCRIPTEN_ARGS="--extra-arg=--target=wasm32-unknown-emscripten --extra-arg=--sysroot=$sysroot
  --extra-arg=-D__EMSCRIPTEN__ --extra-arg=-DEMSCRIPTEN --extra-arg=-nostdinc++
  --extra-arg=-isystem$sysroot/include/c++/v1 --extra-arg=-isystem$sysroot/include/compat"
export ANALYZER_ARGS="--extra-arg=-Xclang --extra-arg=-analyzer-config --extra-arg=-Xclang
  --extra-arg=c++-stdlib-inlining=false"
jobs=$(python3 - "$PWD" "$tidy_cache" "$@" <<'PY'
import hashlib, json, os, re, shlex, subprocess, sys
root, cache, builds = sys.argv[1], sys.argv[2], sys.argv[3:]
setup = hashlib.sha256()
for part in (subprocess.run(["clang-tidy", "--version"], capture_output=True, text=True).stdout,
             open(os.path.join(root, ".clang-tidy")).read(), os.environ["EMSCRIPTEN_ARGS"],
             os.environ["ANALYZER_ARGS"]):
    setup.update(part.encode() + b"\0")
texts = {}
def text_key(path):
    """A file of the checkout by its text, any other by path, size and time."""
    if path not in texts:
        inside = os.path.relpath(path, root)
        try:
            if inside.startswith(".."):
                st = os.stat(path)
                texts[path] = f"{path} {st.st_size} {st.st_mtime_ns}".encode()
            else:
                texts[path] = inside.encode() + b" " + hashlib.sha256(open(path, "rb").read()).digest()
        except OSError:
            texts[path] = None
    return texts[path]
def headers_read(build):
    """Each object's headers, as the build noted them."""
    found, current = {}, None
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True).stdout
    for line in listing.splitlines():
        if line and not line[0].isspace():
            current = line.split(":", 1)[0] if "(VALID)" in line else None
            if current:
                found[current] = []
        elif current and line.strip():
            found[current].append(os.path.normpath(os.path.join(build, line.strip())))
    return found
seen = set()
jobs = []
for build in builds:
    by_source = []
    deps = headers_read(build) if cache else {}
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
        key = "-"
        words = shlex.split(entry["command"])
        output = words[words.index("-o") + 1] if "-o" in words else None
        headers = deps.get(output) if output else None
        if headers is None and cache:
            # A source no build here compiled (a benchmark): the headers it
            # reads, from the preprocessor.
            listed = subprocess.run(words[:words.index("-o")] + ["-M", path] if "-o" in words else ["false"],
                                    cwd=entry["directory"], capture_output=True, text=True)
            if listed.returncode == 0:
                headers = [os.path.normpath(os.path.join(entry["directory"], h))
                           for h in listed.stdout.replace("\\\n", " ").split()[1:] if h != path]
        if headers is not None:
            digest = setup.copy()
            digest.update(entry["command"].replace(root, "<root>").encode() + b"\0")
            parts = [text_key(path)] + [text_key(h) for h in sorted(set(headers))]
            if None not in parts:
                for part in parts:
                    digest.update(part + b"\0")
                key = digest.hexdigest()
        # Most of a source's time goes on the Qt headers it reads, then on
        # its length: the longest go first, so that no core waits at the end
        # on one long source started last.
        jobs.append(("-DQT_" not in entry["command"], -os.path.getsize(path), db, rel, key))
for *_, db, rel, key in sorted(jobs):
    print(db, rel, key)
PY
)
count=$(wc -l <<<"$jobs")
if [ -n "$tidy_cache" ]; then
  mkdir -p "$tidy_cache"
  # What no run has asked for in a month goes.
  find "$tidy_cache" -type f -mtime +30 -delete
fi
export tidy_cache
pending=$(while read -r db rel key; do
  if [ -n "$tidy_cache" ] && [ "$key" != - ] && [ -e "$tidy_cache/$key" ]; then
    touch "$tidy_cache/$key"
  else
    echo "$db $rel $key"
  fi
done <<<"$jobs")
echo "clang-tidy: $count sources, $(grep -c . <<<"$pending" || true) of them changed since found clean"
[ -n "$pending" ] || { echo "clang-tidy: clean"; exit 0; }
xargs -P "$(nproc)" -L 1 sh -c '
  extra=""
  grep -q "em++" "$0/compile_commands.json" && extra=$EMSCRIPTEN_ARGS
  clang-tidy --quiet --warnings-as-errors="*" $extra $ANALYZER_ARGS -p "$0" "$1" 2>/dev/null || exit 1
  if [ -n "$tidy_cache" ] && [ "$2" != - ]; then touch "$tidy_cache/$2"; fi' <<<"$pending"
echo "clang-tidy: clean"
