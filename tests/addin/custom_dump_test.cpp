// "Send Custom Information to Data Sheet": a part's custom properties, its
// configurations' and then its own, in a real .xlsx file read back by an
// independent reader, and the messages when something is missing.
#include "addin/custom_dump.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addin/available_builders.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/sheet/application.h"
#include "session/written_files.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "support/written_file_message.h"

namespace rovindel::testing {
namespace {

constexpr int kTextProperty = 30;

TEST(CustomDump, APartWithTwoConfigurationsIsListedCellByCell) {
  if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no python3-openpyxl (Debian's python3)";
  TempDir folder;
  // The workbook goes into the options' workbook folder, by default one in
  // the designer's documents; no program here opens it, so the message says
  // where it is.
  const Program* program = nullptr;
  sheet::XlsxApplication excel([&program] { return WorkbookFolder(*program); });
  std::vector<std::string> shown;
  TestProgram t([&](ProgramServices& s) {
    s.spreadsheet = &excel;
    s.documentsFolder = folder.path();
    s.shellOpen = [&shown](const std::string& file) {
      shown.push_back(file);
      return false;
    };
  });
  program = &*t;
  LoadMainWindowWithCommands(*t);
  const std::filesystem::path book = folder / "Rovindel" / "Book1.xlsx";
  t.messageBoxes().Expect(WrittenFileMessage(book, false), forms::msgbox::Information, forms::msgbox::Ok);
  cad::Document& part = *t.cad().NewPart();
  t.cad().ActivateDoc(&part);
  part.SetConfigurationNames({"Default", "Machined"});
  part.AddCustomInfo3("Machined", "Finish", kTextProperty, "Black oxide");
  part.AddCustomInfo3("Machined", "Hardness", kTextProperty, "58 HRC");
  part.AddCustomInfo2("ProductType", kTextProperty, "Spur Gear");
  part.AddCustomInfo2("Number of Teeth", kTextProperty, "28");
  const std::string before = part.CustomInfo("ProductType");

  t->main.mnuCustomDump.FireClick();

  t.messageBoxes().VerifyAllShown();
  ASSERT_EQ(shown, std::vector<std::string>{book.string()});
  EXPECT_EQ(part.CustomInfo("ProductType"), before) << "the document is not changed";
  const std::filesystem::path script = folder / "check.py";
  // Row by row, column A then B; None where nothing was written.
  std::ofstream(script) << R"(import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
expected = [
    ("Default", None),
    ("Machined", None),
    ("Finish", "Black oxide"),
    ("Hardness", "58 HRC"),
    (None, None),
    ("ProductType", "Spur Gear"),
    ("Number of Teeth", "28"),
]
got = [(ws.cell(row=r, column=1).value or None, ws.cell(row=r, column=2).value or None)
       for r in range(1, max(ws.max_row, len(expected)) + 1)]
assert got == expected, got
assert isinstance(ws["B7"].value, str), "a value is its text"
)";
  EXPECT_EQ(std::system(("/usr/bin/python3 '" + script.string() + "' '" + book.string() + "'").c_str()), 0);
}

TEST(CustomDump, WithoutAHostADocumentOrASpreadsheetItSaysSoAndWritesNothing) {
  struct Case {
    const char* name;
    bool host, document;
    std::string message;
    int style;
  };
  using namespace forms::msgbox;
  const Case cases[] = {
      {"no host", false, false, "The CAD session is not available.", Information},
      {"no active document", true, false, "There is no active CAD document.", Information},
      {"no spreadsheet", true, true, "Excel not available", Critical | SetForeground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestProgram t([&](ProgramServices& s) {
      if (!c.host) s.cad = nullptr;
    });
    if (c.document) t.cad().ActivateDoc(t.cad().NewPart());
    t.messageBoxes().Expect(c.message, c.style, Ok);
    mnuCustomDump_Click(*t);
  }
}

}  // namespace
}  // namespace rovindel::testing
