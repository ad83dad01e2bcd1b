// Data notes and inserted data tables: the note's lines for each kind and
// option, links shown with a part's properties, the table workbook as an
// independent reader sees it, and nothing left behind when it cannot be
// written.
#include "reports/data_notes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "builders/spur/spline_point_export.h"
#include "persistence/spur_design_cases.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "program/program.h"
#include "standards/data_table_labels.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// Each case compares the whole note text, so the order of the lines and the \r\n between them are
// checked along with the wording. Spur and worm titles here stand without a colon and are followed
// by a ToothProportions link; helical, bevel and spline titles end in a colon and have no such
// link.
TEST(DataNoteText, EachKindPlaceAndOptionGivesItsLines) {
  struct Case {
    const char* name;
    // Runs parallel to chosen: labels[i] gets a line when chosen[i] is true. In the first case
    // {false, true} drops Addendum and keeps Gear Number of Teeth.
    std::vector<std::string> labels;
    std::vector<bool> chosen;
    const char* title;
    // Joined to the property name by a point, so "a" and "Lead" link to "a.Lead"; an empty prefix
    // adds no point.
    const char* prefix;
    // Upper-cases the label shown, and in some links the property name too: "Addendum" links to
    // "b.ADDENDUM", while "Face Width (mm)" keeps its own letters in the link.
    bool upperCase;
    // Decides the link's form: $PRPSHEET in a drawing, $PRP in a part.
    bool drawing;
    std::string text;
  };
  const Case cases[] = {
      {"spur in a part", {"Addendum", "Gear Number of Teeth"}, {false, true}, "INVOLUTE SPUR GEAR DATA", "", false,
       false,
       "INVOLUTE SPUR GEAR DATA\r\n$PRP:\"ToothProportions\"\r\nGear Number of Teeth:  $PRP:\"Gear Number of Teeth\""},
      {"spur in a drawing", {"Addendum", "Gear Number of Teeth"}, {false, true}, "INVOLUTE SPUR GEAR DATA", "", false,
       true,
       "INVOLUTE SPUR GEAR DATA\r\n$PRPSHEET:\"ToothProportions\"\r\nGear Number of Teeth:  "
       "$PRPSHEET:\"Gear Number of Teeth\""},
      {"worm with a prefix", {"Lead"}, {true}, "WORM GEAR DATA", "a", false, false,
       "WORM GEAR DATA\r\n$PRP:\"a.ToothProportions\"\r\nLead:  $PRP:\"a.Lead\""},
      // "Pinion" holds "in": shown upper-cased, linked as it is.
      {"upper case", {"Pinion Number of Teeth", "Addendum", "Face Width (mm)"}, {true, true, true},
       "INVOLUTE HELICAL GEAR DATA", "b", true, true,
       "INVOLUTE HELICAL GEAR DATA:\r\nPINION NUMBER OF TEETH:  $PRPSHEET:\"b.Pinion Number of Teeth\"\r\n"
       "ADDENDUM:  $PRPSHEET:\"b.ADDENDUM\"\r\nFACE WIDTH (MM):  $PRPSHEET:\"b.Face Width (mm)\""},
      {"nothing chosen", {"Pitch", "Teeth"}, {false, false}, "BEVEL GEAR DATA", "", true, false, "BEVEL GEAR DATA:"},
      {"spline headings have no property",
       {"Circular Tooth Thickness", "Maximum Effective"},
       {true, true},
       "EXTERNAL INVOLUTE SPLINE DATA",
       "",
       false,
       false,
       "EXTERNAL INVOLUTE SPLINE DATA:\r\nCircular Tooth Thickness:  \r\nMaximum Effective:  $PRP:\"Maximum Effective\""},
  };
  for (const Case& c : cases) {
    DataNoteRows rows{c.labels, c.chosen, c.title, c.prefix, c.upperCase};
    EXPECT_EQ(DataNoteText(rows, c.drawing), c.text) << c.name;
  }
}

