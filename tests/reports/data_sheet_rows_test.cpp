// The rows of each sheet kind, without a file: counts, titles, first and last
// terms, and the inputs of the tolerance rows.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "platform/forms/control.h"
#include "program/program.h"
#include "reports/bevel_data_sheet.h"
#include "reports/spur_data_sheet.h"
#include "support/runtime_error.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

// The first number is the units in a metre and the second the units in an inch, so
// 39.37007874015748 goes with 1.0 here as 1000 goes with 25.4 for the millimetres further down.
// Change one and the other must follow.
UnitSystem Inches() { return {39.37007874015748, 1.0, "in", "#0.0000"}; }

// Builds a pair by its hand code: 0 is a spur set, 1 a helical one at 20 degrees whose pinion is
// right-handed. The design's arrays count members from 1, the pinion at 1 and the gear at 2, so
// slot 0 is a filler.
SpurDesign SpurSet(int16_t gearType) {
  SpurDesign s;
  s.NumberOfTeeth = {0, 18, 40};
  s.NormalDiametralPitch = 10;
  s.HelixAngle = gearType == 0 ? 0 : 20;
  s.CosHelixAngle = std::cos(s.HelixAngle * M_PI / 180);
  // The normal pitch is given and the transverse pitch follows from it: 10 x cos 20 = 9.397 for a
  // helical set, 10 for a spur set. The cosine must be set before this line, and this pitch before
  // the circular pitch below, which is pi / 9.397 = 0.3343 in.
  s.DiametralPitch = s.NormalDiametralPitch * s.CosHelixAngle;
  s.GearType = gearType;
  s.SpurPinionGearType = gearType;
  // Meshing helical gears have opposite hands: 3 - gearType turns 1 into 2 and 2 into 1. A spur
  // set needs the test for 0, or its gear would get 3.
  s.SpurGearGearType = static_cast<int16_t>(gearType == 0 ? 0 : 3 - gearType);
  s.FaceWidth = {0, 1.25, 1.0};
  s.CircularPitch = M_PI / s.DiametralPitch;
  return s;
}

// What one kind of sheet should look like. rows counts the rows filled and reserved those the
// table sets aside, which size its data range: the internal spur sheet fills 69 of 71, so its
// range still runs to row 72.
struct SpurKind {
  const char* name;
  int16_t gearType;
  int internalBox;
  size_t rows;
  int reserved;
  const char* firstTitle;
  const char* secondTitle;
};

