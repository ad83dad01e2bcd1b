// Range addresses, cells and ranges of a worksheet, the session's workbooks
// and what the real application leaves on disk.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "support/memory_spreadsheet.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "support/temp_dir.h"

namespace rovindel::sheet {
namespace {

// Checks the spreadsheet layer from the address of a range down to the bytes on disk. Addresses
// are parsed on their own first, then used to fill worksheets of a Workbook held in memory. An
// application then shows such books: MemorySpreadsheet records them, XlsxApplication writes them
// as files. The last tests call SaveXlsx directly, to see that numbers survive exactly and that a
// failed save leaves neither a partial file nor a changed earlier one.
TEST(ParseRange, AcceptsBothFormsInEitherCase) {
  struct Case {
    const char* address;
    RangeAddress expected;
  };
  // The expected four are first row, first column, last row and last column: AA is 26 + 1 = 27,
  // and XFD is 24*676 + 6*26 + 4 = 16384. Corners given backwards, as in b200:a1, come out in
  // order.
  const Case cases[] = {
      {"A1:B200", {1, 1, 200, 2}},
      {"a1..b200", {1, 1, 200, 2}},
      {"C3", {3, 3, 3, 3}},
      {"b200:a1", {1, 1, 200, 2}},
      {"AA10:XFD1048576", {10, 27, 1048576, 16384}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRange(c.address), c.expected) << "case: " << c.address;
}

TEST(ParseRange, RefusesWhatIsNoAddress) {
  // XFE and row 1048577 lie one past the last column and row accepted above; A0 fails because rows
  // count from 1.
  for (const char* address : {"", "A", "12", "A0", "A1:", "1A", "A1-B2", "XFE1", "A1048577", "A1..B2..C3"}) {
    try {
      ParseRange(address);
      ADD_FAILURE() << "accepted: " << address;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 1004) << "case: " << address;
    }
  }
}

// Rows of two columns, the index as a number and as a text, so a cell tells which table row it
// came from.
std::vector<std::vector<CellValue>> Table(int rows) {
  std::vector<std::vector<CellValue>> t;
  for (int i = 0; i < rows; ++i) t.push_back({1.0 * i, std::string("row ") + std::to_string(i)});
  return t;
}

TEST(Worksheet, ARangeTakesTheTopOfALargerTableAndLeavesTheRestOfTheSheet) {
  Workbook book("Book1");
  Worksheet& sheet = book.Worksheets("Sheet1");
  sheet.SetCell(4, 1, 99.0);
  // The range is two rows by two columns, so table rows 0 and 1 land in sheet rows 2 and 3, and B4
  // stays empty. With the 99 in A4 that makes five cells.
  sheet.SetRangeValues("b2:c3", Table(5));
  EXPECT_EQ(sheet.Cell(2, 2), CellValue(0.0));
  EXPECT_EQ(sheet.Cell(3, 3), CellValue(std::string("row 1")));
  EXPECT_EQ(sheet.Cell(4, 2), CellValue());
  EXPECT_EQ(sheet.Cell(4, 1), CellValue(99.0));
  EXPECT_EQ(sheet.Cells().size(), 5u);
}

TEST(Worksheet, ATableSmallerThanTheRangeChangesNothing) {
  Workbook book("Book1");
  Worksheet& sheet = book.Worksheets("Sheet1");
  // Two rows for three, then two columns for three: both are refused before any cell is written.
  EXPECT_THROW(sheet.SetRangeValues("A1:B3", Table(2)), RuntimeError);
  EXPECT_THROW(sheet.SetRangeValues("A1:C1", Table(1)), RuntimeError);
  EXPECT_TRUE(sheet.Cells().empty());
}

TEST(Workbook, ANewOneHasOnlySheet1) {
  Workbook book("Book1");
  ASSERT_EQ(book.AllWorksheets().size(), 1u);
  EXPECT_EQ(book.AllWorksheets()[0]->Name(), "Sheet1");
  try {
    book.Worksheets("Sheet2");
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 9);
  }
}

// The text a number shows, however large: "0.0000" writes every digit.
TEST(DisplayText, ANumberShowsWholeInEveryFormat) {
  EXPECT_EQ(DisplayText(12.5, "0.0000"), "12.5000");
  EXPECT_EQ(DisplayText(12.5, "0,0000"), "12,5000");
  EXPECT_EQ(DisplayText(1e60, ""), "1e+60");
  // Every one of its 60 digits, then four decimals.
  const std::string large = DisplayText(1e60, "0.0000");
  // The double nearest 1e60 lies just below it, so its whole part has 60 digits, not 61; the other
  // 5 characters are the point and four decimals.
  ASSERT_EQ(large.size(), 60u + 5u);
  EXPECT_EQ(large.find_first_not_of("0123456789"), 60u);
  EXPECT_EQ(large.substr(60), ".0000");
}

TEST(Application, VisibleShowsEachNewWorkbookOnce) {
  testing::MemorySpreadsheet app;
  Workbook& first = app.AddWorkbook();
  EXPECT_TRUE(app.Shown().empty());
  app.SetVisible(true);
  Workbook& second = app.AddWorkbook();
  // Hiding and showing again must not list a book a second time.
  app.SetVisible(false);
  app.SetVisible(true);
  app.SetVisible(true);
  EXPECT_EQ(first.Name(), "Book1");
  EXPECT_EQ(second.Name(), "Book2");
  EXPECT_EQ(app.Shown(), (std::vector<const Workbook*>{&first, &second}));
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(XlsxApplication, SavesAWholeXlsxBesideEarlierFilesInTheFolderOfTheMoment) {
  testing::TempDir dir;
  std::filesystem::path folder = dir / "elsewhere";
  // The folder is handed over as a function reading a variable that changes after this line: the
  // file must go where it points at the save, not at construction.
  XlsxApplication app([&folder] { return folder; });
  folder = dir / "sheets";
  std::filesystem::create_directories(folder);
  // Takes the name the new book would get, so the save has to move on to Book1 (2).xlsx.
  std::ofstream(folder / "Book1.xlsx") << "the designer's own file";
  Worksheet& sheet = app.AddWorkbook().Worksheets("Sheet1");
  sheet.SetRangeValues("A1:B2", {{0.5, -1.25}, {std::string("tip"), 3.0}});
  app.SetVisible(true);

  const std::vector<std::filesystem::path> opened = app.TakeSavedFiles();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(app.TakeSavedFiles().empty()) << "each file is given once";
  EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
  EXPECT_EQ(opened[0], folder / "Book1 (2).xlsx");
  EXPECT_EQ(ReadAll(folder / "Book1.xlsx"), "the designer's own file");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2) << "temporaries left behind";
  const std::string bytes = ReadAll(opened[0]);
  ASSERT_GT(bytes.size(), 4u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("PK\x03\x04", 4));

  // The checks above have already run; without unzip, the look inside the sheet is what is left
  // out.
  if (std::system("command -v unzip >/dev/null 2>&1") != 0) GTEST_SKIP() << "no unzip to read the sheet with";
  const std::filesystem::path xml = dir / "sheet1.xml";
  const std::string command =
      "unzip -p '" + opened[0].string() + "' xl/worksheets/sheet1.xml > '" + xml.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string sheetXml = ReadAll(xml);
  EXPECT_NE(sheetXml.find("<c r=\"A1\"><v>0.5</v></c>"), std::string::npos) << sheetXml;
  EXPECT_NE(sheetXml.find("<c r=\"B1\"><v>-1.25</v></c>"), std::string::npos) << sheetXml;
  EXPECT_NE(sheetXml.find("<c r=\"B2\"><v>3</v></c>"), std::string::npos) << sheetXml;
  // A text cell holds an index into the shared strings, so just the start of its element is
  // compared.
  EXPECT_NE(sheetXml.find("<c r=\"A2\" t=\"s\">"), std::string::npos) << sheetXml;
}

// A number cell holds the number whole, whatever the cell's format shows:
// read back, it is the number written, to the last bit, also where 16
// significant digits are not enough (0.75 in is 19.049999999999997 mm).
TEST(SaveXlsx, ANumberReadsBackAsTheNumberWritten) {
  testing::TempDir dir;
  const double numbers[] = {0.75 * 25.4, 25.0012 / 25.4, 0.1 + 0.2, -123456789.12345678, 1e-300, 1e40, 0.0};
  Workbook book("Book1");
  Worksheet& sheet = book.Worksheets("Sheet1");
  int row = 1;
  for (const double number : numbers) {
    sheet.SetCell(row, 1, std::string("a text beside it"));
    sheet.SetCell(row++, 2, number);
  }
  SaveXlsx(book, dir / "Book1.xlsx");
  const Workbook again = ReadXlsx(dir / "Book1.xlsx");
  row = 1;
  for (const double number : numbers) {
    // get_if gives null for a cell that holds no number, so a zero read back as an empty cell
    // fails here too.
    const double* read = std::get_if<double>(&again.AllWorksheets().front()->Cell(row++, 2));
    ASSERT_NE(read, nullptr) << number;
    EXPECT_EQ(*read, number);
  }
}

TEST(SaveXlsx, AFailedSaveLeavesNoFileBehind) {
  testing::TempDir dir;
  const std::filesystem::path path = dir / "missing folder" / "Book1.xlsx";
  Workbook book("Book1");
  book.Worksheets("Sheet1").SetCell(1, 1, 1.0);
  try {
    SaveXlsx(book, path);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), 75);
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "missing folder"));
}