// Each entry of the annotation window's list is a note of the kind that
// makes that part, found among the kinds' notes and titled for its part.
TEST(DataNotes, EachEntryOfTheAnnotationListIsANoteOfItsKind) {
  // BeltPulley stands twice because two part kinds carry it. The lookup gives one note for the
  // entry, and the address check below must find that same object in both kinds' lists, so the
  // kinds have to share it, not hold equal copies.
  const struct {
    DataNoteKind entry;
    PartKind kind;
    const char* title;
  } cases[] = {
      {DataNoteKind::Spur, PartKind::kSpurHelical, "INVOLUTE SPUR GEAR DATA"},
      {DataNoteKind::Helical, PartKind::kSpurHelical, "INVOLUTE HELICAL GEAR DATA"},
      {DataNoteKind::Bevel, PartKind::kBevel, "BEVEL GEAR DATA"},
      {DataNoteKind::Sprocket, PartKind::kSprocket, "SPROCKET DATA"},
      {DataNoteKind::GearBelt, PartKind::kTimingPulley, "SYNCHRONOUS BELT PULLEYS"},
      {DataNoteKind::BeltPulley, PartKind::kVBeltPulley, "BELT PULLEY"},
      {DataNoteKind::BeltPulley, PartKind::kPolyVPulley, "BELT PULLEY"},
      {DataNoteKind::Worm, PartKind::kWorm, "WORM GEAR DATA"},
      {DataNoteKind::SplineInternal, PartKind::kSpline, "INTERNAL INVOLUTE SPLINE DATA"},
      {DataNoteKind::SplineExternal, PartKind::kSpline, "EXTERNAL INVOLUTE SPLINE DATA"},
  };
  const auto kinds = BuiltInKindNotes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const DataNote* note = FindDataNote(kinds, c.entry);
    ASSERT_NE(note, nullptr);
    EXPECT_STREQ(note->title, c.title);
    const auto own =
        std::find_if(kinds.begin(), kinds.end(), [&c](const KindNotes& row) { return row.kind == c.kind; });
    // The iterator is dereferenced on the next line, so a kind without a row has to end the test
    // here.
    ASSERT_NE(own, kinds.end());
    // Compares addresses, not titles: an equal note belonging to another kind would not pass.
    EXPECT_TRUE(std::any_of(own->notes.begin(), own->notes.end(), [note](const DataNote& n) { return &n == note; }));
  }
  // A number that belongs to no entry gives null, not a neighbouring note.
  EXPECT_EQ(FindDataNote(kinds, static_cast<DataNoteKind>(kDataNoteKindCount)), nullptr);
}

