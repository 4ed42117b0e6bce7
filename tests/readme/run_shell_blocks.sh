#!/usr/bin/env bash
# Runs the README's shell blocks (```sh) as written, one after another, in a
# fresh copy of the sources: a command that fails there fails for a reader
# of a fresh clone too. Lines that are not safe to run here are left out,
# each with its reason: the ./dev doors (they install packages and run this
# suite), sudo (it changes the system), and the program itself (it needs a
# terminal and a user). An install goes under DESTDIR, not into the system.
# After the blocks, the Debian package they made is checked.
#   run_shell_blocks.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/glimwork-readme.XXXXXX")
trap 'rm -rf "$work"' EXIT
clone="$work/glimwork"
mkdir "$clone"

# The files a clone would hold: those git tracks or would track, as they
# stand in the worktree.
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard | tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
    tar -xf - -C "$clone"
else
  (cd "$source_dir" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$clone"
fi

# Why a line is not run here, or nothing when it is safe.
unsafe_reason() {
  case "$1" in
    ./dev\ *) echo "a door of its own: installs packages, runs the whole suite or the editor" ;;
    sudo\ *) echo "changes the system" ;;
    *build/glimwork\ *) echo "the editor needs a terminal and a user" ;;
  esac
}

# The README's ```sh blocks, each ended by a line "#--end of block--".
blocks="$work/blocks"
awk '/^```sh$/ { inside = 1; next }
     /^```/ && inside { inside = 0; print "#--end of block--"; next }
     inside' "$clone/README.md" >"$blocks"

failed=0
block=""
number=0
while IFS= read -r line; do
  if [ "$line" != "#--end of block--" ]; then
    reason=$(unsafe_reason "$line")
    if [ -n "$reason" ]; then
      echo "not run ($reason): $line"
      block+=": left out"$'\n'
    else
      block+="$line"$'\n'
    fi
    continue
  fi
  number=$((number + 1))
  echo "block $number:"
  printf '%s' "$block" | sed 's/^/    /'
  if ! (cd "$clone" && DESTDIR="$work/installed" CMAKE_BUILD_PARALLEL_LEVEL=4 \
          bash -euo pipefail -c "$block") >"$work/block-$number.log" 2>&1; then
    echo "block $number failed:"
    cat "$work/block-$number.log"
    failed=1
  fi
  block=""
done <"$blocks"

[ "$number" -gt 0 ] || { echo "no shell blocks found in README.md"; exit 1; }

# What the blocks made: the installed programs and manual pages, and a
# Debian package that recommends the check's word list.
for file in usr/local/bin/glimwork usr/local/bin/glimbook usr/local/share/man/man1/glimwork.1 \
            usr/local/share/man/man1/glimbook.1; do
  [ -e "$work/installed/$file" ] || { echo "not installed: /$file"; failed=1; }
done
package=$(ls "$clone"/build-deb/glimwork_*.deb 2>/dev/null | head -n 1)
if [ -z "$package" ]; then
  echo "no Debian package was made"
  failed=1
else
  recommends=$(dpkg-deb -f "$package" Recommends)
  [ "$recommends" = "wamerican" ] || { echo "the package recommends '$recommends'"; failed=1; }
fi
exit "$failed"
