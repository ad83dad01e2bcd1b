#!/usr/bin/env bash
# The layers check on a small tree: it fails and lists exactly a core
# header's naming of the program, each class a header declares that only a
# higher layer defines, and each function a header declares that only a
# higher layer's sources define; it leaves comments and literals, members of
# a class, a function its own layer defines beside a higher layer's overload,
# one that no source defines, and a folder that is no layer.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check_layers.sh
expected='src/builders/services/pattern.h:11: void Attach(Program& program,
src/core/row.h:8: class Program;
src/core/row.h:9: struct Builder;
src/core/row.h:13:   void (*update)(Program&);
src/core/row.h:17: std::span<const Row> AllRows();'
if listed=$("$check" "$here/fixture" 2>/dev/null); then
  echo "the check passed a tree with offenders"
  exit 1
fi
if [ "$listed" != "$expected" ]; then
  printf 'listed:\n%s\nexpected:\n%s\n' "$listed" "$expected"
  exit 1
fi
clean=$(mktemp -d)
trap 'rm -rf "$clean"' EXIT
cp -r "$here/fixture/." "$clean/"
rm "$clean/src/core/row.h" "$clean/src/builders/services/pattern.h"
"$check" "$clean" || { echo "the check failed a clean tree"; exit 1; }