TEST(DataNoteText, APartShowsEachLinkWithItsPropertyAndSavesTheNote) {
  cad::Application host;
  cad::Document& part = *host.NewPart();
  part.AddCustomInfo2("a.ToothProportions", 30, "Coarse Pitch Involute 20 deg");
  part.AddCustomInfo2("a.Gear Number of Teeth", 30, "40");
  // Lead is chosen although the part has no "a.Lead" property: its line must still appear, with
  // the label and nothing after it.
  DataNoteRows rows{{"Gear Number of Teeth", "Lead"}, {true, true}, "INVOLUTE SPUR GEAR DATA", "a", false};
  const cad::Note& note = *part.InsertNewNote3(DataNoteText(rows, false), true, false, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(part.ShownText(note),
            "INVOLUTE SPUR GEAR DATA\r\nCoarse Pitch Involute 20 deg\r\nGear Number of Teeth:  40\r\nLead:  ");
  // A drawing's links are not a part's.
  cad::Document& drawing = *host.NewDrawing();
  // Both link forms name the same property, yet in a drawing just the $PRPSHEET one turns into
  // "2"; the $PRP one stays as typed.
  drawing.AddCustomInfo2("a.Lead", 30, "2");
  const cad::Note& sheetNote = *drawing.InsertNewNote3("$PRP:\"a.Lead\" $PRPSHEET:\"a.Lead\"", true, false, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(drawing.ShownText(sheetNote), "$PRP:\"a.Lead\" 2");

  // What is saved is the note's text with its links, not the values shown in their place, so the
  // text read back must equal the note's own.
  const std::unique_ptr<cad::Document> back = cad::DocumentFromJson(cad::DocumentToJson(part));
  ASSERT_EQ(back->Notes().size(), 1u);
  EXPECT_EQ(back->Notes()[0].text, note.text);
  EXPECT_TRUE(cad::CheckDocument(*back).empty());
}

// Create writes the part's property set; a note inserted afterwards shows
// the part's own values through its links, with the labels as typed or
// upper-cased: 40 teeth at 10 per inch on a pitch circle of N / P = 4 in.
TEST(DataNoteAfterCreate, TheNotesLinksShowTheBuiltPartsProperties) {
  testing::Designer d(testing::kInches);
  testing::ShapeDesign(d, testing::kCases[0]);
  // Create asks this question while it runs, so the answer has to be queued before the click.
  d.services().messageBoxes().Expect(kSplinePointQuestion, forms::msgbox::No);
  cmdDraw_Click(d.program(), AvailableCreateBuilders());
  cad::Document* part = d.services().cad().ActiveDoc();
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(part->GetType(), 1);
  LoadDataTableLabels(d.program());
  const std::string proportions = d.window().cmbToothProportions.Text();
  // An empty heading would let the comparison with the note's second line pass without any value
  // having been shown.
  ASSERT_FALSE(proportions.empty());

  // Both passes write into the same part without removing the earlier note, so the second pass
  // expects two notes and reads the last one.
  for (bool upper : {false, true}) {
    d.program().annotations.chkUpperCase.SetValue(upper ? forms::kChecked : forms::kUnchecked);
    d.program().annotations.chkUseExcel.SetValue(forms::kUnchecked);
    forms::ControlArray& boxes = d.program().options.chkSpur;
    // Boxes 1, 3 and 5 give the three rows checked below. The others are cleared so that a box
    // ticked by default cannot add a line.
    for (int i : boxes.Indices()) boxes(i).SetValue(i == 1 || i == 3 || i == 5 ? forms::kChecked : forms::kUnchecked);
    AddAnnotation(d.program(), 0, "");
    ASSERT_EQ(part->Notes().size(), upper ? 2u : 1u);
    std::istringstream shown(part->ShownText(part->Notes().back()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(shown, line);) {
      // The note parts its lines with \r\n and getline splits at \n, which leaves a \r at the end
      // of each line but the last.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    // One title, one line of tooth proportions and three chosen rows. The assertion also guards
    // the indexing up to lines[4] below.
    ASSERT_EQ(lines.size(), 5u) << upper;
    EXPECT_EQ(lines[0], "INVOLUTE SPUR GEAR DATA");
    EXPECT_EQ(lines[1], proportions);
    const struct {
      const char* label;
      const char* upperLabel;
      double value;
    } rows[] = {{"Gear Number of Teeth", "GEAR NUMBER OF TEETH", 40},
                {"Diametral Pitch", "DIAMETRAL PITCH", 10},
                {"Pitch Diameter", "PITCH DIAMETER", 4}};
    for (size_t i = 0; i < std::size(rows); ++i) {
      const std::string& line = lines[i + 2];
      const std::string head = std::string(upper ? rows[i].upperLabel : rows[i].label) + ":  ";
      // Searching backwards from position 0 can match at the very start alone, so this asks
      // whether the line begins with the label.
      ASSERT_EQ(line.rfind(head, 0), 0u) << line;
      // A link without its property shows nothing, and std::stod would throw on the empty rest;
      // this names the line instead.
      ASSERT_GT(line.size(), head.size()) << line << " shows no value";
      // std::stod stops at the first character that is not part of the number, so a unit after the
      // value does no harm: "4.0000in" reads as 4.
      EXPECT_NEAR(std::stod(line.substr(head.size())), rows[i].value, 1e-9) << line;
    }
  }
}

// Starts each test on the main window's tab 0 with the labels loaded and, of the spur boxes, just
// 1 and 3 ticked, so that a spur note or table has two chosen rows. No document is open yet: each
// test makes the one it needs, and the command works on the active one.
class DataNoteCommand : public ::testing::Test {
 protected:
  DataNoteCommand() {
    LoadDataTableLabels(*program);
    program->main.SSTab1.SetTab(0);
    for (int i : program->options.chkSpur.Indices()) program->options.chkSpur(i).SetValue(forms::kUnchecked);
    program->options.chkSpur(1).SetValue(forms::kChecked);
    program->options.chkSpur(3).SetValue(forms::kChecked);
  }
  // Boxes count from 1 and the list from 0, so box 3 is entry 2. The list has to be loaded first:
  // at() throws when the entry is not there.
  std::string Label(int box) { return program->labels.SpurDataLabels.at(static_cast<size_t>(box - 1)); }
  testing::TestProgram program;
};

TEST_F(DataNoteCommand, ADrawingAlwaysGetsANoteAndAPartWithTheOptionAWorkbook) {
  // Set before the drawing is made, to show that a drawing gets its note and no workbook even with
  // the option on.
  program->annotations.chkUseExcel.SetValue(forms::kChecked);
  cad::Document& drawing = *program.cad().NewDrawing();
  AddAnnotation(*program, 0, "");
  ASSERT_EQ(drawing.Notes().size(), 1u);
  EXPECT_TRUE(drawing.EmbeddedObjects().empty());

  testing::TempDir scratch;
  cad::Document& part = *program.cad().NewPart();
  part.AddCustomInfo2(Label(1), 30, "18");
  part.AddCustomInfo2(Label(3), 30, "2.2500in");
  // The scratch folder is where the workbook is written before it is embedded; passing one of the
  // test's own lets it see below that nothing stays there.
  AddAnnotation(*program, 0, "", TableFiles{scratch.path()});
  EXPECT_TRUE(part.Notes().empty());
  ASSERT_EQ(part.EmbeddedObjects().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
  // Kept in the part's file and read back whole.
  const std::unique_ptr<cad::Document> back = cad::DocumentFromJson(cad::DocumentToJson(part));
  ASSERT_EQ(back->EmbeddedObjects().size(), 1u);
  EXPECT_EQ(back->EmbeddedObjects()[0].content, part.EmbeddedObjects()[0].content);

  // What was checked so far needs no Python. Just the independent reading of the workbook is
  // skipped where openpyxl cannot be imported.
  if (std::system("/usr/bin/python3 -c 'import openpyxl' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no python3-openpyxl (Debian's python3)";
  testing::TempDir dir;
  // The content is a zip archive, so it has to be written without any newline translation. The
  // stream is a temporary: it is flushed and closed at the end of the statement, before Python
  // opens the file.
  std::ofstream(dir / "table.xlsx", std::ios::binary) << back->EmbeddedObjects()[0].content;
  // A failed assert ends Python with a nonzero status, which the test sees. The script expects the
  // title merged over A1:B1, then a row for each ticked box with the label in capitals and the
  // value kept as text, and nothing on row 4.
  std::ofstream(dir / "check.py") << R"(import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
label1, label3 = sys.argv[2], sys.argv[3]
assert ws["A1"].value == "INVOLUTE SPUR GEAR DATA" and ws["A1"].font.b
assert [str(r) for r in ws.merged_cells.ranges] == ["A1:B1"]
assert ws["A2"].value == label1.upper() and ws["B2"].value == "18", (ws["A2"].value, ws["B2"].value)
assert ws["A3"].value == label3.upper() and ws["B3"].value == "2.2500in", (ws["A3"].value, ws["B3"].value)
assert ws["A4"].value is None and ws["B4"].value is None
assert ws["A3"].border.bottom.style == "thick" and ws["B2"].border.right.style == "thick"
)";
  // The paths and labels go in single quotes because labels such as "Gear Number of Teeth" hold
  // blanks and must each arrive as one argument.
  EXPECT_EQ(std::system(("/usr/bin/python3 '" + (dir / "check.py").string() + "' '" + (dir / "table.xlsx").string() +
                         "' '" + Label(1) + "' '" + Label(3) + "'")
                            .c_str()),
            0);
}

// Every rename fails: the workbook is never put in place.
class NoRename : public FileSystemCalls {
 public:
  // Sets errno as the system call does, so that a caller can find the reason after the -1. The
  // other calls keep the base class's behaviour, so the failure comes at the last step, when a
  // file may already have been written.
  int Rename(const char*, const char*) const override {
    errno = EIO;
    return -1;
  }
};

TEST_F(DataNoteCommand, ATableThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
  program->annotations.chkUseExcel.SetValue(forms::kChecked);
  cad::Document& part = *program.cad().NewPart();
  testing::TempDir scratch;
  const NoRename calls;
  // The failure is told in a message box, so its text has to be expected before the command runs.
  program.messageBoxes().Expect("Error 75 occured.");
  AddAnnotation(*program, 0, "", TableFiles{scratch.path(), &calls});
  EXPECT_TRUE(part.EmbeddedObjects().empty());
  // The file written before the failed rename must be gone too, not just missing from the part.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

// The internal note's list follows the fit; the external note's chamfer and
// class rows follow the internal list's corner-clearance and class boxes.
TEST_F(DataNoteCommand, SplineNotesFollowTheFitAndTheInternalBoxes) {
  program->annotations.chkUseExcel.SetValue(forms::kUnchecked);
  program->annotations.chkUpperCase.SetValue(forms::kUnchecked);
  // The entries count from 0, so a fit of 1 in the cases below is "Flat root, side fit" and 2 is
  // "Flat root, major diameter fit".
  for (const char* fit : {"Fillet root, side fit", "Flat root, side fit", "Flat root, major diameter fit"})
    program->main.cmbFit.AddItem(fit);
  OptionsWindowControls& o = program->options;
  const struct {
    const char* name;
    int kind;  // 7 internal, 8 external
    int16_t fit;
    // The boxes ticked in each list; the others are cleared. In the third case 17 and 18 are
    // ticked in the internal list alone and the external note has its chamfer and class rows; in
    // the fourth they are ticked in the external list alone and the rows are absent.
    std::vector<int> internalBoxes, externalBoxes;
    std::string rows;  // the note's lines after the title
  } cases[] = {
      {"internal, side fit", 7, 1, {7}, {}, "Major Diameter (Max):  $PRP:\"Major Diameter (Max)\""},
      {"internal, major diameter fit", 7, 2, {7}, {}, "Major Diameter:  $PRP:\"Major Diameter\""},
      {"external, chamfer and class by the internal boxes", 8, 1, {17, 18}, {7},
       "Major Diameter:  $PRP:\"Major Diameter\"\r\nChamfer Height:  $PRP:\"Chamfer Height\"\r\n"
       "Quality Class:  $PRP:\"Quality Class\""},
      {"external, the internal boxes clear", 8, 1, {}, {7, 17, 18}, "Major Diameter:  $PRP:\"Major Diameter\""},
  };
  for (const auto& c : cases) {
    // Each case has a part of its own, closed at the end of the loop, so one note is the right
    // count every time.
    cad::Document& part = *program.cad().NewPart();
    program->design.spline.intSplineFit = c.fit;
    for (int i : o.chkSplineInternal.Indices())
      o.chkSplineInternal(i).SetValue(std::count(c.internalBoxes.begin(), c.internalBoxes.end(), i) ? forms::kChecked
                                                                                                  : forms::kUnchecked);
    for (int i : o.chkSplineExternal.Indices())
      o.chkSplineExternal(i).SetValue(std::count(c.externalBoxes.begin(), c.externalBoxes.end(), i) ? forms::kChecked
                                                                                                  : forms::kUnchecked);
    // Both lists are set before the command, whichever kind is asked for, since the external note
    // reads boxes of the internal list.
    AddAnnotation(*program, static_cast<int16_t>(c.kind), "");
    ASSERT_EQ(part.Notes().size(), 1u) << c.name;
    const std::string title = c.kind == 7 ? "INTERNAL INVOLUTE SPLINE DATA:" : "EXTERNAL INVOLUTE SPLINE DATA:";
    EXPECT_EQ(part.Notes()[0].text, title + "\r\n" + c.rows) << c.name;
    program.cad().CloseDoc(&part);
  }
}

TEST_F(DataNoteCommand, OtherDocumentsAndKindsGetNothing) {
  // No document: nothing, and nothing said.
  AddAnnotation(*program, 0, "");
  EXPECT_TRUE(program.cad().UserMessages().empty());
  // An assembly is told which documents take a note.
  testing::TempDir dir;
  // The assembly is built directly, saved and then opened from its file, which makes it the active
  // document for the command.
  cad::Document(cad::DocumentType::Assembly, program.cad().HostLanguage(), 2001).SaveAs(dir / "set.json");
  cad::Document& assembly = *program.cad().OpenDoc(dir / "set.json");
  AddAnnotation(*program, 0, "");
  EXPECT_TRUE(assembly.Notes().empty());
  // One message in all also proves that the call without a document added none.
  ASSERT_EQ(program.cad().UserMessages().size(), 1u);
  EXPECT_EQ(program.cad().UserMessages()[0],
            "To add a note, the active CAD document must be a part or a drawing.");
  program.cad().CloseDoc(&assembly);
  cad::Document& part = *program.cad().NewPart();
  // Kinds run from 0 for spur to 8 for the external spline. The numbers just outside, 9 and -1,
  // have to be ignored even though a part is open to take a note.
  AddAnnotation(*program, 9, "");
  AddAnnotation(*program, -1, "");
  EXPECT_TRUE(part.Notes().empty());
  program.cad().CloseDoc(&part);
}

}  // namespace
}  // namespace rovindel
