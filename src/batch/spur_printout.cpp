#include "batch/spur_printout.h"

#include <array>
#include <cmath>
#include <iomanip>

#include "builders/spur/rack.h"
#include "core/angle_functions.h"
#include "core/spur_formulas.h"
#include "core/units.h"
#include "program/program.h"
#include "support/number_format.h"

namespace rovindel {

namespace {

constexpr int kLabelWidth = 30;
constexpr int kColumnWidth = 14;

class Printer {
 public:
  Printer(const Program& program, const PrintUnit& unit, std::ostream& out)
      : s_(program.design.spur), unit_(unit), out_(out), perRecordUnit_(program.design.units.UnitsPerInch) {}

  std::string Length(double value, const char* mask = "##0.0000") const {
    return FormatNumber(value / perRecordUnit_ * unit_.perInch, mask) + " " + unit_.name;
  }
  static std::string Angle(double degrees) { return FormatNumber(degrees, "##0.0000") + " deg"; }

  void Line(const std::string& label, const std::string& value) {
    out_ << "  " << std::left << std::setw(kLabelWidth) << label << value << "\n";
  }
  void Row(const std::string& label, const std::string& gear, const std::string& pinion) {
    out_ << "  " << std::left << std::setw(kLabelWidth) << label << std::setw(kColumnWidth) << gear << pinion << "\n";
  }
  void LengthRow(const std::string& label, const std::array<double, 3>& values) {
    Row(label, Length(values[2]), Length(values[1]));
  }
  // A diameter: a rack, a straight bar, has none.
  void DiameterRow(const std::string& label, const std::array<double, 3>& values, bool rack) {
    Row(label, rack ? "-" : Length(values[2]), Length(values[1]));
  }

  const SpurDesign& s_;
  const PrintUnit& unit_;
  std::ostream& out_;
  double perRecordUnit_;
};

const char* HandName(int gearType) { return gearType == 1 ? "right hand" : "left hand"; }

}  // namespace

PrintUnit InchUnit() { return {"in", "inches", 1}; }
PrintUnit MillimetreUnit() { return {"mm", "millimetres", kMillimetresPerInch}; }

void PrintSpurSet(const Program& program, const PrintUnit& unit, std::ostream& out) {
  Printer p(program, unit, out);
  const SpurDesign& s = p.s_;
  const bool helical = s.GearType == 1 || s.GearType == 2;
  const bool internal = s.Internal == 1;
  const bool rack = s.NumberOfTeeth[2] == 999;
  const bool module = s.PitchOption == 1;
  const char* gearKind = internal ? "internal gear" : rack ? "rack" : "gear";
  out << "Spur/Helical: " << (helical ? "helical " : "spur ") << gearKind << " and pinion, "
      << (program.design.active.blnGearActive ? "gear" : "pinion") << " built, lengths in " << unit.longName << "\n";

  // The pitch as the page chose it: a module in millimetres or a diametral
  // pitch in teeth per inch, normal to the teeth and across the gear.
  const double transverse = s.NormalDiametralPitch * s.CosHelixAngle;
  const auto pitchText = [&](double diametralPitch) {
    return module ? FormatNumber(kMillimetresPerInch / diametralPitch, "##0.0000") + " mm"
                  : FormatNumber(diametralPitch, "##0.0000") + " 1/in";
  };
  const std::string kind = module ? "Module" : "Diametral pitch";
  if (helical) {
    p.Line(kind + ", normal:", pitchText(s.NormalDiametralPitch));
    p.Line(kind + ", transverse:", pitchText(transverse));
    p.Line("Pressure angle, normal:", Printer::Angle(s.NormalPressureAngle));
    p.Line("Pressure angle, transverse:", Printer::Angle(s.PressureAngle));
    p.Line("Helix angle:", Printer::Angle(s.HelixAngle));
  } else {
    p.Line(kind + ":", pitchText(s.NormalDiametralPitch));
    p.Line("Pressure angle:", Printer::Angle(s.PressureAngle));
  }
  p.Line("Circular pitch:", p.Length(s.CircularPitch));
  p.Line("Face width:", p.Length(s.FaceWidth[ActiveSpurMember(program.design)]));
  // A rack's pinion stands its own pitch radius off the rack's pitch line:
  // the distance to a 999-tooth gear's centre is no length of the set.
  if (!rack) p.Line("Center distance:", p.Length(s.CenterDistance));
  if (internal) p.Line("Internal outside diameter:", p.Length(s.InternalOD));
  if (rack) {
    // The bar the rack is built as, its top on the addendum line.
    const UnitSystem& units = program.design.units;
    const RackBody bar = RackBodySize(s.DiametralPitch, s.Addendum[2], units.UnitsPerInch, units.UnitsPerMeter);
    p.Line("Rack length:", p.Length(bar.length * units.UnitsPerMeter));
    p.Line("Rack height:", p.Length((bar.top - bar.bottom) * units.UnitsPerMeter));
  }

  p.Row("", rack ? "Rack" : "Gear", "Pinion");
  p.Row("Number of teeth:", std::to_string(s.NumberOfTeeth[2]), std::to_string(s.NumberOfTeeth[1]));
  if (helical) {
    p.Row("Hand of helix:", HandName(s.SpurGearGearType), HandName(s.SpurPinionGearType));
    const double tanHelix = std::tan(s.HelixAngle * kRadiansPerDegree);
    if (tanHelix > 0) {
      std::array<double, 3> lead{};
      for (int k = 1; k <= 2; ++k) lead[k] = kPi * s.PitchDiameter[k] / tanHelix;
      p.LengthRow("Lead:", lead);
    }
  }
  p.DiameterRow("Pitch diameter:", s.PitchDiameter, rack);
  p.DiameterRow("Major diameter:", s.MajorDiameter, rack);
  p.DiameterRow("Minor diameter:", s.MinorDiameter, rack);
  p.DiameterRow("Base diameter:", s.BaseDiameter, rack);
  p.LengthRow("Addendum:", s.Addendum);
  p.LengthRow("Dedendum:", s.Dedendum);
  p.LengthRow("Whole depth:", s.WholeDepth);
  p.LengthRow("Fillet radius:", s.FilletRadius);
  p.LengthRow(helical ? "Tooth thickness, normal:" : "Tooth thickness:", s.NormalToothThickness);
  p.LengthRow("Backlash:", s.Backlash);
  p.Row("Add. mod. coef.:", FormatNumber(s.AddendumModificationCoef[2], "##0.0000"),
        FormatNumber(s.AddendumModificationCoef[1], "##0.0000"));
  p.LengthRow("Addendum mod.:", s.AddendumModification);
}

}  // namespace rovindel
