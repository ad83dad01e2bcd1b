#!/usr/bin/env bash
# The window-reads check on a small tree: it fails and lists exactly the
# lines below the window that read a control, and every line outside the
# window's own layers (the add-in's command handlers included) that asks
# which page is shown, and every line of the batch commands and the design
# files' reads that acts on the window (a menu item run, a click, a handler
# called, a control set); it leaves comments, literals, a reader's calls with
# arguments, the command handlers' control reads, a page formula's own
# controls, the window's binding of the tab and the window's layers alone;
# and every line that builds, reads or writes a design and reads the page
# shown or a mirror of the window.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check_window_reads.sh
expected='src/addin/command.cpp:5: bool Ticked(const forms::Control& box) { return box.Value() == forms::kChecked; }
src/addin/command.cpp:12:   if (program.main.SSTab1.Tab() == kMountingPage) return;
src/batch/command_line.cpp:6:   cad.RunMenuItem(0, "Rovindel@Tessivane");
src/batch/command_line.cpp:7:   program.main.mnuOpenSave(0).FireClick();
src/batch/command_line.cpp:8:   program.main.chkCreateAssembly(5).SetValue(forms::kChecked);
src/batch/command_line.cpp:9:   cmdDraw_Click(program, builders);
src/batch/command_line.cpp:10:   program.main.SSTab1.SetTab(kSplinePage);
src/builders/offender.cpp:6:   return ParseTeeth(program.main.txtTeethToDraw(0).Text(), caption);
src/builders/offender.cpp:11: bool Shown(Program& program) { return ShownPartKind(program) != nullptr; }
src/builders/offender.cpp:13: bool OnMountingPage(const Program& program) { return program.shown.Page == kMountingPage; }
src/page_formulas/formula.cpp:5: bool SpurShown(const Program& program) { return program.main.SSTab1.Tab() == kSpurPage; }
src/persistence/read_back.cpp:5:   program.main.cmbGearType.SetListIndex(program.design.spur.GearType);
src/persistence/read_back.cpp:9: void StoreMounting(Program& program) { StoreMountingValues(program, program.mainState.PageShown); }'
if listed=$("$check" "$here/fixture" 2>/dev/null); then
  echo "the check passed a tree with offenders"
  exit 1
fi
if [ "$listed" != "$expected" ]; then
  printf 'listed:\n%s\nexpected:\n%s\n' "$listed" "$expected"
  exit 1
fi
# A file named alone is checked alone.
if listed=$("$check" "$here/fixture" src/builders/offender.cpp 2>/dev/null) ||
   [ "$listed" != "$(printf '%s\n' "$expected" | grep '^src/builders/offender.cpp:')" ]; then
  printf 'one file listed:\n%s\n' "$listed"
  exit 1
fi
clean=$(mktemp -d)
trap 'rm -rf "$clean"' EXIT
mkdir -p "$clean/src/builders"
cp "$here/fixture/src/builders/clean.cpp" "$clean/src/builders/"
"$check" "$clean" || { echo "the check failed a clean tree"; exit 1; }
