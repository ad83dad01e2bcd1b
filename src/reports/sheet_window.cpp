/*
 * Turns the first worksheet of a workbook into a fixed window of rows and four columns, and
 * supplies the steps that a sheet reader builds on. ReadSheetFile drives a read: it asks for the
 * file, copies the cells into a window and hands that window to the reader it was given. Columns
 * are used by position: section titles in the first, values in the second, units in the third and
 * terms in the fourth. The checks return their refusal as text and show nothing; RefuseSheet and
 * EndSheetRead put the outcome in a message box and turn it into a SheetRead.
 */
#include "reports/sheet_window.h"

#include <cctype>
#include <cmath>

#include "core/number_entry.h"
#include "core/units.h"
#include "persistence/design_check.h"
#include "persistence/kind_sections.h"
#include "persistence/design_file.h"
#include "persistence/write_custom_info.h"
#include "platform/forms/message_boxes.h"
#include "platform/sheet/xlsx_reader.h"
#include "program/program.h"
#include "support/number_format.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

using namespace forms::msgbox;

std::string CellName(int row, char column) { return column + std::to_string(row); }

// A text that reads as a number only with a decimal comma or grouped digits.
bool ReadsOnlyAnotherWay(const std::string& text) {
  // One locale that accepts the text is enough, since the value is thrown away: "1,234" could mean
  // 1234 or 1.234, so the text is refused with an explanation and never converted.
  for (const NumberLocale locale : {NumberLocale{'.', ','}, NumberLocale{',', '.'}, NumberLocale{'.', ' '},
                                    NumberLocale{',', ' '}})
    if (LocaleNumber(text, locale)) return true;
  return false;
}

// Blanks around, a sign, digits with one point among them, an exponent.
bool IsPlainNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // A text of blanks alone is no number, so ReadValueCell refuses it and does not treat it as an
  // empty cell.
  if (text.empty()) return false;
  // This must come before LocaleNumber, whose locale below allows grouping commas: "1,234" stops
  // here at the comma and would otherwise be open to being read as 1234.
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '+' && c != '-' && c != 'e' && c != 'E')
      return false;
  return LocaleNumber(text, NumberLocale{'.', ','}).has_value();
}

// The member whose section a row lies in, by the last section title at or
// above it; empty above the first title, in the rows of the whole set.
std::string MemberOf(const SheetWindow& window, int row) {
  // Titles are compared whole, so "GEAR" does not match a cell holding "GEAR (INTERNAL)"; each
  // variant needs its own entry.
  static constexpr std::pair<const char*, const char*> kTitles[] = {
      {"PINION", "pinion"},
      {"PINION (ENLARGED)", "pinion"},
      {"GEAR", "gear"},
      {"GEAR (INTERNAL)", "gear"},
      {"INTERNAL SPLINE", "internal spline"},
      {"EXTERNAL SPLINE", "external spline"}};
  std::string member;
  // The scan runs downward and a later title replaces an earlier one, so with "PINION" in row 10
  // and "GEAR" in row 30, row 25 gives "pinion" and row 30 gives "gear".
  for (int r = 1; r <= row && r <= kSheetWindowRows; ++r)
    for (const auto& [title, words] : kTitles)
      if (Matches(window[r][1], title)) member = words;
  return member;
}

}  // namespace

// Formulas are kept for the second column only, keyed by row, because that is where ReadValueCell
// looks for values.
SheetWindow ReadSheetWindow(const sheet::Worksheet& sheet) {
  SheetWindow window;
  for (int r = 1; r <= kSheetWindowRows; ++r) {
    for (int c = 1; c <= 4; ++c) window[r][c] = sheet.Cell(r, c);
    if (const std::string* formula = sheet.Formula(r, 2)) window.formulas[r] = *formula;
  }
  return window;
}

// Names a cell for a message by its section, address and term, as in: The gear's cell B20 of
// "Pitch Diameter".
std::string CellOfRow(const SheetWindow& window, int row, char column) {
  const std::string member = MemberOf(window, row);
  return (member.empty() ? "The cell " : "The " + member + "'s cell ") + CellName(row, column) + " of \"" +
         CellText(window[row][4]) + "\"";
}

// The section is taken from the first row of the range, so a range should not run across a section
// title.
std::string MissingRow(const SheetWindow& window, const std::string& term, int first, int last) {
  const std::string member = MemberOf(window, first);
  return term + ", sought in " + (member.empty() ? "" : "the " + member + "'s ") + "rows " + std::to_string(first) +
         " to " + std::to_string(last);
}