// Runs four kinds through the same checks. Table rows count from 1 and the data range starts at
// worksheet row 2, so table row r is worksheet row r + 1: a title at a13 is table row 12, found at
// rows[11].
TEST(SpurSheetRows, EachKindHasItsRowsTitlesAndEnds) {
  const SpurKind kinds[] = {
      {"external spur", 0, 0, 71, 71, "a13:d13", "a43:d43"},
      {"internal spur", 0, 1, 69, 71, "a13:d13", "a43:d43"},
      {"external helical", 1, 0, 79, 80, "a17:d17", "a49:d49"},
      {"internal helical", 1, 1, 80, 80, "a17:d17", "a49:d49"},
  };
  for (const SpurKind& k : kinds) {
    SpurSheetInputs in;
    in.toothProportions = "Coarse Pitch Involute 20 deg";
    in.helicalList = k.gearType != 0;
    in.internalBox = k.internalBox;
    // The same classes go into the spur and the helical slots, so the expected text holds
    // whichever list the kind reads. The two members differ, 8 against 15, so a sheet that swapped
    // them would fail.
    in.spurClass[1] = in.helicalClass[1] = "AGMA 8";
    in.spurClass[2] = in.helicalClass[2] = "AGMA 15";
    const DataSheetTable t = BuildSpurSheet(SpurSet(k.gearType), Inches(), in);
    EXPECT_EQ(t.rows.size(), k.rows) << k.name;
    EXPECT_EQ(t.rowCount, k.reserved) << k.name;
    EXPECT_EQ(t.DataRange(), "a2:d" + std::to_string(k.reserved + 1)) << k.name;
    EXPECT_EQ(t.TitleRange(1), k.firstTitle) << k.name;
    EXPECT_EQ(t.TitleRange(2), k.secondTitle) << k.name;
    EXPECT_EQ(t.rows.front().term, "Standard-Diametral Pitches") << k.name;
    EXPECT_EQ(t.rows.front().value, sheet::CellValue(std::string("Coarse Pitch Involute 20 deg"))) << k.name;
    EXPECT_EQ(t.rows.back().term, "Tooth Thickness Tolerance") << k.name;
    EXPECT_EQ(t.rows[t.secondTitleRow - 1].symbol, k.internalBox ? "GEAR (INTERNAL)" : "GEAR") << k.name;
    // The search starts at the gear's title to pass over the pinion's section, whose class is AGMA
    // 8.
    const SheetRow* gearClass = t.Find("AGMA Quality Class", t.secondTitleRow);
    ASSERT_NE(gearClass, nullptr) << k.name;
    EXPECT_EQ(gearClass->value, sheet::CellValue(std::string("AGMA 15"))) << k.name;
    // Values are numbers, the angle symbol a text.
    EXPECT_TRUE(std::holds_alternative<double>(t.Find("Pitch Diameter")->value)) << k.name;
    EXPECT_EQ(t.Find("Pressure Angle")->symbol, "\xC3\xB8") << k.name;
    EXPECT_EQ(t.Find("Center Distance")->unit, "in") << k.name;
    const bool helical = k.gearType != 0;
    EXPECT_EQ(t.Find("Hand of Helix") != nullptr, helical) << k.name;
    EXPECT_EQ(t.Find("Chordal Over Teeth") != nullptr, !helical) << k.name;
    EXPECT_EQ(t.Find("  Measurement Between Pins") != nullptr, k.internalBox == 1) << k.name;
    // The heading names the member the design builds.
    const SheetRow* member = t.Find("Member Built");
    ASSERT_NE(member, nullptr) << k.name;
    // The pointer difference is the row's index from 0, and the pinion's title is at index
    // firstTitleRow - 1, so the bound keeps the row above both member sections.
    EXPECT_LT(member - t.rows.data(), t.firstTitleRow) << k.name;
    EXPECT_EQ(member->value, sheet::CellValue(std::string("Gear"))) << k.name;
  }
}

TEST(SpurSheetRows, AHelicalSetStatesTheNormalCircularPitchAndBothHands) {
  SpurSheetInputs in;
  in.helicalList = true;
  in.enlarged = true;
  const SpurDesign s = SpurSet(1);
  const DataSheetTable t = BuildSpurSheet(s, Inches(), in);
  EXPECT_EQ(t.rows[t.firstTitleRow - 1].symbol, "PINION (ENLARGED)");
  EXPECT_EQ(t.rows[t.firstTitleRow].value, sheet::CellValue(std::string("Right Hand")));
  EXPECT_EQ(t.rows[t.secondTitleRow].value, sheet::CellValue(std::string("Left Hand")));
  // pn = p cos(helix) = pi / Pn.
  EXPECT_NEAR(std::get<double>(t.Find("Circular Pitch, Normal")->value), M_PI / 10, 1e-12);
  EXPECT_EQ(t.Find("Normal Pressure Angle")->symbol, "\xC3\xB8n");
}

TEST(SpurSheetRows, ToleranceInputsComeFromTheClassTheTeethAndTheHelix) {
  struct Case {
    const char* classText;
    int16_t gearType;
    int16_t q;
    float n;
  };
  // N of a helical member is its virtual tooth count z / cos(helix): 18
  // teeth at 20 degrees are about 19.16.
  const Case cases[] = {
      {"AGMA 8", 0, 8, 18.0f}, {"AGMA 15", 1, 15, 19.155f}, {"None", 0, 0, 18.0f}, {"", 0, 0, 18.0f}};
  for (const Case& c : cases) {
    const ToleranceInputs x = MemberToleranceInputs(SpurSet(c.gearType), Inches(), 1, c.classText);
    EXPECT_EQ(x.Q, c.q) << c.classText;
    EXPECT_NEAR(x.N, c.n, 0.001) << c.classText;
    // P is the normal pitch for both kinds; the helical set's transverse pitch would be 9.397.
    EXPECT_EQ(x.P, 10.0) << c.classText;
    EXPECT_DOUBLE_EQ(x.faceWidthInches, 1.25) << c.classText;
  }
  // Millimetres: the face width goes to the tolerance in inches.
  UnitSystem mm{1000, 25.4, "mm", "##0.0000"};
  SpurDesign s = SpurSet(0);
  // 50.8 mm / 25.4 = 2 in. Slot 2 is the gear, so this also shows that the member number picks the
  // width.
  s.FaceWidth[2] = 50.8;
  EXPECT_DOUBLE_EQ(MemberToleranceInputs(s, mm, 2, "AGMA 9").faceWidthInches, 2.0);
}