TEST(SaveXlsx, AWorkbookTheLibraryCouldNotWriteWholeIsRefusedAndTheEarlierOneKept) {
  testing::TempDir dir;
  const std::filesystem::path path = dir / "Book1.xlsx";
  std::ofstream(path) << "the earlier workbook";
  // A sheet whose part is far larger than the whole archive, which packs it
  // small.
  Workbook book("Book1");
  // 8000 cells at some 20 bytes of XML each come to about 160000 bytes, well past the limit of
  // 32768 set below.
  for (int row = 1; row <= 2000; ++row)
    for (int column = 1; column <= 4; ++column) book.Worksheets("Sheet1").SetCell(row, column, 1.0);

  // A file-size limit cuts the library's temporary of that part as a full
  // disk would, while the archive itself still fits.
  {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process; ignored, the write
    // fails with an error the save can report.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Lowers the soft limit alone, since an unprivileged process could not raise the hard one
    // again.
    small.rlim_cur = 32 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Runs when the block ends, so later tests in this process get the old limit and signal
    // handling back.
    ScopeGuard restore([&] {
      setrlimit(RLIMIT_FSIZE, &before);
      std::signal(SIGXFSZ, signalBefore);
    });
    try {
      SaveXlsx(book, path);
      ADD_FAILURE() << "a workbook with a cut part was put in place";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.number(), 75);
      EXPECT_NE(e.description().find(path.string()), std::string::npos) << e.description();
      EXPECT_NE(e.description().find("sheet1.xml"), std::string::npos) << e.description();
    }
  }
  EXPECT_TRUE(ReadAll(path) == "the earlier workbook") << "the earlier workbook was replaced";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "temporaries left behind";
}

}  // namespace
}  // namespace rovindel::sheet
