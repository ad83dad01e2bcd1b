// Styles, several sheets and the .xlsx reader: a workbook written by the
// layer reads back with the same cells, and a file of another program reads
// too; an independent reader sees the styles; a damaged file is refused.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel::sheet {
namespace {

namespace fs = std::filesystem;

// Checks that what the layer writes can be read, by its own reader and by others, and that the
// reader refuses what is damaged. FramedBook supplies the workbook for much of this: its styles
// are checked in memory, its cells after a round trip through SaveXlsx and ReadXlsx, and its
// styles again by a Python script run on the saved file. The damage tests start from the same
// saved book and cut its bytes or replace one part of the archive. The last test follows one book
// through repeated showings by the application.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Compares names and cells, not borders, widths or merged ranges, so a style lost on the way
// through a file does not show here; the test with the independent reader looks for those.
void ExpectSameCells(const Worksheet& read, const Worksheet& written) {
  EXPECT_EQ(read.Name(), written.Name());
  EXPECT_EQ(read.Cells(), written.Cells()) << "sheet " << written.Name();
}

// The frame of the data sheets: thick outside, medium inside.
Workbook FramedBook() {
  Workbook book("Book1");
  Worksheet& first = book.Worksheets("Sheet1");
  // The values fill three rows while the frame below spans four, so row 4 has borders but no
  // cells.
  first.SetRangeValues("A1:D3", {{std::string("SYMBOL"), std::string("VALUE"), std::string("UNIT"), std::string("TERM")},
                                 {std::string("PINION"), std::string(), std::string(), std::string()},
                                 {std::string("\xC3\xB8"), 20.0, std::string("deg"), std::string("Pressure Angle")}});
  for (BorderEdge edge : {BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Left, BorderEdge::Right})
    first.SetBorder("a1:d4", edge, BorderWeight::Thick);
  first.SetBorder("a1:d4", BorderEdge::InsideVertical, BorderWeight::Medium);
  first.SetBorder("a1:d4", BorderEdge::InsideHorizontal, BorderWeight::Medium);
  first.SetBold("A1:D1");
  first.SetHorizontalAlignment("A1:D1", HorizontalAlignment::Center);
  first.Merge("a2:d2");
  first.SetBold("a2:d2");
  first.SetNumberFormat("b2:b100", "0.0000");
  first.SetColumnWidth(1, 2, 12);
  // Comes last because it measures the cells as they then show: the number format must be set for
  // B3 to count as \"20.0000\", and the merge made for row 2 to be passed over. It also replaces
  // the width of 12 set just before.
  first.AutoFitColumns("a1:d4");
  Worksheet& second = book.AddWorksheet();
  second.SetCell(1, 1, std::string("second"));
  // Leaves a wide gap of empty rows, so that reading back has to place the cell by its reference,
  // D70.
  second.SetCell(70, 4, -0.125);
  second.SetCell(2, 2, Boolean{true});
  return book;
}

TEST(Worksheet, BordersGoOnTheEdgesTheyNameAndAutoFitMeasuresWhatCellsShow) {
  Workbook book = FramedBook();
  const Worksheet& sheet = book.Worksheets("Sheet1");
  // A1 lies on the outer frame at its top and left, while its right and bottom are inside lines;
  // B3 below touches no outer edge, and D4 is the opposite corner.
  const CellStyle corner = sheet.Style(1, 1);
  EXPECT_EQ(corner.top, BorderWeight::Thick);
  EXPECT_EQ(corner.left, BorderWeight::Thick);
  EXPECT_EQ(corner.right, BorderWeight::Medium);
  EXPECT_EQ(corner.bottom, BorderWeight::Medium);
  const CellStyle inner = sheet.Style(3, 2);
  EXPECT_EQ(inner.top, BorderWeight::Medium);
  EXPECT_EQ(inner.bottom, BorderWeight::Medium);
  EXPECT_EQ(inner.left, BorderWeight::Medium);
  EXPECT_EQ(inner.right, BorderWeight::Medium);
  EXPECT_EQ(inner.numberFormat, "0.0000");
  const CellStyle lastRow = sheet.Style(4, 4);
  EXPECT_EQ(lastRow.bottom, BorderWeight::Thick);
  EXPECT_EQ(lastRow.right, BorderWeight::Thick);
  // Row 5 is the first below the frame: neither its thick bottom line nor any other style may
  // spill over.
  EXPECT_EQ(sheet.Style(5, 1), CellStyle{});
  // "Pressure Angle" is the longest text of D; B shows 20 as "20.0000"; the
  // merged title sets no width.
  EXPECT_EQ(sheet.ColumnWidth(4), 15.0);
  // Seven characters of \"20.0000\" and one more make 8, just as the 14 of \"Pressure Angle\" make
  // 15 in D.
  EXPECT_EQ(sheet.ColumnWidth(2), 8.0);
  // B2:C3 cuts across the merged A2:D2, and overlapping merges are refused.
  EXPECT_THROW(book.Worksheets("Sheet1").Merge("b2:c3"), RuntimeError);
}

TEST(Xlsx, AWrittenWorkbookReadsBackWithEverySheetAndCell) {
  testing::TempDir dir;
  const Workbook book = FramedBook();
  const fs::path path = dir / "framed.xlsx";
  SaveXlsx(book, path);
  const Workbook read = ReadXlsx(path);
  // The name comes from the file, not from the \"Book1\" the workbook had when it was saved.
  EXPECT_EQ(read.Name(), "framed");
  ASSERT_EQ(read.AllWorksheets().size(), 2u);
  for (size_t i = 0; i < 2; ++i) ExpectSameCells(*read.AllWorksheets()[i], *book.AllWorksheets()[i]);
}

TEST(Xlsx, AnIndependentReaderSeesTheStylesAsWritten) {
  if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3-openpyxl (Debian's python3)";
  testing::TempDir dir;
  const fs::path path = dir / "framed.xlsx";
  SaveXlsx(FramedBook(), path);
  const fs::path script = dir / "check.py";
  // A failed assert ends Python with a nonzero status, which is how a mismatch reaches the test.
  // The check with \"is True\" tells a boolean from the number 1, which would compare equal.
  std::ofstream(script) << R"(import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
assert wb.sheetnames == ["Sheet1", "Sheet2"], wb.sheetnames
ws = wb["Sheet1"]
assert ws["A1"].font.b and ws["A1"].alignment.horizontal == "center"
assert [str(r) for r in ws.merged_cells.ranges] == ["A2:D2"], ws.merged_cells.ranges
assert ws["A2"].font.b
assert ws["A1"].border.top.style == "thick" and ws["A1"].border.left.style == "thick"
assert ws["A1"].border.right.style == "medium" and ws["B3"].border.bottom.style == "medium"
assert ws["D4"].border.bottom.style == "thick" and ws["D4"].border.right.style == "thick"
assert ws["B3"].number_format == "0.0000" and ws["B3"].value == 20 and isinstance(ws["B3"].value, (int, float))
assert ws["A3"].value == "\u00f8" and ws["A3"].data_type == "s"
# The file keeps a width with the few pixels of padding the format adds.
assert abs(ws.column_dimensions["D"].width - 15) < 1 and abs(ws.column_dimensions["A"].width - 8) < 1
assert wb["Sheet2"]["D70"].value == -0.125 and wb["Sheet2"]["B2"].value is True
)";
  EXPECT_EQ(std::system(("/usr/bin/python3 '" + script.string() + "' '" + path.string() + "'").c_str()), 0);
}

TEST(Xlsx, ASheetOfAnotherProgramReadsWithItsTextsFormulaResultsAndDates) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  // Stops here when the variable is unset, since a path cannot be built from a null pointer.
  ASSERT_NE(data, nullptr);
  const Workbook book = ReadXlsx(fs::path(data) / "sheets" / "other_program.xlsx");
  ASSERT_EQ(book.AllWorksheets().size(), 2u);
  const Worksheet& sheet = *book.AllWorksheets()[0];
  EXPECT_EQ(sheet.Name(), "Data");
  struct Case {
    int row, column;
    CellValue value;
  };
  const Case cases[] = {
      {1, 1, std::string("Number of Teeth")},
      {1, 2, 24.0},
      {2, 1, std::string("Pitch Diameter")},  // rich-text runs joined, the phonetic guide left out
      {2, 2, 3.0},                            // the formula's cached value
      {2, 3, std::string("in")},
      {3, 1, std::string("\xC3\xB8")},  // a row and cells without references follow the ones before
      {3, 2, std::string("inline text")},
      {5, 1, 46000.0},  // a date is its serial number
      {5, 2, Boolean{true}},
      {5, 3, ErrorValue{"#DIV/0!"}},
      {5, 4, CellValue{}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sheet.Cell(c.row, c.column), c.value) << "cell " << c.row << "," << c.column;
  // The eleven cases less the empty D5: the sheet holds nothing beyond what was compared, and an
  // empty cell is not stored.
  EXPECT_EQ(sheet.Cells().size(), 10u);
  EXPECT_EQ(book.AllWorksheets()[1]->Name(), "Notes");
  EXPECT_EQ(book.AllWorksheets()[1]->Cell(2, 3), CellValue(-0.0015));
}

TEST(Xlsx, ADamagedFileIsRefusedNamingTheFault) {
  testing::TempDir dir;
  const fs::path good = dir / "good.xlsx";
  SaveXlsx(FramedBook(), good);
  const std::string bytes = ReadAll(good);
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  };
  // A zip keeps its directory at the end, so the first half of the bytes no longer opens as an
  // archive. No bytes at all get further and fail for want of the workbook part, hence the
  // different message.
  const Case cases[] = {
      {"truncated", bytes.substr(0, bytes.size() / 2), "zip"},
      {"no archive", "SYMBOL,VALUE\n", "zip"},
      {"empty", "", "xl/workbook.xml is missing"},
  };
  for (const Case& c : cases) {
    try {
      ReadXlsxBytes(c.bytes, "x");
      ADD_FAILURE() << "accepted: " << c.name;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kDamagedWorkbook) << c.name;
      EXPECT_NE(e.description().find(c.says), std::string::npos) << c.name << ": " << e.description();
    }
  }
  // A file that is not there has its own error number, distinct from that of a damaged one.
  try {
    ReadXlsx(dir / "missing.xlsx");
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::FileNotFound);
  }
}

