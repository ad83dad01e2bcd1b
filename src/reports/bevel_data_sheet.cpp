#include "reports/bevel_data_sheet.h"

#include "program/program.h"
#include "standards/bevel_page_texts.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

std::string Hand(int16_t hand) { return hand == -1 ? "Right Hand" : "Left Hand"; }

// The shaft angle's symbol, Σ (UTF-8), apart from the pressure angle's.
constexpr const char* kShaftAngleSymbol = "\xCE\xA3";

}  // namespace

BevelSheetInputs BevelSheetInputsOf(const Program& program) {
  BevelSheetInputs in;
  in.pitchList = BevelPitchListText(program.design.bevel);
  in.spiral = program.design.bevel.BevelSpiral;
  in.pinionClass = program.optionValues.BevelClassPinion;
  in.gearClass = program.optionValues.BevelClassGear;
  return in;
}

DataSheetTable BuildBevelSheet(const BevelDesign& b, const UnitSystem& units, const BevelSheetInputs& in) {
  DataSheetTable t;
  t.rowCount = kBevelSheetRows;
  const std::string& u = units.strUnit;
  const std::string angle = kAngleSymbol;

  std::string pitchTerm;
  switch (b.BevelPitchOption) {
    case 0: pitchTerm = "Standard-Diametral Pitches"; break;
    case 1: pitchTerm = "Standard-Module"; break;
    case 2: pitchTerm = "Standard-Special"; break;
    default: break;
  }
  t.Add({"", sheet::CellValue(in.pitchList), "", pitchTerm});
  t.Add({"Pd", b.BevelDiametralPitch, "1/in", "Diametral Pitch"});
  t.Add({"m", b.BevelModularPitch, "mm", "Modular"});
  t.Add({angle, b.BevelPressureAngle, "deg", "Pressure Angle"});
  t.Add({kShaftAngleSymbol, b.BevelPitchAngle[0], "deg", "Shaft Angle"});
  if (in.spiral) t.Add({"", b.SpiralAngle, "deg", "Spiral Angle"});
  if (b.BevelNumberOfTeeth[1] == 0) throw RuntimeError(err::DivisionByZero, "Division by zero");
  t.Add({"mg", static_cast<double>(b.BevelNumberOfTeeth[2]) / static_cast<double>(b.BevelNumberOfTeeth[1]), "",
         "Ratio, 1:x"});

  struct Symbols {
    const char* teeth;
    const char* pitchDiameter;
    const char* addendum;
    const char* dedendum;
    const char* outside;
  };
  const Symbols pinion{"n", "Dp", "aP", "bP", "do"};
  const Symbols gear{"Ng", "Dg", "aG", "bG", "Do"};
  for (int m : {1, 2}) {
    const Symbols& sym = m == 1 ? pinion : gear;
    t.AddTitle(m == 1 ? "PINION" : "GEAR");
    if (in.spiral) t.Add({"", sheet::CellValue(Hand(b.BevelSpiralHand[m])), "", "Spiral direction"});
    t.Add({sym.teeth, static_cast<double>(b.BevelNumberOfTeeth[m]), "", "Number of Teeth"});
    t.Add({"F", b.BevelFaceWidth[m], u, "Face Width"});
    t.Add({"hk", b.BevelWorkingDepth, u, "Working Depth"});
    t.Add({"ht", b.BevelWholeDepth[m], u, "Whole Depth"});
    t.Add({sym.pitchDiameter, b.BevelPitchDiameter[m], u, "Pitch Diameter"});
    t.Add({"", b.BevelPitchAngle[m], "deg", "Pitch Angle"});
    t.Add({"AO", b.ConeDistance, u, "Cone Distance"});
    t.Add({"p", b.BevelCircularPitch, u, "Circular Pitch"});
    t.Add({sym.addendum, b.BevelAddendum[m], u, "Addendum"});
    t.Add({sym.dedendum, b.BevelDedendum[m], u, "Dedendum"});
    t.Add({"c", b.BevelClearance, u, "Clearance"});
    t.Add({"", b.BevelDedendumAngle[m], "deg", "Dedendum Angle"});
    t.Add({"", b.BevelFaceAngleOfBlank[m], "deg", "Face Angle of Blank"});
    t.Add({"", b.BevelRootAngle[m], "deg", "Root Angle"});
    t.Add({sym.outside, b.BevelOutsideDiameter[m], u, "Outside Diameter"});
    t.Add({"xo", b.PitchApexToCrown[m], u, "Pitch Apex To Crown"});
    t.Add({"t", b.BevelToothThickness[m], u, "Tooth Thickness"});
    t.Add({"B", b.BevelBacklash[m], u, "Backlash"});
    t.Add({"", b.BevelAddendumModificationCoef[m], "", "Addendum Modification Coefficient"});
    t.Add({"", b.BevelAddendumModification[m], u, "Addendum Modification"});
    t.Add({"", b.BevelFillet[m], u, "Fillet Radius"});
    t.Add({"", sheet::CellValue(m == 1 ? in.pinionClass : in.gearClass), "", "AGMA Quality Class"});
  }
  return t;
}

}  // namespace rovindel
