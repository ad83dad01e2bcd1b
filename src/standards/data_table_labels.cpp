#include "standards/data_table_labels.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.h"

namespace rovindel {
namespace {

// Each label is also the name of the gear property the row shows, and of the
// setting that keeps whether the row is shown, so the texts are fixed to the
// letter. "Circular Tooth Thickness" and "Circular Space Width" are headings
// for the two limit rows after them and name no property.

constexpr std::array<std::string_view, 30> kSpurLabels = {
    "Gear Number of Teeth", "Pinion Number of Teeth", "Diametral Pitch", "Modular Pitch",
    "Pitch Diameter", "Pressure Angle", "Minor Diameter", "Base Diameter", "Form Diameter",
    "Tooth Thickness", "Measurement Over Pins", "Measurement Between Pins", "Pin Diameter", "Max Runout",
    "Pitch Variation", "Profile Tolerance", "Tooth Alignment Tolerance", "Total Index Tolerance",
    "Total Composite Tolerance", "Addendum", "Dedendum", "Whole Depth", "Circular Pitch",
    "Addendum Modification", "Addendum Modification Coefficient", "Major Diameter", "Back Lash",
    "AGMA Quality Class", "Center distance", "Gear Ratio"};

constexpr std::array<std::string_view, 35> kHelicalLabels = {
    "Gear Number of Teeth", "Pinion Number of Teeth", "Normal Diametral Pitch", "Normal Modular Pitch",
    "Normal Pressure Angle", "Helical Angle - Ref", "Hand of Helix", "Lead", "Pitch Diameter - Ref",
    "Base Diameter - Ref", "Form Diameter", "Minor Diameter", "Actl Circ Tooth THK - Norm at Pitch Dia",
    "Measurement Over Balls", "Measurement Between Balls", "Ball Diameter", "Max Runout", "Pitch Variation",
    "Profile Tolerance", "Tooth Alignment Tolerance", "Total Index Tolerance", "Total Composite Tolerance",
    "Addendum", "Dedendum", "Whole Depth", "Circular Pitch", "Addendum Modification",
    "Addendum Modification Coefficient", "Major Diameter", "Back Lash", "AGMA Quality Class",
    "Diametral Pitch", "Modular Pitch", "Center distance", "Gear Ratio"};

constexpr std::array<std::string_view, 15> kBevelLabels = {
    "Gear Number of Teeth", "Pinion Number of Teeth", "Diametral Pitch", "Modular Pitch", "Pitch Diameter",
    "Pressure Angle", "Addendum Modification", "Addendum", "Dedendum", "Whole Depth", "Circular Pitch",
    "Back Lash", "Tooth Thickness", "Face Angle", "Root Angle"};

constexpr std::array<std::string_view, 9> kSprocketLabels = {
    "Chain Number", "Number of Teeth", "Chain Pitch", "Pitch Diameter", "Roller Diameter",
    "Sprocket Width", "Pointed Tooth", "Number of Strands", "Series"};

constexpr std::array<std::string_view, 4> kGearBeltLabels = {"Belt Pitch", "Belt Width", "Number of Teeth",
                                                            "Pitch Diameter"};

constexpr std::array<std::string_view, 5> kBeltPulleyLabels = {"Belt Type", "Deep Groove", "Number of Grooves",
                                                              "Pitch Diameter", "Pulley OD"};

constexpr std::array<std::string_view, 20> kWormLabels = {
    "Gear Number of Teeth", "Number of worm threads", "Diametral Pitch", "Modular Pitch", "Circular Pitch",
    "Worm Gear Pitch Diameter", "Worm Pitch Diameter", "Pressure Angle", "Addendum", "Dedendum", "Direction",
    "Gear OD", "Gear face width", "Center distance", "Fillet radius", "Worm Length", "Worm OD",
    "Worm lead angle", "Worm lead", "Worm gear lead"};

constexpr std::array<std::string_view, 18> kSplineExternalLabels = {
    "Type of Fit", "Number of Teeth", "Pitch", "Pressure Angle", "Base Diameter (Ref)",
    "Pitch Diameter (Ref)", "Major Diameter", "Form Diameter", "Minor Diameter (Min)",
    "Circular Tooth Thickness", "-Max Effective", "-Min Actual", "Measurement Over Pins (Min)",
    "Measurement Over Pins (Ref)", "Pin Diameter", "Fillet Radius (Min)", "Chamfer Height", "Quality Class"};

constexpr std::array<std::string_view, 18> kSplineInternalLabels = {
    "Type of Fit", "Number of Teeth", "Pitch", "Pressure Angle", "Base Diameter (Ref)",
    "Pitch Diameter (Ref)", "Major Diameter (Max)", "Form Diameter", "Minor Diameter",
    "Circular Space Width", "-Max Actual", "-Min Effective", "Measurement Between Pins (Max)",
    "Measurement Between Pins (Ref)", "Pin Diameter", "Fillet Radius (Min)", "Corner Clearance",
    "Quality Class"};

// With a major-diameter fit the internal major diameter is the fitted size,
// not a maximum; that row alone differs.
constexpr std::size_t kInternalMajorDiameterRow = 6;
constexpr std::array<std::string_view, 18> kSplineInternalMajorFitLabels = [] {
  auto labels = kSplineInternalLabels;
  labels[kInternalMajorDiameterRow] = "Major Diameter";
  return labels;
}();

// The spline fits of ANSI B92.1 and B92.2M, by fit index.
constexpr std::array<std::string_view, 3> kSplineFitTypes = {
    "FILLET ROOT SIDE FIT", "FLAT ROOT SIDE FIT", "FLAT ROOT MAJOR DIAMETER FIT"};

std::vector<std::string> ToList(std::span<const std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

}  // namespace

void LoadDataTableLabels(Program& program) {
  DataTableLabels& labels = program.labels;
  labels.SpurDataLabels = ToList(kSpurLabels);
  labels.HelicalDataLabels = ToList(kHelicalLabels);
  labels.BevelDataLabels = ToList(kBevelLabels);
  labels.SprocketDataLabels = ToList(kSprocketLabels);
  labels.GearBeltDataLabels = ToList(kGearBeltLabels);
  labels.BeltPulleyDataLabels = ToList(kBeltPulleyLabels);
  labels.WormDataLabels = ToList(kWormLabels);
  labels.SplineExternalDataLabels = ToList(kSplineExternalLabels);
  labels.SplineInternalDataLabels = ToList(kSplineInternalLabels);
  labels.SplineInternalMajorFitDataLabels = ToList(kSplineInternalMajorFitLabels);
  labels.SplineFitTypes = ToList(kSplineFitTypes);

  program.design.pitchLists = PitchListState{};
}

}  // namespace rovindel
