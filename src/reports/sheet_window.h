// What the two data-sheet readers share: the window of a sheet they read
// (the first 81 rows of its four columns, every row a data sheet writes: a
// helical set's gear ends on row 81), finding terms and titles in it,
// reading a value cell as a number, refusing a value the page would refuse
// before any of it reaches the page, and the end of a read.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sheet/workbook.h"

namespace rovindel {

class Program;

inline constexpr int kSheetWindowRows = 81;
inline constexpr const char* kNotDeterminedHeading = "The following items could not be determined:\r";

// The cells A1:D81 of a sheet, [row][column] from 1.
using SheetWindow = std::array<std::array<sheet::CellValue, 5>, kSheetWindowRows + 1>;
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

// The value cell (column B) of a row read as a number: a number cell as it
// is, an empty one as 0, a text only when it is a plain number as the sheets
// write them ("." the decimal point, no grouping, blanks only around it).
// A text that reads only with a decimal comma or grouped digits ("25,5",
// "1 000") is refused naming the cell, its text and the row's term, and so
// is a number past what a field of the page holds. None, and no refusal,
// when the cell holds no number at all.
struct ValueCell {
  std::optional<double> number;
  std::optional<std::string> refusal;
};
ValueCell ReadValueCell(const SheetWindow& window, int row);

// A value the sheet gives for a design-file field, and the sheet's cell it
// came from.
struct SheetField {
  std::string name;
  std::string value;
  std::string cell;
};

// The first of the fields' values that the design check refuses, as a
// design file holding them alone would be refused, with the cell it came
// from; none when every one passes.
std::optional<std::string> CheckSheetFields(Program& program, const std::vector<SheetField>& fields);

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
