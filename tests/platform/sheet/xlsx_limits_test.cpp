// The .xlsx reader's limits: small workbooks that would unpack to far more
// than a data sheet, or name one long text from many cells, are refused
// naming the limit, in a process whose memory may grow by 100 MB at most;
// a long text named from many cells is held once.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/sheet/xlsx_reader.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel::sheet {
namespace {

namespace fs = std::filesystem;

using Parts = std::vector<std::pair<std::string, std::string>>;

// A workbook of the parts given, each packed as tightly as deflate packs.
void WriteZip(const fs::path& file, const Parts& parts) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (const auto& [name, content] : parts) {
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    ASSERT_NE(source, nullptr);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    ASSERT_GE(index, 0) << zip_strerror(archive);
    ASSERT_EQ(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

constexpr const char* kRelationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The workbook part listing each worksheet by its part, and its
// relationships; a shared-string table when `strings` is given.
Parts WorkbookParts(const std::vector<std::string>& sheetParts, const std::string* strings = nullptr) {
  std::string sheets, rels;
  for (size_t i = 0; i < sheetParts.size(); ++i) {
    const std::string id = "rId" + std::to_string(i + 1);
    sheets += "<sheet name=\"S" + std::to_string(i + 1) + "\" sheetId=\"" + std::to_string(i + 1) + "\" r:id=\"" + id + "\"/>";
    rels += "<Relationship Id=\"" + id + "\" Type=\"" + kRelationships + "/worksheet\" Target=\"" + sheetParts[i] + "\"/>";
  }
  if (strings != nullptr)
    rels += std::string("<Relationship Id=\"rIdS\" Type=\"") + kRelationships + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
  Parts parts = {
      {"xl/workbook.xml", std::string("<workbook xmlns:r=\"") + kRelationships + "\"><sheets>" + sheets + "</sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels", "<Relationships>" + rels + "</Relationships>"},
  };
  if (strings != nullptr) parts.push_back({"xl/sharedStrings.xml", "<sst><si><t>" + *strings + "</t></si></sst>"});
  return parts;
}

std::string SheetXml(const std::string& rows) { return "<worksheet><sheetData>" + rows + "</sheetData></worksheet>"; }

std::string Repeated(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct Outcome {
  enum Kind { Read, Refused, OtherError, OutOfMemory, Crashed } kind = Crashed;
  std::string message;
};

// The address space the child may add to what it has when it starts.
constexpr rlim_t kMemoryRoom = 100u << 20;

[[maybe_unused]] rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmSize:", 0) == 0) return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
  return 0;
}

// Runs `read` in a child process whose address space may grow by
// kMemoryRoom at most. The sanitizers reserve their shadow memory up front
// and map within it, so there the room is not enforced.
Outcome InChild(const std::function<void()>& read) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
#if !defined(__SANITIZE_ADDRESS__)
    const rlim_t limit = AddressSpaceInUse() + kMemoryRoom;
    const rlimit room{limit, limit};
    setrlimit(RLIMIT_AS, &room);
#endif
    int code = Outcome::Read;
    std::string message;
    try {
      read();
    } catch (const RuntimeError& error) {
      code = error.number() == kDamagedWorkbook ? Outcome::Refused : Outcome::OtherError;
      message = error.description();
    } catch (const std::bad_alloc&) {
      code = Outcome::OutOfMemory;
    }
    if (::write(pipeEnds[1], message.data(), message.size()) < 0) code = Outcome::Crashed;
    _exit(code);
  }
  close(pipeEnds[1]);
  Outcome outcome;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) outcome.message.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) outcome.kind = static_cast<Outcome::Kind>(WEXITSTATUS(status));
  return outcome;
}

TEST(XlsxLimits, AWorkbookPastALimitIsRefusedNamingItWithinTheMemoryRoom) {
  testing::TempDir dir;
  const std::string longText = Repeated("x", kLongestText + 1);
  const std::string cell = "<c t=\"s\"><v>0</v></c>";
  struct Case {
    const char* name;
    Parts parts;
    WorksheetsRead which;
    const char* says;
  };
  const std::vector<Case> cases = [&] {
    std::vector<Case> c;
    // Blanks inside the worksheet pack to almost nothing.
    Parts large = WorkbookParts({"worksheets/sheet1.xml"});
    large.push_back({"xl/worksheets/sheet1.xml", "<worksheet>" + std::string(kLargestPart, ' ') + "<sheetData/></worksheet>"});
    c.push_back({"a part unpacking past its size", large, WorksheetsRead::First, "more than the 2097152 a part may"});

    Parts text = WorkbookParts({"worksheets/sheet1.xml"}, &longText);
    text.push_back({"xl/worksheets/sheet1.xml", SheetXml("<row>" + Repeated(cell, 100) + "</row>")});
    c.push_back({"a shared string too long, named from 100 cells", text, WorksheetsRead::First,
                 "the shared string 0 holds a text of more than 32767 characters"});

    Parts cells = WorkbookParts({"worksheets/sheet1.xml"});
    cells.push_back({"xl/worksheets/sheet1.xml", SheetXml(Repeated("<row>" + Repeated("<c/>", 64) + "</row>", kMostCells / 64 + 1))});
    c.push_back({"too many cells", cells, WorksheetsRead::First, "more than 65536 cells, the most read"});

    Parts rows = WorkbookParts({"worksheets/sheet1.xml"});
    rows.push_back({"xl/worksheets/sheet1.xml", SheetXml(Repeated("<row/>", kMostRows + 1))});
    c.push_back({"too many rows", rows, WorksheetsRead::First, "more than 65536 rows, the most read"});

    // One part of rows listed as several worksheets.
    Parts twice = WorkbookParts({"worksheets/sheet1.xml", "worksheets/sheet1.xml"});
    twice.push_back({"xl/worksheets/sheet1.xml", SheetXml(Repeated("<row><c><v>1</v></c></row>", 1000))});
    c.push_back({"one part listed as two worksheets", twice, WorksheetsRead::All,
                 "the part xl/worksheets/sheet1.xml is listed twice"});

    std::vector<std::string> names;
    Parts many;
    for (int i = 1; i <= kMostWorksheets + 1; ++i) names.push_back("worksheets/sheet" + std::to_string(i) + ".xml");
    many = WorkbookParts(names);
    for (const std::string& name : names) many.push_back({"xl/" + name, SheetXml("")});
    c.push_back({"too many worksheets", many, WorksheetsRead::All, "it lists 33 worksheets, more than the 32 read"});
    return c;
  }();
  for (const Case& c : cases) {
    const fs::path file = dir / "limit.xlsx";
    WriteZip(file, c.parts);
    EXPECT_LT(fs::file_size(file), 16u << 10) << c.name << ": a small workbook";
    const Outcome outcome = InChild([&] { ReadXlsx(file, c.which); });
    EXPECT_EQ(outcome.kind, Outcome::Refused) << c.name;
    EXPECT_NE(outcome.message.find(c.says), std::string::npos) << c.name << ": " << outcome.message;
  }
}

