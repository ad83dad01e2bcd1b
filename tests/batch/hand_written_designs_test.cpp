// Every kind's design written by hand, as a designer writes one: its
// inputs, a few values derived from them worked out with the textbook
// formulas and written to the decimals the designer chose, angles without
// their unit, sets of diametral pitch and of module. Each one opens and
// builds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "batch/batch_build.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

constexpr double kPi = std::numbers::pi;
constexpr double kMmPerInch = 25.4;
constexpr double kDegree = kPi / 180;

// A number to the decimals given, followed by the unit.
std::string At(double value, int decimals, const std::string& unit = "") {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text + unit;
}

using Lines = std::vector<std::pair<std::string, std::string>>;

std::string DesignText(const Lines& lines) {
  std::string text;
  for (const auto& [name, value] : lines) text += "\"" + name + "\",\"" + value + "\"\r\n";
  return text;
}

struct Case {
  const char* name;
  Lines lines;
  // A line of the printout, its label and the value it must show.
  std::pair<std::string, std::string> printed{};
};

std::vector<Case> Cases() {
  // A 36/20 spur set of module 2.5: pitch diameters 90 and 50 mm, 70 mm
  // apart.
  const Case spur{"spur set of module 2.5",
                  {{"ProductType", "Spur/Helical"},
                   {"Type", "Gear"},
                   {"PitchOption", "1"},
                   {"PitchData", "2.5 Module"},
                   {"Normal Diametral Pitch", At(kMmPerInch / 2.5, 5)},
                   {"Diametral Pitch", At(kMmPerInch / 2.5, 5)},
                   {"Modular Pitch", "2.5"},
                   {"ToothProportions", "Coarse Pitch Involute 20 deg"},
                   {"GearType", "0"},
                   {"Gear Number of Teeth", "36"},
                   {"Pinion Number of Teeth", "20"},
                   {"Pressure Angle", "20"},
                   {"Normal Pressure Angle", "20"},
                   {"GearFaceWidth", "25mm"},
                   {"Pitch Diameter", At(36 * 2.5, 4, "mm")},
                   {"Center distance", At((36 + 20) * 2.5 / 2, 4, "mm")}}};
  // A right-hand helical set of 8 normal diametral pitch at 15 degrees:
  // transverse pitch 8 cos 15, transverse pressure angle atan(tan 20 / cos 15).
  const double beta = 15 * kDegree;
  const Case helical{"helical set of 8 normal diametral pitch",
                     {{"ProductType", "Spur/Helical"},
                      {"Type", "Gear"},
                      {"PitchOption", "0"},
                      {"PitchData", At(8 * std::cos(beta), 4) + " Diametral Pitch"},
                      {"Normal Diametral Pitch", "8"},
                      {"Diametral Pitch", At(8 * std::cos(beta), 5)},
                      {"ToothProportions", "Coarse Pitch Involute 20 deg"},
                      {"GearType", "1"},
                      {"Helical Angle - Ref", "15"},
                      {"Hand of Helix", "Right Hand"},
                      {"Gear Number of Teeth", "40"},
                      {"Pinion Number of Teeth", "20"},
                      {"Normal Pressure Angle", "20"},
                      {"Pressure Angle", At(std::atan(std::tan(20 * kDegree) / std::cos(beta)) / kDegree, 4)},
                      {"GearFaceWidth", "1.0000in"},
                      {"Pitch Diameter - Ref", At(40 / (8 * std::cos(beta)), 4, "in")}}};
  // A bevel set on shafts at 90 degrees: pitch angles atan(n / N) and its
  // complement, cone distance half the root of the sum of the pitch
  // diameters' squares.
  struct Bevel {
    const char* name;
    int option;
    std::string listed;
    double pitch;
    std::string unit;
    int gear = 32, pinion = 16;
    bool gearActive = true;
    bool spiral = false;
    std::string shaft = "90";
  };
  auto bevel = [](const Bevel& b) {
    const double perInch = b.unit == "mm" ? kMmPerInch : 1;
    const double gearDiameter = b.gear / b.pitch * perInch, pinionDiameter = b.pinion / b.pitch * perInch;
    const double pinionAngle = std::atan(double(b.pinion) / b.gear) / kDegree;
    Case c{b.name,
           {{"ProductType", "Bevel Gears"},
            {"GearType", b.gearActive ? "Gear Active" : "Pinion Active"},
            {"Gear Number of Teeth", std::to_string(b.gear)},
            {"Pinion Number of Teeth", std::to_string(b.pinion)},
            {"PitchOption", std::to_string(b.option)},
            {"PitchData", b.listed},
            {"Diametral Pitch", At(b.pitch, 5)},
            {"Modular Pitch", At(kMmPerInch / b.pitch, 5)},
            {"Pressure Angle", "20"},
            {"Pitch Angle Sum", b.shaft},
            {"Spiral", b.spiral ? "Yes" : "No"},
            // The face a third of the cone distance, the most the system takes.
            {"BevelFaceWidth", At(std::hypot(gearDiameter, pinionDiameter) / 6, 2, b.unit)},
            {"Pitch Diameter", At(b.gearActive ? gearDiameter : pinionDiameter, 4, b.unit)},
            {"Pitch Angle Pinion", At(pinionAngle, 3)},
            {"Pitch Angle Gear", At(90 - pinionAngle, 3)},
            {"Cone Distance", At(std::hypot(gearDiameter, pinionDiameter) / 2, 4, b.unit)}}};
    if (b.spiral) {
      c.lines.push_back({"Spiral Angle", "35"});
      c.lines.push_back({"Spiral Direction", "Right hand"});
    }
    return c;
  };
  // A worm set: the gear's pitch diameter is its teeth over the pitch, the
  // axial pitch pi over it, the lead the threads' axial pitches, the lead
  // angle atan(lead / (pi d)); coarse-pitch proportions, addendum 1 / P.
  auto worm = [](const char* name, int option, const std::string& listed, double pitch, int threads, double d,
                 const std::string& unit) {
    const double perInch = unit == "mm" ? kMmPerInch : 1;
    const double axial = kPi / pitch * perInch, lead = threads * axial, gear = 30 / pitch * perInch;
    return Case{name,
                {{"ProductType", "Worm"},
                 {"PitchOption", std::to_string(option)},
                 {"PitchData", listed},
                 {"Diametral Pitch", At(pitch, 5)},
                 {"Modular Pitch", At(kMmPerInch / pitch, 5)},
                 {"ToothProportions", "Coarse Pitch Involute 20 deg"},
                 {"Pressure Angle", "20"},
                 {"Gear Number of Teeth", "30"},
                 {"iGearThread", std::to_string(threads)},
                 {"iWormDirection", "1"},
                 {"Worm Pitch Diameter", At(d, 4, unit)},
                 {"Worm Length", At(1.5 * d, 4, unit)},
                 {"Gear face width", At(0.6 * d, 4, unit)},
                 {"Worm Gear Pitch Diameter", At(gear, 4, unit)},
                 {"Circular pitch", At(axial, 4, unit)},
                 {"Worm gear lead", At(axial, 5, unit)},
                 {"Worm lead", At(lead, 4, unit)},
                 {"Worm lead angle", At(std::atan(lead / (kPi * d)) / kDegree, 4)},
                 {"Center distance", At((gear + d) / 2, 4, unit)},
                 {"Addendum", At(perInch / pitch, 4, unit)},
                 {"Worm OD", At(d + 2 * perInch / pitch, 4, unit)}}};
  };
  // A 60-tooth internal gear of 10 diametral pitch beside a 20-tooth
  // pinion: pitch diameters 6 and 2 in, 2 in apart.
  const Case internal{"internal set of 10 diametral pitch",
                      {{"ProductType", "Spur/Helical"},
                       {"Type", "Gear"},
                       {"PitchOption", "0"},
                       {"PitchData", "10.0 Diametral Pitch"},
                       {"Diametral Pitch", "10"},
                       {"Normal Diametral Pitch", "10"},
                       {"ToothProportions", "Coarse Pitch Involute 20 deg"},
                       {"GearType", "0"},
                       {"Internal", "Yes"},
                       {"InternalOD", "8in"},
                       {"Gear Number of Teeth", "60"},
                       {"Pinion Number of Teeth", "20"},
                       {"Pressure Angle", "20"},
                       {"Normal Pressure Angle", "20"},
                       {"GearFaceWidth", "1in"},
                       {"Pitch Diameter", "6.0000in"},
                       {"Center distance", "2.0000in"}}};
  // Module 3 is 25.4 / 3 = 8.46667 diametral pitch written to five
  // decimals; the set is built to the module: a 120-tooth gear of 360 mm.
  Case module3 = bevel({"straight bevel set of module 3", 1, "3.0 Module", kMmPerInch / 3, "mm", 120, 40});
  module3.printed = {"Gear pitch diameter:", At(120 * 3.0, 4, " mm")};
  return {
      spur,
      helical,
      internal,
      bevel({"straight bevel set of 5 diametral pitch", 0, "5.0 Diametral Pitch", 5, "in"}),
      bevel({"straight bevel pinion of 5 diametral pitch", 0, "5.0 Diametral Pitch", 5, "in", 32, 16, false, false,
             "90.0000"}),
      bevel({"spiral bevel pinion of 5 diametral pitch", 0, "5.0 Diametral Pitch", 5, "mm", 32, 16, false, true}),
      bevel({"straight bevel set of module 4", 1, "4.0 Module", kMmPerInch / 4, "mm"}),
      module3,
      worm("worm set of 10 diametral pitch", 0, "10.0 Diametral Pitch", 10, 2, 1.25, "in"),
      // Built to its module: a lead of 2 x 3 pi mm, not of the diametral
      // pitch rounded into the file (18.8495 mm).
      [&] {
        Case c = worm("worm set of module 3", 1, "3 Module", kMmPerInch / 3, 2, 30, "mm");
        c.printed = {"Lead:", At(2 * 3 * kPi, 4, " mm")};
        return c;
      }(),
      // A 21-tooth sprocket for chain 40 (half an inch): pitch diameter
      // P / sin(180 / N).
      {"sprocket",
       {{"ProductType", "Sprockets"},
        {"Chain Number", "40 (08A) ANSI (ISO) Chain Number"},
        {"Number of Teeth", "21"},
        {"Series", "Standard Series"},
        {"Pitch Diameter", At(0.5 / std::sin(kPi / 21), 4, "in")}}},
      // A 19-tooth sprocket for the 12.7 mm chain 08B, to three decimals.
      {"DIN sprocket",
       {{"ProductType", "Sprockets"},
        {"Chain Number", "08B-1 DIN 8187-1"},
        {"Number of Teeth", "19"},
        {"Series", "Standard Series"},
        {"Pitch Diameter", At(12.7 / std::sin(kPi / 19), 3, "mm")}}},
      // A 24-tooth XL pulley: pitch diameter 24 x 0.200 in / pi.
      {"timing pulley",
       {{"ProductType", "Gear Belt"},
        {"Belt Pitch", "0.200in Pitch 'XL'"},
        {"Belt Width", "0.250in Belt Width"},
        {"Number of Teeth", "24"},
        {"Flanged", "Draw Flange"},
        {"Pitch Diameter", At(24 * 0.2 / kPi, 4, "in")}}},
      // A 20-tooth HTD 5 mm pulley: 20 x 5 mm / pi.
      {"HTD timing pulley",
       {{"ProductType", "Gear Belt"},
        {"Belt Pitch", "HTD 5mm"},
        {"Belt Width", "15mm Belt Width"},
        {"Number of Teeth", "20"},
        {"Flanged", "No Flange"},
        {"Pitch Diameter", At(20 * 5 / kPi, 3, "mm")}}},
      {"V-belt pulley",
       {{"ProductType", "Belt Pulleys"},
        {"Belt Type", "B Pulley"},
        {"Number of Grooves", "1"},
        {"Pitch Diameter", "8.0000in"}}},
      {"poly-V pulley",
       {{"ProductType", "Belt Pulleys"},
        {"Belt Type", "J Poly-V Pulley"},
        {"Number of Grooves", "6"},
        {"Pitch Diameter", "76.2mm"}}},
      // An inch spline of 16/32 pitch, 23 teeth at 30 degrees: pitch
      // diameter N / P, base diameter D cos 30.
      {"inch spline",
       {{"ProductType", "Spline"},
        {"SplineType", "External"},
        {"Type of Fit", "FILLET ROOT SIDE FIT"},
        {"Pitch", "16/32 Diametral Pitch"},
        {"Diametral Pitch", "16"},
        {"SplinePressureAngleStyle", "0"},
        {"Pressure Angle", "30"},
        {"Number of Teeth", "23"},
        {"Quality Class", "Class 5"},
        {"Pitch Diameter (Ref)", At(23.0 / 16, 4, "in")},
        {"Base Diameter (Ref)", At(23.0 / 16 * std::cos(30 * kDegree), 4, "in")}}},
      // A metric spline of module 2, 23 teeth at 30 degrees: pitch diameter
      // m N.
      {"metric spline",
       {{"ProductType", "Spline"},
        {"SplineType", "External"},
        {"Type of Fit", "FLAT ROOT SIDE FIT"},
        {"Pitch", "2.00 Module System (ANSI)"},
        {"Module", "2"},
        {"SplinePressureAngleStyle", "0"},
        {"Pressure Angle", "30"},
        {"Number of Teeth", "23"},
        {"Quality Class", "Class 5h"},
        {"Pitch Diameter (Ref)", At(2.0 * 23, 4, "mm")}}},
  };
}

TEST(HandWrittenDesigns, EveryKindOpensAndBuilds) {
  const testing::TempDir dir;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const fs::path design = dir / "design.rvd";
    const fs::path out = dir / "out";
    fs::remove_all(out);
    std::ofstream(design, std::ios::binary) << DesignText(c.lines);
    BatchServices services;
    services.settings = dir / "settings.ini";
    std::ostringstream printed, messages;
    EXPECT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 0)
        << DesignText(c.lines) << messages.str();
    if (c.printed.first.empty()) continue;
    const std::string text = printed.str();
    const size_t label = text.find(c.printed.first);
    ASSERT_NE(label, std::string::npos) << text;
    const std::string line = text.substr(label, text.find('\n', label) - label);
    EXPECT_TRUE(line.ends_with(c.printed.second)) << line;
  }
}

}  // namespace
}  // namespace rovindel