// Class None leaves the tolerance rows in place with the number 0, not empty. A pinion of no teeth
// stops the sheet with an error, so the caller gets no table.
TEST(SpurSheetRows, ClassNoneGivesNoTolerancesAndAPinionWithoutTeethIsAnError) {
  SpurSheetInputs in;
  in.spurClass[1] = "None";
  const DataSheetTable t = BuildSpurSheet(SpurSet(0), Inches(), in);
  for (const char* term : {"Max Runout", "Pitch Variation", "Profile Tolerance", "Tooth Alignment Tolerance",
                           "Total Index Tolerance", "Total Composite Tolerance", "Tooth Thickness Tolerance"})
    EXPECT_EQ(t.Find(term)->value, sheet::CellValue(0.0)) << term;
  SpurDesign none = SpurSet(0);
  none.NumberOfTeeth[1] = 0;
  EXPECT_THROW(BuildSpurSheet(none, Inches(), in), RuntimeError);
}

// The quality classes the options window's lists show are option values:
// the sheet takes them with the window's controls refused.
TEST(BevelSheetRows, TheQualityClassesAreTheOptionValuesTheListsShow) {
  testing::TestProgram program;
  program->options.Load();
  program->optionValues.BevelClassGear = "AGMA 8";
  program->optionValues.BevelClassPinion = "AGMA 10";
  BevelSheetInputs in;
  {
    forms::ControlAccessRefusal refusal;
    in = BevelSheetInputsOf(*program);
  }
  EXPECT_EQ(in.gearClass, "AGMA 8");
  EXPECT_EQ(in.pinionClass, "AGMA 10");
}

TEST(BevelSheetRows, StraightAndSpiralSetsHaveTheirRowsAndTitles) {
  BevelDesign b;
  // The ratio row is gear over pinion, 20 / 16 = 1.25.
  b.BevelNumberOfTeeth = {0, 16, 20};
  b.BevelSpiralHand = {0, -1, 1};
  b.BevelPitchOption = 1;
  struct Case {
    bool spiral;
    size_t rows;
    const char* firstTitle;
    const char* secondTitle;
  };
  for (const Case& c : {Case{false, 52, "a8:d8", "a31:d31"}, Case{true, 55, "a9:d9", "a33:d33"}}) {
    BevelSheetInputs in;
    in.pitchList = "2.5 Module";
    in.spiral = c.spiral;
    const DataSheetTable t = BuildBevelSheet(b, Inches(), in);
    const std::string name = c.spiral ? "spiral" : "straight";
    EXPECT_EQ(t.rows.size(), c.rows) << name;
    EXPECT_EQ(t.DataRange(), "a2:d70") << name;
    EXPECT_EQ(t.TitleRange(1), c.firstTitle) << name;
    EXPECT_EQ(t.TitleRange(2), c.secondTitle) << name;
    EXPECT_EQ(t.rows.front().term, "Standard-Module") << name;
    EXPECT_EQ(t.rows.back().term, "AGMA Quality Class") << name;
    EXPECT_EQ(t.rows.back().value, sheet::CellValue(std::string("None"))) << name;
    EXPECT_EQ(t.Find("Ratio, 1:x")->value, sheet::CellValue(1.25)) << name;
    EXPECT_EQ(t.Find("Spiral Angle") != nullptr, c.spiral) << name;
    if (c.spiral) {
      EXPECT_EQ(t.rows[t.firstTitleRow].value, sheet::CellValue(std::string("Right Hand")));
      EXPECT_EQ(t.rows[t.secondTitleRow].value, sheet::CellValue(std::string("Left Hand")));
    }
    // A shop reads each quantity once a section, and each symbol of the set
    // and of a member as one quantity.
    const std::pair<int, int> sections[] = {{1, t.firstTitleRow},
                                            {t.firstTitleRow + 1, t.secondTitleRow},
                                            {t.secondTitleRow + 1, static_cast<int>(t.rows.size()) + 1}};
    // Rows count from 1 and end is one past the last, so the two title rows fall between the
    // sections and are left out. The maps start empty for each section, since a term may recur in
    // another one.
    for (const auto& [first, end] : sections) {
      std::map<std::string, std::string> terms, symbols;
      for (int r = 1; r < end; ++r) {
        const SheetRow& row = t.rows[r - 1];
        if (r >= first) {
          EXPECT_TRUE(terms.emplace(row.term, row.symbol).second) << name << ": " << row.term;
        }
        // Symbols are checked over more rows than terms: the rows of the whole set join each
        // member's own, while the pinion's rows are passed over for the gear. An empty symbol
        // names nothing and is skipped.
        if ((r >= first || r < t.firstTitleRow) && !row.symbol.empty()) {
          // emplace fails on a symbol already in the map; that is allowed when the earlier row had
          // the same term, and an error when it stood for another quantity.
          EXPECT_TRUE(symbols.emplace(row.symbol, row.term).second || symbols[row.symbol] == row.term)
              << name << ": " << row.symbol << " of " << row.term << " and " << symbols[row.symbol];
        }
      }
    }
  }
}

