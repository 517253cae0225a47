#!/usr/bin/env bash
# Times "brindle archive extract" against lhasa on lh5 archives of the same
# data (20 MiB of text and 20 MiB of binary data that expander_bench gathers
# from this machine's documentation and programs), and reports the
# compressed sizes next to jlha's lh5 and gzip -9.
# Installs Debian's lhasa, jlha-utils and hyperfine when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

need=()
for p in lhasa jlha-utils hyperfine; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
    sudo=()
    ((EUID != 0)) && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${need[@]}" >/dev/null
fi

build=build/release
[[ -f $build/build.ninja ]] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRINDLE_TESTS=OFF >/dev/null
cmake --build "$build" --target brindle expander_bench >/dev/null
brindle=$PWD/$build/tools/brindle/brindle

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/expander_bench" --write-data "$work"
cd "$work"
for name in text binary; do
    jlha ao5q "$name.lzh" "$name.dat" >/dev/null
    "$brindle" archive pack "$name.dat" "$name.arc"
    gzip -9 -c "$name.dat" >"$name.dat.gz"
    printf '%-7s original %9d  arcv %9d  lh5 %9d  gzip -9 %9d\n' "$name" \
        "$(stat -c %s "$name.dat")" "$(stat -c %s "$name.arc")" \
        "$(stat -c %s "$name.lzh")" "$(stat -c %s "$name.dat.gz")"
    # Both must give back the original before they are timed.
    lhasa pq "$name.lzh" | cmp - "$name.dat"
    "$brindle" archive extract "$name.arc" "$name.out" >/dev/null
    cmp "$name.out" "$name.dat"
done
# "lhasa pq" only prints the data; "lhasa xqf" writes it to a file, as brindle
# does (brindle also syncs the file before it puts it in place).
mkdir out
for name in text binary; do
    hyperfine --warmup 2 --runs 10 \
        -n "lhasa pq ($name, lh5)" "lhasa pq $name.lzh >/dev/null" \
        -n "lhasa xqf ($name, lh5, to a file)" "lhasa xqfw=out $name.lzh" \
        -n "brindle archive extract ($name)" "$brindle archive extract $name.arc $name.out"
done