TEST(XlsxLimits, AFileLargerThanAWorkbookMayBeIsRefusedBeforeItIsRead) {
  testing::TempDir dir;
  const fs::path file = dir / "large.xlsx";
  std::ofstream(file).close();
  fs::resize_file(file, kLargestWorkbookFile + 1);
  const Outcome outcome = InChild([&] { ReadXlsx(file, WorksheetsRead::First); });
  EXPECT_EQ(outcome.kind, Outcome::Refused);
  EXPECT_NE(outcome.message.find("more than the 8388608 a workbook may be"), std::string::npos) << outcome.message;
}

TEST(XlsxLimits, ALongTextNamedFromEveryCellIsHeldOnce) {
  testing::TempDir dir;
  // Copied into each cell it would take 2 GB.
  const std::string longest = Repeated("x", kLongestText);
  Parts parts = WorkbookParts({"worksheets/sheet1.xml"}, &longest);
  parts.push_back({"xl/worksheets/sheet1.xml",
                   SheetXml(Repeated("<row>" + Repeated("<c t=\"s\"><v>0</v></c>", 64) + "</row>", kMostCells / 64))});
  const fs::path file = dir / "shared.xlsx";
  WriteZip(file, parts);
  const Outcome outcome = InChild([&] {
    const sheet::Workbook book = ReadXlsx(file);
    const CellValue& last = book.AllWorksheets().front()->Cell(kMostCells / 64, 64);
    if (std::get<SharedText>(last).str().size() != kLongestText) throw RuntimeError(0, "the text was not read whole");
  });
  EXPECT_EQ(outcome.kind, Outcome::Read) << outcome.message;
}

TEST(XlsxLimits, OnlyTheFirstWorksheetIsReadForADataSheet) {
  testing::TempDir dir;
  // The second worksheet's part is missing: reading every worksheet fails,
  // reading the data sheet does not.
  Parts parts = WorkbookParts({"worksheets/sheet1.xml", "worksheets/sheet2.xml"});
  parts.push_back({"xl/worksheets/sheet1.xml", SheetXml("<row r=\"1\"><c r=\"A1\"><v>7</v></c></row>")});
  const fs::path file = dir / "two.xlsx";
  WriteZip(file, parts);
  const sheet::Workbook first = ReadXlsx(file, WorksheetsRead::First);
  ASSERT_EQ(first.AllWorksheets().size(), 1u);
  EXPECT_EQ(first.AllWorksheets().front()->Cell(1, 1), CellValue(7.0));
  EXPECT_THROW(ReadXlsx(file, WorksheetsRead::All), RuntimeError);
}

// A formula is told from a value typed in: its cell keeps the value the file
// last computed of it, or none, and the formula beside it; a value typed in
// has none.
TEST(XlsxLimits, AFormulaIsKeptBesideTheValueItLastCameTo) {
  testing::TempDir dir;
  Parts parts = WorkbookParts({"worksheets/sheet1.xml"});
  parts.push_back({"xl/worksheets/sheet1.xml",
                   SheetXml("<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"B1\"><f>A1*3</f><v>21</v></c>"
                            "<c r=\"C1\"><f>A1+</f></c></row>")});
  const fs::path file = dir / "formulas.xlsx";
  WriteZip(file, parts);
  const sheet::Workbook book = ReadXlsx(file, WorksheetsRead::First);
  const Worksheet& sheet = *book.AllWorksheets().front();
  EXPECT_EQ(sheet.Formula(1, 1), nullptr);
  ASSERT_NE(sheet.Formula(1, 2), nullptr);
  EXPECT_EQ(*sheet.Formula(1, 2), "A1*3");
  EXPECT_EQ(sheet.Cell(1, 2), CellValue(21.0));
  ASSERT_NE(sheet.Formula(1, 3), nullptr);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet.Cell(1, 3)));
}

}  // namespace
}  // namespace rovindel::sheet