// Returns nothing both when the dialog is cancelled, silently, and when reading fails, after a
// message; the caller needs to report neither. `file` is set once a file is chosen.
std::optional<SheetWindow> AskForSheetWindow(Program& program, std::string& file) {
  forms::FileDialogRequest request;
  request.title = "Read a Data Sheet";
  request.filter = "Excel workbooks (*.xlsx)|*.xlsx|All files (*.*)|*.*";
  request.defaultExtension = "xlsx";
  const std::optional<std::string> chosen = program.dialogs.ShowOpen(request);
  if (!chosen) return std::nullopt;
  file = *chosen;
  try {
    const sheet::Workbook book = sheet::ReadXlsx(file, sheet::WorksheetsRead::First);
    return ReadSheetWindow(*book.AllWorksheets().front());
  } catch (const RuntimeError& error) {
    program.messageBoxes.MsgBox("Error " + std::to_string(error.number()) + " occured reading Excel file.\r" +
                                error.description());
    return std::nullopt;
  }
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string CellText(const sheet::CellValue& cell) { return sheet::DisplayText(cell, ""); }

// Compares the whole text without regard to case; blanks around it are not trimmed and do count.
bool Matches(const sheet::CellValue& cell, std::string_view literal) {
  return Upper(CellText(cell)) == Upper(std::string(literal));
}

// The first "Pitch Diameter" row decides the unit for the sheet; without such a row the result is
// empty.
std::string SheetLengthUnit(const SheetWindow& window) {
  for (int r = 1; r <= kSheetWindowRows; ++r) {
    if (!Matches(window[r][4], "Pitch Diameter")) continue;
    std::string unit = CellText(window[r][3]);
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    return unit;
  }
  return {};
}

// Ends with either a number or a refusal, never both. An empty cell counts as 0 with `empty` set,
// so a caller can tell it from a typed 0.
ValueCell ReadValueCell(const SheetWindow& window, int row) {
  const sheet::CellValue& cell = window[row][2];
  const std::string of = CellOfRow(window, row);
  ValueCell read;
  if (const auto formula = window.formulas.find(row); formula != window.formulas.end()) {
    // What a formula last came to is kept by whatever program computed it,
    // if any did: the sheet is read for the values typed in it.
    read.refusal = of + " holds a formula, =" + formula->second +
                   ": a value is read as it is typed in the sheet, never worked out from a formula.";
  } else if (std::holds_alternative<std::monostate>(cell)) {
    read.number = 0.0;
    read.empty = true;
  } else if (const double* number = std::get_if<double>(&cell)) {
    read.number = *number;
  } else if (const sheet::SharedText* text = std::get_if<sheet::SharedText>(&cell)) {
    if (IsPlainNumber(text->str()))
      read.number = LocaleNumber(text->str(), NumberLocale{'.', ','});
    else if (ReadsOnlyAnotherWay(text->str()))
      read.refusal = of + " holds \"" + text->str() +
                     "\", which is no number as the sheet writes them: \".\" is the decimal point and digits are not "
                     "grouped.";
    else
      read.refusal = of + " holds \"" + text->str() + "\", which is no number.";
  } else if (const sheet::ErrorValue* error = std::get_if<sheet::ErrorValue>(&cell)) {
    read.refusal = of + " holds the error " + error->code + ", which is no number.";
  } else {
    read.refusal = of + " holds " + CellText(cell) + ", which is no number.";
  }
  // The negated comparison also catches a NaN, which would pass a plain "greater than" test.
  if (read.number && !(std::fabs(*read.number) <= kLargestEntry)) {
    read.refusal = of + " holds " + CharsOf(*read.number) + ", more than the " + CharsOf(kLargestEntry) +
                   " a field of the page holds.";
    read.number.reset();
  }
  return read;
}

// Runs the values through the check a design file gets, by laying them out as a template file in
// memory. A fault that opens with a field's quoted name is prefixed with that field's cell, so the
// user can find it in the sheet.
std::optional<std::string> CheckSheetFields(Program& program, const std::vector<SheetField>& fields) {
  DesignTemplateFile file;
  for (const SheetField& field : fields) {
    file.TemplateNames.push_back(field.name);
    file.TemplateValues.push_back(field.value);
  }
  const std::optional<std::string> fault =
      CheckDesignValues(file, program.messages, program.partKinds, kInchesUnit, KindSectionsOf(program));
  if (!fault) return std::nullopt;
  for (const SheetField& field : fields)
    if (!field.cell.empty() && fault->starts_with("\"" + field.name + "\" = ")) return field.cell + ": " + *fault;
  return fault;
}

// Compares a typed value with the one its inputs give. A cell that is blank or holds no usable
// number passes here, and its refusal is not handed on, so a caller that needs the value must look
// at ReadValueCell itself.
std::optional<std::string> DerivedCellRefusal(const SheetWindow& window, int row, double derives,
                                              const UnitSystem* units, const std::string& givenBy,
                                              const std::string& whose) {
  const ValueCell cell = ReadValueCell(window, row);
  if (!cell.number || cell.empty) return std::nullopt;
  std::string unit;
  if (units != nullptr) {
    unit = CellText(window[row][3]);
    while (!unit.empty() && unit.back() == ' ') unit.pop_back();
    const std::optional<int> unitIndex = LengthUnitOf("1" + unit);
    if (!unitIndex) return std::nullopt;
    // Goes through inches into the unit written beside the cell: 50.8 at 25.4 units per inch is 2
    // inches, compared with a cell in inches as 2.
    derives = derives / units->UnitsPerInch * UnitSystemForIndex(*unitIndex).UnitsPerInch;
  }
  const double given = *cell.number;
  // A sheet of the old form gives its values to the four decimals it
  // shows, and a derived value then follows from several of them rounded:
  // two units of the fourth decimal hold what they make of it.
  constexpr double kTwoLastDecimals = 2e-4;
  // The tiny extra terms absorb binary rounding, so a difference of exactly two units passes:
  // against 1.2500, a cell of 1.2502 is accepted and 1.2503 refused.
  if (std::abs(given - derives) <= kTwoLastDecimals * (1 + 1e-9) + 1e-9 * std::abs(derives)) return std::nullopt;
  return CellOfRow(window, row) + " holds " + FormatNumber(given, "##0.0000") + unit + ", but " + givenBy +
         " the sheet gives make it " + FormatNumber(derives, "##0.0000") + unit + "; a value " + whose +
         " derives must agree with them to the fourth decimal the sheet shows, within two units.";
}

// Equal limits pass; only a minimum strictly above its maximum is refused.
std::optional<std::string> LimitPairRefusal(const SheetWindow& window, int minimumRow, int maximumRow, double minimum,
                                            double maximum, const std::string& unit) {
  if (!(minimum > maximum)) return std::nullopt;
  const auto named = [&](int row, double value) {
    return "\"" + CellText(window[row][4]) + "\" (cell " + CellName(row, 'B') + "), " + CharsOf(value) + unit;
  };
  return "A minimum is above its maximum: " + named(minimumRow, minimum) + ", is above " + named(maximumRow, maximum) +
         ".";
}

SheetRead RefuseSheet(Program& program, const std::string& refusal) {
  program.messageBoxes.MsgBox(refusal, Exclamation);
  return SheetRead::NotWhole;
}

// Missing items end the read before the question is asked, so `create` never runs on a partly read
// sheet.
SheetRead EndSheetRead(Program& program, const std::string& missing, const std::function<void()>& create) {
  if (!missing.empty()) {
    program.messageBoxes.MsgBox(kNotDeterminedHeading + missing);
    return SheetRead::NotWhole;
  }
  if (program.messageBoxes.MsgBox("The Excel sheet has been read successfully.\rWould you like to create the model now?",
                                  YesNo | Question) == Yes) {
    // The design is checked as a design file is before it is opened, so a
    // sheet never builds what Open would refuse.
    if (const auto fault = CheckDesignInForce(program))
      program.messageBoxes.MsgBox(*fault, Exclamation);
    else
      create();
  }
  // The read counts as whole even if the user answers No or the design check finds a fault, since
  // the sheet itself was read.
  return SheetRead::Whole;
}

void ReadSheetFile(Program& program, const WindowReader& read, const std::function<void()>& create) {
  std::string file;
  const std::optional<SheetWindow> window = AskForSheetWindow(program, file);
  if (!window) return;
  bool creating = false;
  try {
    // `create` is wrapped because it runs inside the read: the flag, set just before it, tells an
    // error in building from one in reading.
    read(program, *window, [&] {
      creating = true;
      create();
    });
  } catch (const RuntimeError& error) {
    // An error from building goes on to the caller, as reporting it below would blame the Excel
    // file.
    if (creating) throw;
    program.messageBoxes.MsgBox("Error " + std::to_string(error.number()) + " occured reading Excel file.\r" + file +
                                ": " + error.description());
  }
}

}  // namespace rovindel
