#include "ui/main/company_standards.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/angle_functions.h"
#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "core/spur_formulas.h"
#include "page_formulas/spur_formulas.h"
#include "program/program.h"
#include "standards/spur_page_texts.h"
#include "support/number_format.h"
#include "support/scope_guard.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/value_display_setters.h"

namespace rovindel {

namespace {

constexpr const char* kCompanyKey = "Company";

std::string ValueName(int standard, int field) { return std::to_string(standard) + "-" + std::to_string(field); }

// The standard the editor shows; 0 counts as 1.
int ShownStandard(const Program& program) {
  return program.optionsState.shownStandard == 0 ? 1 : program.optionsState.shownStandard;
}

// Whether the editor's texts changed the standard.
bool RecordEditor(Program& program, int standard) {
  OptionsWindowControls& o = program.options;
  const auto before = program.strCompanyStandards.fields.at(standard);
  for (int j = 0; j <= 4; ++j) program.strCompanyStandards(standard, j) = o.txtCompany(j).Text();
  program.strCompanyStandards(standard, 5) = o.cmbCompany(0).Text();
  return program.strCompanyStandards.fields.at(standard) != before;
}

// A set of a company standard carries its own, which an opened design keeps
// whatever the settings hold under its number: only the designer's change
// of the standard in force puts the settings' on it again.
bool ChangedInForce(const Program& program, int standard, bool changed) {
  return changed && program.design.spur.PitchOption == standard + kFirstCompanyPitchOption - 1;
}

std::string NotANumberMessage(const Program& program, int standard, int field, const std::string& text) {
  std::string name = program.options.txtCompany(field).LabelText();
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return "The company standard \"" + program.strCompanyStandards(standard, 0) + "\" cannot be applied: its " + name +
         " \"" + text + "\" is not a number. Correct it on the Company Standards page of the options window.";
}

}  // namespace

void ReadCompanyStandards(Program& program) {
  CompanyStandards& c = program.strCompanyStandards;
  for (int i = 1; i <= kCompanyStandardCount; ++i) {
    for (int j = 0; j < kCompanyFieldCount; ++j) {
      const std::string stored = SettingText(ReadSetting(program, ValueName(i, j), kCompanyKey));
      if (!stored.empty()) {
        c(i, j) = stored;
        continue;
      }
      const std::string& fallback = i == 1 ? std::string(kCompanyDefaults[j]) : c(1, j);
      if (j == 0 && i > 1) {
        // Standard 1's title with its last character replaced by the number.
        c(i, 0) = (fallback.empty() ? fallback : fallback.substr(0, fallback.size() - 1)) + std::to_string(i);
      } else {
        c(i, j) = fallback;
      }
    }
  }
}

void LoadCompanyStandards(Program& program) {
  ReadCompanyStandards(program);
  for (int i = 1; i <= kCompanyStandardCount; ++i) program.main.cmbDiametralPitch.AddItem(program.strCompanyStandards(i, 0));
  ShowCompanyStandard(program, 1);
}

void ShowCompanyStandard(Program& program, int standard) {
  OptionsWindowControls& o = program.options;
  for (int j = 0; j <= 4; ++j) o.txtCompany(j).SetText(program.strCompanyStandards(standard, j));
  o.cmbCompany(0).SetText(program.strCompanyStandards(standard, 5));
}

void cmdCompanyIndex_Click(Program& program, int16_t Index) {
  int s = ShownStandard(program);
  if (ChangedInForce(program, s, RecordEditor(program, s))) {
    // Through the spur page's own pitch-kind choice, so that the standard
    // is applied with its angle as the normal one and the set recomputed.
    program.main.cmbDiametralPitch.FireClick();
  }
  if (Index == 0) --s;
  if (Index == 1) ++s;
  if (s < 1) s = kCompanyStandardCount;
  if (s > kCompanyStandardCount) s = 1;
  program.optionsState.shownStandard = static_cast<int16_t>(s);
  ShowCompanyStandard(program, s);
}

void txtCompany_LostFocus(Program& program, int16_t Index) {
  if (Index < 1 || Index > 4) return;
  forms::Control& field = program.options.txtCompany(Index);
  const std::optional<double> v = LocaleNumber(field.Text(), NumberLocale{});
  field.SetText(v ? FormatNumber(*v, "0.0000") : "1");
}

void SaveCompanyStandards(Program& program) {
  // The boxes count as typed: a title changed without pressing a button is
  // saved as shown, not the one recorded before.
  const int shown = ShownStandard(program);
  const bool changed = ChangedInForce(program, shown, RecordEditor(program, shown));
  forms::Control& list = program.main.cmbDiametralPitch;
  list.Clear();
  for (const char* kind : kSpurBuiltInPitchKinds) list.AddItem(kind);
  for (int i = 1; i <= kCompanyStandardCount; ++i) {
    for (int j = 0; j < kCompanyFieldCount; ++j)
      SaveSetting(program, ValueName(i, j), program.strCompanyStandards(i, j), kCompanyKey);
    list.AddItem(program.strCompanyStandards(i, 0));
  }
  const int16_t kind = program.design.spur.PitchOption;
  if (kind < 0 || kind >= list.ListCount()) return;
  // Only a company standard in force that the designer changed takes its
  // saved fields again; the list shows any other kind as it was, without
  // choosing it again, which would put the tooth standard's pitch and
  // modifications back to its defaults, or a standard's settings on a set
  // that carries its own.
  if (changed) {
    list.SetListIndex(kind);
    return;
  }
  auto choice = std::exchange(list.Click, nullptr);
  ScopeGuard restore([&] { list.Click = std::move(choice); });
  list.SetListIndex(kind);
}

void ApplyCompanyStandard(Program& program, int standard) {
  if (const std::optional<int> field = PutCompanyStandardInForce(program, standard)) {
    // Only a stored value can be one: the editor turns every entry into a number.
    program.messageBoxes.MsgBox(
        NotANumberMessage(program, standard, *field, program.strCompanyStandards(standard, *field)),
        forms::msgbox::Exclamation);
    return;
  }
  CalcMajorMinorDiameters(program);
  CalcSpurGearSet(program);
  SetCircularPitch(program);
  CalcToothThickness(program);
  CalcCenterDistance(program, static_cast<int16_t>(program.main.SSTab1.Tab()));
  Update_Form(program);
}

}  // namespace rovindel
