#!/usr/bin/env bash
# Fails, listing the offending lines, where code writes out a constant that
# has one name in the program:
#  - 2 pi or the degree factor as a decimal (kTwoPi, kRadiansPerDegree in
#    core/angle_functions.h), in any source, test or benchmark;
#  - millimetres per inch as a bare 25.4 (kMillimetresPerInch in core/units.h)
#    in the program's own code; tests keep their 25.4 as an independent value;
#  - a main window page by its number (MainWindowPage in
#    records/main_window_page.h): a numeric case in a switch over pages, or a
#    page or tab compared with or set to a number.
# Comments and string literals are not looked at, so prose and texts such as
# "25.4000mm" are free. The rows of number entry's unit conversion table keep
# the decimal factors the conversions are written with, beside 2.54 and 0.0254.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

sources() { find "$@" \( -name '*.cpp' -o -name '*.h' \) -type f | sort; }

# Prints FILE:LINE: TEXT for each offending line of the files given.
check() {
  awk -v program="$1" '
    # The line without comments, string and character literals.
    function code(line,    out, c, n, i) {
      out = ""
      n = length(line)
      for (i = 1; i <= n; ++i) {
        c = substr(line, i, 1)
        if (inBlock) {
          if (c == "*" && substr(line, i + 1, 1) == "/") { inBlock = 0; ++i }
          continue
        }
        if (c == "/" && substr(line, i + 1, 1) == "/") break
        if (c == "/" && substr(line, i + 1, 1) == "*") { inBlock = 1; ++i; continue }
        if (c == "\"" || (c == "\047" && substr(line, i - 1, 1) !~ /[0-9A-Fa-f]/)) {
          for (++i; i <= n && substr(line, i, 1) != c; ++i)
            if (substr(line, i, 1) == "\\") ++i
          out = out c c
          continue
        }
        out = out c
      }
      return out
    }
    function report(line, text) {
      if ((FILENAME, line) in reported) return
      reported[FILENAME, line] = 1
      printf "%s:%d: %s\n", FILENAME, line, text
      found = 1
    }
    function own(header) { return FILENAME ~ ("(^|/)" header "$") }
    BEGIN { page = "(SSTab1\\.Tab\\(\\)|PreviousTab|MountingPartTab|(^|[^A-Za-z0-9_])([pP]age|tab))" }
    FNR == 1 { inBlock = 0; depth = 0; top = 0 }
    {
      text = code($0)
      if (text ~ /6\.2831853|0\.0174532/ && !own("core/angle_functions.h")) report(FNR, $0)
      if (text ~ /k(TwoPi|RadiansPerDegree|MillimetresPerInch)[ \t]*=[^=]/ &&
          !own("core/angle_functions.h") && !own("core/units.h")) report(FNR, $0)
      if (program) {
        if (text ~ /(^|[^0-9.])25\.4([^0-9]|$)/ && text !~ /Op::/ && !own("core/units.h")) report(FNR, $0)
        # The dialogs have pages of their own; there only a switch that
        # names a main window page is held to the rule.
        mainPages = FILENAME !~ /src\/ui\/dialogs\//
        if (text ~ /SetTab\([ \t]*[0-9]/ ||
            (mainPages && text ~ (page "[ \t]*[!=]=[ \t]*[0-9]")))
          report(FNR, $0)
        # A switch is over pages when its subject is a page or tab, or when
        # one of its cases names a page.
        if (text ~ /switch[ \t]*\(/) {
          ++top
          switchDepth[top] = depth
          overPages[top] = mainPages && substr(text, index(text, "switch")) ~ page
          numbered[top] = ""
        }
        if (top > 0 && text ~ /case[ \t]+k[A-Za-z]*Page[ \t]*:/) overPages[top] = 1
        if (top > 0 && text ~ /case[ \t]+[0-9]+[ \t]*:/) numbered[top] = numbered[top] FNR ":" $0 "\n"
        depth += gsub(/{/, "{", text) - gsub(/}/, "}", text)
        while (top > 0 && depth <= switchDepth[top] && text ~ /}/) {
          if (overPages[top] && numbered[top] != "") {
            count = split(numbered[top], lines, "\n")
            for (k = 1; k < count; ++k) {
              at = index(lines[k], ":")
              report(substr(lines[k], 1, at - 1), substr(lines[k], at + 1))
            }
          }
          --top
        }
      }
    }
    END { exit found }
  ' "${@:2}"
}

failed=0
sources src apps bench | grep -v -e '^src/platform/' -e '^src/desktop/' |
  xargs -d '\n' bash -c "$(declare -f check); check 1 \"\$@\"" _ || failed=1
sources src/platform src/desktop tests | xargs -d '\n' bash -c "$(declare -f check); check 0 \"\$@\"" _ || failed=1
if [ "$failed" -ne 0 ]; then
  echo "Write these constants by their names (see scripts/check_literals.sh)." >&2
  exit 1
fi
