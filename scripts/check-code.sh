#!/usr/bin/env bash
# Checks the code with the tools that keep it: clang-format over every C++
# file (the style in .clang-format), then clang-tidy (bugprone, performance
# and the static analyser, see .clang-tidy) and clazy at level 2 over every
# source file of the program and its tools, with the compile commands of a
# build folder. Any finding fails the script; a deliberate exception is
# marked where it stands, with its reason.
#   check-code.sh [BUILD-FOLDER]      (build when left out)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || {
    echo "check-code.sh: no $build/compile_commands.json; configure the build first" >&2
    exit 2
}

# The project's own folders; git is not needed (a fresh machine may not
# have it), and the build folders stay out.
mapfile -t cxx < <(find core popup app tools tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) | sort)
echo "clang-format: ${#cxx[@]} files"
clang-format --dry-run --Werror "${cxx[@]}" || {
    echo "check-code.sh: run clang-format -i on the files above" >&2
    exit 1
}

mapfile -t sources < <(find core popup app tools -name '*.cpp' | sort |
    while read -r file; do grep -qF "/$file\"" "$build/compile_commands.json" && echo "$file"; done)
[ ${#sources[@]} -gt 0 ] || { echo "check-code.sh: no source file in $build's compile commands" >&2; exit 1; }

echo "clang-tidy: ${#sources[@]} files"
run-clang-tidy -quiet -p "$build" "${sources[@]}" >"$build/clang-tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/clang-tidy.log" >&2 || cat "$build/clang-tidy.log" >&2
    exit 1
}

echo "clazy (level 2): ${#sources[@]} files"
printf '%s\n' "${sources[@]}" |
    xargs -P "$(nproc)" -n 4 clazy-standalone -p "$build/compile_commands.json" --checks=level2 \
        >"$build/clazy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/clazy.log" >&2 || cat "$build/clazy.log" >&2
    exit 1
}
echo "clang-tidy and clazy: clean"
