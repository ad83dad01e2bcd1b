#include "controls/options_window_controls.h"

#include <algorithm>
#include <array>
#include <string>

namespace rovindel {

namespace {

using Element = forms::ControlArray::Element;

// A run of annotation boxes that share a frame.
struct BoxRun {
  int first, last, frame;
};

struct BoxTable {
  int page;
  std::vector<const char*> captions;  // box 1 first
  std::vector<BoxRun> frames;
  std::vector<int> ticked;  // ticked at design
  std::vector<int> hidden;
  std::vector<std::pair<int, const char*>> tips;
};

std::vector<int> Range(int first, int last) {
  std::vector<int> r;
  for (int k = first; k <= last; ++k) r.push_back(k);
  return r;
}

template <typename... Ranges>
std::vector<int> Join(Ranges... ranges) {
  std::vector<int> r;
  (r.insert(r.end(), ranges.begin(), ranges.end()), ...);
  return r;
}

const BoxTable& TableOf(DataNoteKind kind) {
  static const std::array<BoxTable, kDataNoteKindCount> tables{{
      {options_page::kSpur,
       {"Gear Number of Teeth", "Pinion Number of Teeth", "Diametral Pitch", "Modular Pitch", "Pitch Diameter",
        "Pressure Angle", "Minor Diameter", "Base Diameter", "Form Diameter", "Tooth Thickness", "Measure Over Pins",
        "Measure Between Pins", "Pin Diameter", "Max Runout", "Pitch Variation", "Profile Tolerance",
        "Tooth Alignment Tolerance", "Total Index Tolerance", "Total Composite Tolerance", "Addendum", "Dedendum",
        "Whole Depth", "Circular Pitch", "Addendum Modification", "Add. Mod. Coefficient", "Major Diameter",
        "Back Lash", "AGMA Quality Class", "Center distance", "Gear Ratio"},
       {{1, 10, 7}, {11, 19, 8}, {28, 28, 8}, {20, 27, 9}, {29, 30, 9}},
       {},
       {},
       {{10, "Actual tooth thickness at pitch diameter"}, {19, "Total Composite Action Tolerance"}}},
      {options_page::kHelical,
       {"Gear number of teeth", "Pinion number of teeth", "Diametral pitch - norm", "Modular pitch - norm",
        "Pressure angle - norm", "Helical angle - ref", "Hand of helix", "Lead", "Pitch diameter - ref",
        "Base diameter - ref", "Form diameter", "Minor diameter", "Tooth thickness", "Measure over balls",
        "Measure between balls", "Ball diameter", "Max runout - FIR", "Pitch variation", "Profile tolerance",
        "Tooth alignment tolerance", "Total index tolerance", "Total composite tolerance", "Addendum", "Dedendum",
        "Whole depth", "Circular pitch", "Addendum modification", "Add. mod. coefficient", "Major diameter",
        "Back lash", "AGMA quality class", "Diametral pitch", "Module pitch", "Center distance", "Gear Ratio"},
       {{1, 13, 14}, {14, 22, 15}, {31, 31, 15}, {23, 30, 16}, {32, 35, 16}},
       {},
       {},
       {{22, "Total Composite Action Tolerance"}}},
      {options_page::kBevel,
       {"Gear number of teeth", "Pinion number of teeth", "Diametral pitch", "Modular", "Pitch diameter",
        "Pressure angle", "Addendum modification", "Addendum", "Dedendum", "Whole depth", "Circular pitch",
        "Back lash", "Tooth thickness", "Face angle", "Root angle"},
       {{1, 15, 18}},
       {},
       {},
       {}},
      {options_page::kSprocket,
       {"Chain Number", "Number of Teeth", "Chain pitch", "Pitch Diameter", "Roller diameter", "Sprocket width",
        "Pointed Tooth", "Number of Strands", "Series"},
       {{1, 9, 22}},
       Range(1, 9),
       {},
       {}},
      {options_page::kGearBelt, {"Belt Pitch", "Belt Width", "Number of Teeth", "Pitch Diameter"}, {{1, 4, 23}}, Range(1, 4), {}, {}},
      {options_page::kBeltPulley,
       {"Belt Type", "Deep Groove", "Number of Grooves", "Pitch Diameter", "Pulley O.D."},
       {{1, 5, 24}},
       Range(1, 5),
       {},
       {}},
      {options_page::kWorm,
       {"Gear number of teeth", "Number of worm threads", "Diametral pitch", "Modular pitch", "Circular pitch",
        "Worm gear pitch diameter", "Worm pitch diameter", "Pressure angle", "Addendum", "Dedendum", "Direction",
        "Gear OD", "Gear face width", "Center distance", "Fillet radius", "Worm length", "Worm OD",
        "Worm lead angle", "Worm lead", "Worm gear lead"},
       {{1, 20, 25}},
       Join(Range(1, 3), Range(5, 20)),
       {},
       {}},
      {options_page::kSplines,
       {"Type of fit", "Number of teeth", "Pitch", "Pressure angle", "Base diameter (ref)", "Pitch diameter (ref)",
        "Major diameter (max)", "Form diameter", "Minor diameter", "Circular space width", "Max actual",
        "Min effective", "Measurement between pins (max)", "Measurement between pins (ref)", "Pin diameter",
        "Fillet radius (min)", "Corner clearance ", "Quality class"},
       {{1, 17, 28}, {18, 18, 29}},
       Join(Range(1, 12), Range(18, 18)),
       {10},
       {{16, "If applicable."}, {17, "If applicable."}}},
      {options_page::kSplines,
       {"Type of fit", "Number of teeth", "Pitch", "Pressure angle", "Base diameter (ref)", "Pitch diameter (ref)",
        "Major diameter", "Form diameter", "Minor diameter (min)", "Circular tooth thickness", "Max effective",
        "Min actual", "Measurement over pins (min)", "Measurement over pins (ref)", "Pin diameter",
        "Fillet radius (min)", "Chamfer height", "Quality class"},
       {{1, 18, 30}},
       Range(1, 12),
       {10, 18},
       {{16, "If applicable."}, {17, "If applicable."}}},
  }};
  return tables[static_cast<size_t>(kind)];
}

bool Holds(const std::vector<int>& list, int k) { return std::find(list.begin(), list.end(), k) != list.end(); }

}  // namespace

OptionsWindowControls::OptionsWindowControls() : forms::Form("frmOptions", "Options") {}

forms::ControlArray& OptionsWindowControls::AnnotationBoxesOf(DataNoteKind kind) {
  switch (kind) {
    case DataNoteKind::Spur: return chkSpur;
    case DataNoteKind::Helical: return chkHelical;
    case DataNoteKind::Bevel: return chkBevel;
    case DataNoteKind::Sprocket: return chkSprocket;
    case DataNoteKind::GearBelt: return chkGearBelt;
    case DataNoteKind::BeltPulley: return chkBeltPulley;
    case DataNoteKind::Worm: return chkWorm;
    case DataNoteKind::SplineInternal: return chkSplineInternal;
    case DataNoteKind::SplineExternal: return chkSplineExternal;
  }
  return chkSpur;
}

std::vector<Element> OptionsWindowControls::Frames() {
  struct Frame {
    int page;
    const char* caption;
  };
  // Indexed by frame number; the controls name their frame "fraOptions(n)".
  static constexpr Frame kFrames[] = {
      {0, "Involute Options"}, {0, "Auxiliary Sketches"}, {0, "Tooth Pattern"}, {0, "Other Options"},
      {0, "Version Check"}, {0, "Involute Precision"}, {0, "Excel Extension"},
      {1, "Spur Gear Data Annotations"}, {1, "Inspection Data Annotations"}, {1, "Miscellaneous Annotations"},
      {1, "Class"}, {1, "Addedum Modification"}, {1, "Tooth Creation"}, {1, "Keyway Position"},
      {2, "Helical Gear Annotations"}, {2, "Inspection Data Annotations"}, {2, "Miscellaneous Annotations"},
      {2, "Class"},
      {3, "Bevel Gear Annotations"}, {3, "Tooth Creation"}, {3, "Class"}, {3, "Addendum Modification"},
      {4, "Sprocket Annotations"}, {5, "Gear Belt Annotaton"}, {6, "Belt Pulleys"},
      {7, "Worm Gear Annotations"}, {7, "Tooth Creation"},
      {8, "Recalculation"},
      {9, "Internal Involute Spline Data"}, {9, "Additional Data"}, {9, "External Involute Spline Data"},
      {9, "Tooth Creation"}, {9, "Tooth and space creation dimensions"},
      {10, "Spur/Helical Manufacturing Method"},
      {11, "Edit Company Standards"}, {11, "Coefficient calculator"},
  };
  std::vector<Element> frames;
  int n = 0;
  for (const Frame& f : kFrames) frames.push_back({n++, {.page = f.page, .text = f.caption}});
  return frames;
}

std::vector<Element> OptionsWindowControls::PinMeasurementBoxes() {
  std::vector<Element> boxes;
  for (int i = 0; i <= 3; ++i)
    boxes.push_back({i, {.page = 8, .container = i < 2 ? "fraGear" : "fraPinion", .text = "0.01in",
                         .toolTip = "Enter a number here to calculate the tooth thickness."}});
  return boxes;
}

std::vector<Element> OptionsWindowControls::OverPinsLabels() {
  static constexpr const char* kCaptions[] = {
      "Measurement over pins (min)",  "Measurement over pins (ref)", "Measurement over pins (min)",
      "Measurement over pins (ref)",  "Number of teeth to gage over", "Chordal measurement",
      "Number of teeth to gage over", "Chordal measurement",          "Pin diameter",
      "Pin diameter"};
  static constexpr const char* kContainers[] = {"fraGear",           "fraGear",           "fraPinion",
                                                "fraPinion",         "fraChordalGear(1)", "fraChordalGear(1)",
                                                "fraChordalGear(2)", "fraChordalGear(2)", "fraGear",
                                                "fraPinion"};
  std::vector<Element> labels;
  for (int i = 0; i <= 9; ++i) labels.push_back({i, {.page = 8, .container = kContainers[i], .text = kCaptions[i]}});
  return labels;
}

std::vector<Element> OptionsWindowControls::AnnotationBoxes(DataNoteKind kind) {
  const BoxTable& t = TableOf(kind);
  std::vector<Element> boxes;
  for (const BoxRun& run : t.frames) {
    for (int k = run.first; k <= run.last; ++k) {
      forms::Design d{.page = t.page,
                      .container = "fraOptions(" + std::to_string(run.frame) + ")",
                      .text = t.captions[static_cast<size_t>(k - 1)],
                      .value = Holds(t.ticked, k) ? forms::kChecked : 0,
                      .visible = !Holds(t.hidden, k)};
      for (const auto& [box, tip] : t.tips)
        if (box == k) d.toolTip = tip;
      boxes.push_back({k, d});
    }
  }
  return boxes;
}

forms::Design OptionsWindowControls::ToothCreationList(int page, int frame) {
  return {.page = page,
          .container = "fraOptions(" + std::to_string(frame) + ")",
          .text = "Spline",
          .items = {"Spline", "Arcs"},
          .listIndex = 0,
          .locked = true,
          .listOnly = true};
}

std::vector<Element> OptionsWindowControls::CalculatorBoxes() {
  static constexpr const char* kLabels[] = {"Pitch Diameter:",     "Number of teeth:",      "Addendum length:",
                                            "Dedendum length:",    "Modification (advance):", "Diametral pitch:",
                                            "Addendum coefficient:", "Clearance coefficient:"};
  static constexpr const char* kTexts[] = {"0.0000", "10", "0.0000", "0.0000", "0.0000"};
  std::vector<Element> boxes;
  for (int i = 0; i <= 7; ++i) {
    forms::Design d{.page = options_page::kCompany, .container = "fraOptions(35)", .label = kLabels[i]};
    if (i <= 4) {
      d.text = kTexts[i];
    } else {
      d.text = "0.0000";
      d.readOnly = true;
    }
    boxes.push_back({i, d});
  }
  return boxes;
}

}  // namespace rovindel
