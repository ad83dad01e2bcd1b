#include "page_formulas/number_entry.h"

#include <array>
#include <charconv>
#include <cmath>

#include "core/number_entry.h"
#include "platform/forms/control.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

void ExtractNumber(const Program& program, forms::Control& field, double& value, bool& ok) {
  // The program writes every number with a period, so its number format is
  // the period one.
  const NumberEntry entry = ReadNumberEntry(field.Text(), program.design.units, NumberLocale{});
  ok = entry.ok;
  if (entry.value) value = *entry.value;
  if (entry.text) field.SetText(*entry.text);
}

double BoxNumber(const forms::Control& box) { return box.ShownNumber().value_or(ParseDecimal(box.Text())); }

void SetControlEditable(forms::Control& field, int editable, bool tabStop) {
  if (editable == -1) {
    field.BackColor = forms::kColorWindowBackground;
    field.Locked = false;
    field.TabStop = tabStop;
  } else if (editable == 0) {
    field.BackColor = forms::kColorReadOnly;
    field.Locked = true;
    field.TabStop = false;
  }
}

}  // namespace rovindel