// A shop reads every quantity with its unit: each row holding a number gives
// one, but a count, a ratio and a coefficient, which have none; a pitch is
// per inch (diametral) or in millimetres (a module), an angle in degrees.
TEST(SheetUnits, EveryNumberOfEveryKindsSheetCarriesItsUnit) {
  const std::set<std::string> unitless = {"Number of Teeth", "Ratio, 1:x", "Contact Ratio",
                                          "Addendum Modification Coefficient", "  Number of Teeth to Gage Over"};
  // For these terms a unit being there is not enough: a module marked 1/in would pass the plain
  // check, so the text itself is compared.
  const std::map<std::string, std::string> pitches = {
      {"Diametral Pitch", "1/in"}, {"Normal Diametral Pitch", "1/in"}, {"Modular Pitch", "mm"},
      {"Normal Modular Pitch", "mm"}, {"Modular", "mm"}, {"Helix Angle", "deg"}, {"Pressure Angle", "deg"}};
  SpurSheetInputs spur;
  spur.helicalList = true;
  spur.spurClass[1] = spur.helicalClass[1] = spur.spurClass[2] = spur.helicalClass[2] = "AGMA 8";
  SpurSheetInputs straight = spur;
  straight.helicalList = false;
  BevelDesign bevel;
  bevel.BevelNumberOfTeeth = {0, 16, 20};
  BevelSheetInputs bevelIn;
  bevelIn.spiral = true;
  const std::pair<const char*, DataSheetTable> sheets[] = {
      {"spur", BuildSpurSheet(SpurSet(0), Inches(), straight)},
      {"helical", BuildSpurSheet(SpurSet(1), Inches(), spur)},
      {"bevel", BuildBevelSheet(bevel, Inches(), bevelIn)}};
  for (const auto& [kind, table] : sheets) {
    int numbers = 0;
    for (const SheetRow& row : table.rows) {
      if (!std::holds_alternative<double>(row.value)) continue;
      ++numbers;
      if (unitless.count(row.term) != 0) continue;
      EXPECT_FALSE(row.unit.empty()) << kind << ": " << row.term;
      if (const auto pitch = pitches.find(row.term); pitch != pitches.end()) {
        EXPECT_EQ(row.unit, pitch->second) << kind << ": " << row.term;
      }
    }
    // Guards against a sheet whose values turned to text: the loop would skip its rows and pass
    // without checking a unit.
    EXPECT_GT(numbers, 25) << kind;
  }
}

}  // namespace
}  // namespace rovindel
