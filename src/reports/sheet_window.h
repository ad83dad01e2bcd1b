// What the two data-sheet readers share: the window of a sheet they read
// (the first 81 rows of its four columns, every row a data sheet writes: a
// helical set's gear ends on row 81), finding terms and titles in it,
// reading a value cell as a number, refusing a value the page would refuse
// before any of it reaches the page, and the end of a read.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sheet/workbook.h"
#include "records/unit_system.h"

namespace rovindel {

class Program;

inline constexpr int kSheetWindowRows = 81;
inline constexpr const char* kNotDeterminedHeading = "The following items could not be determined:\r";

// The cells A1:D81 of a sheet, [row][column] from 1, and the formula of
// each value cell (column B) that holds one rather than a value typed in.
struct SheetWindow {
  std::array<std::array<sheet::CellValue, 5>, kSheetWindowRows + 1> cells;
  std::map<int, std::string> formulas;  // by row
  std::array<sheet::CellValue, 5>& operator[](size_t row) { return cells[row]; }
  const std::array<sheet::CellValue, 5>& operator[](size_t row) const { return cells[row]; }
};
SheetWindow ReadSheetWindow(const sheet::Worksheet& sheet);

// Asks for the .xlsx file of a data sheet and gives its first worksheet's
// window, the only worksheet read. A file that cannot be read is named with
// the reason and gives none.
std::optional<SheetWindow> AskForSheetWindow(Program& program, std::string& file);

std::string Upper(std::string text);
// The text a cell compares as: a text as it is, a number in its general form.
std::string CellText(const sheet::CellValue& cell);
// The whole text, whatever its case.
bool Matches(const sheet::CellValue& cell, std::string_view literal);

// The unit the sheet's lengths are written in: the unit cell of its first
// "Pitch Diameter" row ("in", "mm"), empty for a sheet without one.
std::string SheetLengthUnit(const SheetWindow& window);

// A cell of a row as a refusal names it, with the member whose section the
// row lies in and the row's term: "The gear's cell B40 of "Face Width"".
std::string CellOfRow(const SheetWindow& window, int row, char column = 'B');

// The value cell (column B) of a row read as a number: a number cell as it
// is, an empty one as 0 (`empty` then tells it), a text only when it is a
// plain number as the sheets write them ("." the decimal point, no
// grouping, blanks only around it). Anything else is refused naming the
// cell, its member, its term and what it holds: a text that is no number
// ("3O"), or reads as one only with a decimal comma or grouped digits
// ("25,5", "1 000"), a truth or an error value, a formula (the sheet is read
// for the values typed in it), and a number past what a field of the page
// holds.
struct ValueCell {
  std::optional<double> number;
  std::optional<std::string> refusal;
  bool empty = false;
};
ValueCell ReadValueCell(const SheetWindow& window, int row);

// The words a missing row is listed with among the items not determined:
// its term and the rows of the section it was sought in ("Face Width (the
// gear's rows 40 to 81)").
std::string MissingRow(const SheetWindow& window, const std::string& term, int first, int last);

// A value the sheet gives for a design-file field, and the sheet's cell it
// came from, as CellOfRow names it; empty for a value no one cell gives.
struct SheetField {
  std::string name;
  std::string value;
  std::string cell;
};

// The first of the fields' values that the design check refuses, as a
// design file holding them alone would be refused, with the cell it came
// from; none when every one passes.
std::optional<std::string> CheckSheetFields(Program& program, const std::vector<SheetField>& fields);

// A value of the sheet the design derives from others the sheet gives,
// checked as a derived value of a design file is: it must agree with what
// they make of it to the fourth decimal the sheet shows, within two units
// (as a sheet of values rounded to that decimal gives them). `derives` is
// in the unit of `units`, the unit the design is read in, and the cell in
// the unit beside it; without `units` both are plain numbers. `givenBy`
// names what the value follows from, `whose` what derives it ("the set").
// None where it agrees, or where the cell gives no number to compare.
std::optional<std::string> DerivedCellRefusal(const SheetWindow& window, int row, double derives,
                                              const UnitSystem* units, const std::string& givenBy,
                                              const std::string& whose);

// A minimum above its maximum: the pair's terms, cells and values, with a
// length's unit; none when the minimum is not above the maximum.
std::optional<std::string> LimitPairRefusal(const SheetWindow& window, int minimumRow, int maximumRow, double minimum,
                                            double maximum, const std::string& unit);

// How a read ended: the sheet read whole, or not (items not determined, a
// value refused, or the sheet not recognised).
enum class SheetRead { Whole, NotWhole };

// Shows why a sheet is refused; nothing of it has reached the page.
SheetRead RefuseSheet(Program& program, const std::string& refusal);

// The end of reading a sheet: the list of the items that could not be
// determined, or else the question whether to build the part. Yes runs the
// check a design file gets before it is opened, on the design the page now
// holds, and `create` only when it passes.
SheetRead EndSheetRead(Program& program, const std::string& missing, const std::function<void()>& create);

// A reader of a window, ending with the offer to run `create`.
using WindowReader = std::function<SheetRead(Program&, const SheetWindow&, const std::function<void()>& create)>;

// The menu command's read of the file it asks for: a failure while the
// sheet's values reach the page is named with the file and the error; one
// of `create` is Create's own.
void ReadSheetFile(Program& program, const WindowReader& read, const std::function<void()>& create);

}  // namespace rovindel