TEST(Xlsx, DamagedPartsOfASoundArchiveAreNamed) {
  if (std::system("/usr/bin/python3 -c 'import zipfile' >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  testing::TempDir dir;
  const fs::path good = dir / "good.xlsx";
  SaveXlsx(FramedBook(), good);
  struct Case {
    const char* name;
    const char* part;
    const char* content;  // nullptr: the part left out
    const char* says;
  };
  // The archive stays sound in each case and one part is wrong. The table has far fewer than 1000
  // strings, so index 999 points past it; \"12,7\" fails because a decimal comma is not accepted;
  // A2 stands inside row 1.
  const Case cases[] = {
      {"no workbook part", "xl/workbook.xml", nullptr, "xl/workbook.xml is missing"},
      {"workbook not XML", "xl/workbook.xml", "<workbook><sheets>", "not well-formed"},
      {"string index past the table", "xl/worksheets/sheet1.xml",
       "<worksheet><sheetData><row r='1'><c r='A1' t='s'><v>999</v></c></row></sheetData></worksheet>",
       "shared string"},
      {"number that is none", "xl/worksheets/sheet1.xml",
       "<worksheet><sheetData><row r='1'><c r='A1'><v>12,7</v></c></row></sheetData></worksheet>", "no number"},
      {"cell out of its row", "xl/worksheets/sheet1.xml",
       "<worksheet><sheetData><row r='1'><c r='A2'><v>1</v></c></row></sheetData></worksheet>", "out of its row"},
      {"no cell data", "xl/worksheets/sheet1.xml", "<worksheet/>", "no cell data"},
  };
  for (const Case& c : cases) {
    const fs::path out = dir / (std::string(c.name) + ".xlsx");
    const fs::path script = dir / "rewrite.py";
    // Copies the archive entry by entry and swaps the content of the named part. With no fourth
    // argument the part is dropped, which is how a null content reaches the script.
    std::ofstream(script) << "import sys, zipfile\n"
                             "src, dst, part = sys.argv[1], sys.argv[2], sys.argv[3]\n"
                             "content = sys.argv[4] if len(sys.argv) > 4 else None\n"
                             "with zipfile.ZipFile(src) as a, zipfile.ZipFile(dst, 'w') as b:\n"
                             "    for i in a.infolist():\n"
                             "        if i.filename != part: b.writestr(i, a.read(i))\n"
                             "        elif content is not None: b.writestr(i, content)\n";
    std::string command = "/usr/bin/python3 '" + script.string() + "' '" + good.string() + "' '" + out.string() + "' '" + c.part + "'";
    // The content goes in double quotes because its XML uses single ones; a new case must
    // therefore avoid double quotes, dollar signs, backquotes and backslashes, which the shell
    // would interpret.
    if (c.content != nullptr) command += std::string(" \"") + c.content + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << c.name;
    try {
      ReadXlsx(out);
      ADD_FAILURE() << "accepted: " << c.name;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), kDamagedWorkbook) << c.name;
      EXPECT_NE(e.description().find(c.says), std::string::npos) << c.name << ": " << e.description();
    }
  }
}

TEST(XlsxApplication, AWorkbookThatGainsASheetIsSavedAgainOverItsOwnFile) {
  testing::TempDir dir;
  std::vector<fs::path> opened;
  XlsxApplication app(dir.path());
  Workbook& book = app.AddWorkbook();
  book.ActiveSheet().SetCell(1, 1, 1.0);
  // The first showing saves the book, the second finds nothing new and saves nothing, and the
  // third saves again because a sheet was added before it. That gives two entries in the list,
  // both with the same path, as the book replaces its own file instead of taking a new name.
  for (int shown = 0; shown < 3; ++shown) {
    if (shown == 2) book.AddWorksheet().SetCell(1, 1, 2.0);
    app.SetVisible(true);
    for (const fs::path& file : app.TakeSavedFiles()) opened.push_back(file);
  }
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], opened[1]);
  const Workbook read = ReadXlsx(opened[1]);
  ASSERT_EQ(read.AllWorksheets().size(), 2u);
  EXPECT_EQ(read.AllWorksheets()[1]->Name(), "Sheet2");
  EXPECT_EQ(read.AllWorksheets()[1]->Cell(1, 1), CellValue(2.0));
}

}  // namespace
}  // namespace rovindel::sheet
