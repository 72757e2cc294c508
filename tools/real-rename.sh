#!/usr/bin/env bash
# Moves code from long double to the core's Real (numbers/real.h): the type, the maths calls
# on it (unqualified, so that Real's own functions are found), and the include. Safe to run
# again; files already moved are left as they are. Run from the repository's top.
set -euo pipefail
own='(src/core/numbers/(real\.h|soft80\.h|real_math\.cpp|exact_decimal\.(h|cpp))|tests/core/real_test\.cpp)$'
files=$(grep -rlE 'long double' src tests bench fuzz --include='*.h' --include='*.cpp' |
  grep -vE "$own" || true)
for f in $files; do
  sed -i -E \
    -e 's/\blong double\b/Real/g' \
    -e 's/\bstd::(max|min)\(([0-9.eE+-]+L), /std::\1(Real(\2), /g' \
    -e 's/\bstd::(pow|log|log2|log10|exp|exp2|sqrt|fabs|abs|nearbyint|rint|floor|ceil|trunc|round|lround|llround|isfinite|isnan|isinf|signbit|ldexp|fmod|hypot)\(/\1(/g' \
    -e 's/(^|[^:])\b(log|log2|log10|exp|exp2|pow|sqrt|fabs|nearbyint|rint|floor|ceil|trunc|round|ldexp|fmod|hypot)\((-?[0-9.eE+-]+L)\b/\1\2(Real(\3)/g' \
    "$f"
  if ! grep -q '#include "numbers/real.h"' "$f"; then
    last=$(grep -n '^#include "' "$f" | tail -1 | cut -d: -f1 || true)
    if [ -n "$last" ]; then
      sed -i "${last}a #include \"numbers/real.h\"" "$f"
    else
      sed -i '0,/^#pragma once/s//#pragma once\n\n#include "numbers\/real.h"/' "$f"
    fi
  fi
  clang-format -i "$f"
done
echo "$files" | grep -c . || true
