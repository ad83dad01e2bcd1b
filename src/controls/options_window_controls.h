// The controls of the options window frmOptions: the live option values the
// commands, the builders and the property set read. The states here are the
// window's design states, the ones a window shows before its load step has
// read the settings store; the handlers live in ui/dialogs.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/common_dialog.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "records/company_standards.h"
#include "records/option_values.h"

namespace rovindel {

// The pages of the window's tab control; the page number is the unit of saving.
namespace options_page {
inline constexpr int kGeneral = 0;
inline constexpr int kSpur = 1;
inline constexpr int kHelical = 2;
inline constexpr int kBevel = 3;
inline constexpr int kSprocket = 4;
inline constexpr int kGearBelt = 5;
inline constexpr int kBeltPulley = 6;
inline constexpr int kWorm = 7;
inline constexpr int kMeasurements = 8;
inline constexpr int kSplines = 9;
inline constexpr int kManufacturing = 10;
inline constexpr int kCompany = 11;
}  // namespace options_page
inline constexpr int kOptionsPageCount = 12;

// The kinds of data note, in the order of the annotation dialog's list;
// each has its row of annotation boxes. They are not the part kinds the
// pages build (PartKind): a spline's two members take a note each, and a
// spur set's note differs from a helical one's.
enum class DataNoteKind : int {
  Spur,
  Helical,
  Bevel,
  Sprocket,
  GearBelt,
  BeltPulley,
  Worm,
  SplineInternal,
  SplineExternal,
};
inline constexpr int kDataNoteKindCount = 9;

class OptionsWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;
  using ControlArray = forms::ControlArray;
  using E = forms::ControlArray::Element;

 public:
  OptionsWindowControls();

  // ---- Outside the pages -----------------------------------------------------
  Control SSTab1{*this, "SSTab1", TabControl,
                 {.items = {"General", "Spur Gears", "Helical Gears", "Bevel Gears", "Sprockets", "Gear Belts",
                            "Belt Pulleys", "Worm Gears", "Measurements", "Splines", "Manufacturing",
                            "Company Standards"}}};
  ControlArray fraOptions{*this, "fraOptions", Frame, Frames()};
  Control cmdInsetAnnotation{*this, "cmdInsetAnnotation", CommandButton,
                             {.text = "&Insert Annotation", .visible = false}};
  Control cmdApply{*this, "cmdApply", CommandButton,
                   {.text = "&Apply Tab", .toolTip = "Registers the settings for this tab."}};
  Control cmdCancel{*this, "cmdCancel", CommandButton, {.text = "&Cancel"}};
  Control cmdOK{*this, "cmdOK", CommandButton, {.text = "&OK"}};
  forms::CommonDialog cdbTemplate{*this, "cdbTemplate"};

  // ---- 0 General ---------------------------------------------------------------
  Control chkFixInvoluteSketch{*this, "chkFixInvoluteSketch", CheckBox,
                               {.page = 0, .container = "fraOptions(0)", .text = "Fix Involute Sketch",
                                .value = forms::kChecked}};
  Control chkAuxiliarySketches{*this, "chkAuxiliarySketches", CheckBox,
                               {.page = 0, .container = "fraOptions(1)", .text = "Draw Auxiliary Sketches",
                                .value = forms::kChecked}};
  Control chkPitchDiameter{*this, "chkPitchDiameter", CheckBox,
                           {.page = 0, .container = "fraOptions(1)", .text = "Pitch Diameter", .value = forms::kChecked}};
  Control chkAddendumDiameter{*this, "chkAddendumDiameter", CheckBox,
                              {.page = 0, .container = "fraOptions(1)", .text = "Addendum Diameter",
                               .value = forms::kChecked}};
  Control chkDedendumDiameter{*this, "chkDedendumDiameter", CheckBox,
                              {.page = 0, .container = "fraOptions(1)", .text = "Dedendum Diameter",
                               .value = forms::kChecked}};
  Control chkBaseDiameter{*this, "chkBaseDiameter", CheckBox,
                          {.page = 0, .container = "fraOptions(1)", .text = "Base Diameter", .value = forms::kChecked}};
  Control chkHideSketch{*this, "chkHideSketch", CheckBox,
                        {.page = 0, .container = "fraOptions(1)", .text = "Hide sketch on creation"}};
  // 0 never ask before the tooth pattern, 1 always, 2 above the limit txtInquire.
  Control cmbInquire{*this, "cmbInquire", ComboBox,
                     {.page = 0, .container = "fraOptions(2)", .text = "Never inquire before creating tooth pattern",
                      .items = {"Never inquire before creating tooth pattern",
                                "Always inquire before creating tooth pattern",
                                "Inquire only when tooth number exceeds:"},
                      .listIndex = 0, .locked = true, .listOnly = true}};
  Control txtInquire{*this, "txtInquire", TextBox, {.page = 0, .container = "fraOptions(2)", .text = "20"}};
  Control txtTemplateName{*this, "txtTemplateName", TextBox,
                          {.page = 0, .container = "fraOptions(3)", .label = "Part template file:",
                           .toolTip = "Use this template when starting a new part."}};
  Control cmdBrowse{*this, "cmdBrowse", CommandButton, {.page = 0, .container = "fraOptions(3)", .text = "&Browse"}};
  // The host program the CAD session starts; its list has no entries.
  Control cmbStartupOption{*this, "cmbStartupOption", ComboBox,
                           {.page = 0, .container = "fraOptions(3)", .text = kStartupFromLastSession, .locked = true}};
  Control chkOverRide{*this, "chkOverRide", CheckBox,
                      {.page = 0, .container = "fraOptions(3)",
                       .text = "Automatically over ride the creation of 2d splines with arcs."}};
  // Where the CAD session keeps the documents a command saves without
  // asking, and where workbooks and pictures are written; each box keeps
  // the folder in force as its Tag.
  Control txtDocumentFolder{*this, "txtDocumentFolder", TextBox,
                            {.page = 0, .container = "fraOptions(3)", .label = "Document folder:",
                             .toolTip = "The worm set's parts and its assembly are saved in this folder."}};
  Control txtWorkbookFolder{*this, "txtWorkbookFolder", TextBox,
                            {.page = 0, .container = "fraOptions(3)", .label = "Workbook folder:",
                             .toolTip = "Data sheets and pictures of the windows are written to this folder."}};
  Control chkNewVersion{*this, "chkNewVersion", CheckBox,
                        {.page = 0, .container = "fraOptions(4)",
                         .text = "Do not check web site for a newer version on start-up.", .value = forms::kChecked}};
  Control cmdCheckNow{*this, "cmdCheckNow", CommandButton, {.page = 0, .container = "fraOptions(4)", .text = "Check Now"}};
  // List index 0 medium, 1 high, 2 low.
  Control cmbPrecision{*this, "cmbPrecision", ComboBox,
                       {.page = 0, .container = "fraOptions(5)", .text = "Medium", .items = {"Medium", "High", "Low"},
                        .listIndex = 0, .locked = true, .listOnly = true}};
  // The workbooks are written as .xlsx, the one form the spreadsheet layer writes.
  Control cboExcelExtension{*this, "cboExcelExtension", ComboBox,
                            {.page = 0, .container = "fraOptions(6)", .text = ".xlsx", .items = {".xlsx"},
                             .listIndex = 0}};

  // ---- 1 Spur gears --------------------------------------------------------------
  // Rows of the spur data note, box k for label k-1 of the spur data table.
  ControlArray chkSpur{*this, "chkSpur", CheckBox, AnnotationBoxes(DataNoteKind::Spur)};
  Control cmbSpurClassGear{*this, "cmbSpurClassGear", ComboBox,
                           {.page = 1, .container = "fraOptions(10)", .label = "Gear", .text = "None"}};
  Control cmbSpurClassPinion{*this, "cmbSpurClassPinion", ComboBox,
                             {.page = 1, .container = "fraOptions(10)", .label = "Pinion", .text = "None"}};
  // Whether the tooth proportions take the addendum modification
  // automatically (0) or as the designer sets it (1).
  Control cmbAllowModification{*this, "cmbAllowModification", ComboBox,
                               {.page = 1, .container = "fraOptions(11)", .text = "Automatic only",
                                .items = {"Automatic only", "Manual only"}, .listIndex = 0, .locked = true,
                                .listOnly = true}};
  // Tooth creation of the spur, bevel, worm and spline pages: 0 splines, 1 arcs.
  Control cmbSpline{*this, "cmbSpline", ComboBox, ToothCreationList(options_page::kSpur, 12)};
  // The keyway of each member on a tooth-space centre.
  ControlArray chkKeyPos{*this, "chkKeyPos", CheckBox,
                         {E{0, {.page = 1, .container = "fraOptions(13)", .text = "On gear tooth space center",
                                .value = forms::kChecked}},
                          E{1, {.page = 1, .container = "fraOptions(13)", .text = "On pinion tooth space center",
                                .value = forms::kChecked}}}};

  // ---- 2 Helical gears -------------------------------------------------------------
  ControlArray chkHelical{*this, "chkHelical", CheckBox, AnnotationBoxes(DataNoteKind::Helical)};
  Control cmbHelicalClassGear{*this, "cmbHelicalClassGear", ComboBox,
                              {.page = 2, .container = "fraOptions(17)", .label = "Gear", .text = "None"}};
  Control cmbHelicalClassPinion{*this, "cmbHelicalClassPinion", ComboBox,
                                {.page = 2, .container = "fraOptions(17)", .label = "Pinion", .text = "None"}};

  // ---- 3 Bevel gears ---------------------------------------------------------------
  ControlArray chkBevel{*this, "chkBevel", CheckBox, AnnotationBoxes(DataNoteKind::Bevel)};
  Control cmbBevelSplineArcs{*this, "cmbBevelSplineArcs", ComboBox, ToothCreationList(options_page::kBevel, 19)};
  Control cmbBevelClassGear{*this, "cmbBevelClassGear", ComboBox,
                            {.page = 3, .container = "fraOptions(20)", .label = "Gear", .text = "None"}};
  Control cmbBevelClassPinion{*this, "cmbBevelClassPinion", ComboBox,
                              {.page = 3, .container = "fraOptions(20)", .label = "Pinion", .text = "None"}};
  // The bevel addendum modification set by hand.
  Control chkBevelModification{*this, "chkBevelModification", CheckBox,
                               {.page = 3, .container = "fraOptions(21)",
                                .text = "Use manual entry of addendum modification."}};

  // ---- 4 to 7: sprockets, gear belts, belt pulleys, worm gears ------------------
  ControlArray chkSprocket{*this, "chkSprocket", CheckBox, AnnotationBoxes(DataNoteKind::Sprocket)};
  ControlArray chkGearBelt{*this, "chkGearBelt", CheckBox, AnnotationBoxes(DataNoteKind::GearBelt)};
  ControlArray chkBeltPulley{*this, "chkBeltPulley", CheckBox, AnnotationBoxes(DataNoteKind::BeltPulley)};
  ControlArray chkWorm{*this, "chkWorm", CheckBox, AnnotationBoxes(DataNoteKind::Worm)};
  // Stored and restored only: no builder reads the worm page's choice.
  Control cmbWormSplineArcs{*this, "cmbWormSplineArcs", ComboBox, ToothCreationList(options_page::kWorm, 26)};

  // ---- 8 Measurements ---------------------------------------------------------------
  // Spur page: 0 the gear's pin, 1 the pinion's. Spline page: 0 external, 1 internal.
  Control fraGear{*this, "fraGear", Frame, {.page = 8, .text = "Gear - over pins"}};
  Control fraPinion{*this, "fraPinion", Frame, {.page = 8, .text = "Pinion - over pins"}};
  ControlArray txtPinDiameter{*this,
                              "txtPinDiameter",
                              TextBox,
                              {E{0, {.page = 8, .container = "fraGear", .label = "Pin diameter", .text = "0.10in"}},
                               E{1, {.page = 8, .container = "fraPinion", .label = "Pin diameter", .text = "0.10in"}}}};
  // Spur page: 0 the gear over (between, internal) pins or balls, 2 the
  // pinion; 1 and 3 "n/a". Typing a measurement and pressing Enter works
  // back to the tooth thickness.
  ControlArray txtPinMeasurement{*this, "txtPinMeasurement", TextBox, PinMeasurementBoxes()};
  // 0 to 3 label the measurement boxes, 4 to 7 the chordal block, 8 and 9 the pin boxes.
  ControlArray lblOverPins{*this, "lblOverPins", Label, OverPinsLabels()};
  Control cmdCalcPinDiameter{*this, "cmdCalcPinDiameter", CommandButton,
                             {.page = 8, .text = "Calculate Van Keuren Pin Diameter"}};
  // The span over a number of teeth: 1 the gear, 2 the pinion.
  ControlArray fraChordalGear{*this,
                              "fraChordalGear",
                              Frame,
                              {E{1, {.page = 8, .text = "Gear - Chordal over teeth"}},
                               E{2, {.page = 8, .text = "Pinion - Chordal over teeth"}}}};
  Control txtGearTeethBetween{*this, "txtGearTeethBetween", TextBox,
                              {.page = 8, .container = "fraChordalGear(1)", .label = "Number of teeth to gage over",
                               .text = "n/a"}};
  Control txtGearMeasurementBetweenTeeth{
      *this, "txtGearMeasurementBetweenTeeth", TextBox,
      {.page = 8, .container = "fraChordalGear(1)", .label = "Chordal measurement", .text = "n/a"}};
  Control txtPinionTeethBetween{*this, "txtPinionTeethBetween", TextBox,
                                {.page = 8, .container = "fraChordalGear(2)", .label = "Number of teeth to gage over",
                                 .text = "n/a"}};
  Control txtPinionMeasurementBetweenTeeth{
      *this, "txtPinionMeasurementBetweenTeeth", TextBox,
      {.page = 8, .container = "fraChordalGear(2)", .label = "Chordal measurement", .text = "n/a"}};
  ControlArray cmdReset{*this,
                        "cmdReset",
                        CommandButton,
                        {E{0, {.page = 8, .container = "fraChordalGear(1)", .text = "Reset"}},
                         E{1, {.page = 8, .container = "fraChordalGear(2)", .text = "Reset"}}}};
  ControlArray cmdCapture{*this,
                          "cmdCapture",
                          CommandButton,
                          {E{0, {.page = 8, .text = "Capture to &File", .toolTip = "Captures this screen and places it in a file."}},
                           E{1, {.page = 8, .text = "Capture to Clip &Borad",
                                 .toolTip = "Captures this screen and places it in the Clipboard."}}}};
  ControlArray cmdPrint{*this, "cmdPrint", CommandButton,
                        {E{0, {.page = 8, .text = "Print &Setup"}}, E{1, {.page = 8, .text = "&Print Form"}}}};
  // Ticked: the pin values above are written as the designer left them.
  Control chkRecalculation{*this, "chkRecalculation", CheckBox,
                           {.page = 8, .container = "fraOptions(27)",
                            .text = "Remember the values above when creating the model."}};

  // ---- 9 Splines ------------------------------------------------------------------------
  // Box 10 of both arrays is hidden and follows boxes 11 and 12.
  ControlArray chkSplineInternal{*this, "chkSplineInternal", CheckBox, AnnotationBoxes(DataNoteKind::SplineInternal)};
  ControlArray chkSplineExternal{*this, "chkSplineExternal", CheckBox, AnnotationBoxes(DataNoteKind::SplineExternal)};
  ControlArray lblSplineHeading{*this, "lblSplineHeading", Label,
                                {E{0, {.page = 9, .container = "fraOptions(28)", .text = "Circular space width:"}},
                                 E{1, {.page = 9, .container = "fraOptions(28)", .text = "As required:"}},
                                 E{2, {.page = 9, .container = "fraOptions(30)", .text = "Circular tooth thickness:"}},
                                 E{3, {.page = 9, .container = "fraOptions(30)", .text = "As required:"}}}};
  Control cmbSplineSplineArcs{*this, "cmbSplineSplineArcs", ComboBox, ToothCreationList(options_page::kSplines, 31)};
  Control chkSplineSpaceAndTooth{
      *this, "chkSplineSpaceAndTooth", CheckBox,
      {.page = 9, .container = "fraOptions(32)",
       .text = "Use minimum actual space width and maximum actual tooth thickness for creating goemetry. ",
       .value = forms::kChecked,
       .toolTip = "If unchecked maximum space width and minimum tooth thickness will be used."}};

  // ---- 10 Manufacturing: 0 hobbing, 1 full involute, 2 hobbing with full radius
  ControlArray optGearMFG{*this, "optGearMFG", OptionButton,
                          {E{0, {.page = 10, .container = "fraOptions(33)", .text = "Hobbing.", .value = 1,
                                 .toolTip = "Hobbing."}},
                           E{1, {.page = 10, .container = "fraOptions(33)", .text = "Full involute. ",
                                 .toolTip = "Full Involute"}},
                           E{2, {.page = 10, .container = "fraOptions(33)", .text = "Full fillet radius (hobbing).",
                                 .toolTip = "Full Fillet Radius."}},
                           E{3, {.page = 10, .container = "fraOptions(33)", .text = "Forming", .enabled = false,
                                 .visible = false}}}};
  ControlArray lblGearMFG{
      *this, "lblGearMFG", Label,
      {E{0, {.page = 10, .container = "fraOptions(33)",
             .text = "Involute profile extends to the TIF diameter.  Under and over cutting of the tooth profile by "
                     "the hobb is duplicated."}},
       E{1, {.page = 10, .container = "fraOptions(33)",
             .text = "Involute profile extends to the base circle.  No under or over cutting of the tooth as the "
                     "hobb may produce. "}},
       E{2, {.page = 10, .container = "fraOptions(33)",
             .text = "Fillet radius is enlargened over the standard fillet radius.  This also increases the dedendum "
                     "slightly.  For coarse and fine pitch standards only."}}}};

  // ---- 11 Company standards ----------------------------------------------------------
  // The fields of the standard shown: 0 title, 1 addendum, 2 clearance and
  // 3 fillet radius coefficients, 4 pressure angle; cmbCompany(0) the method.
  ControlArray txtCompany{*this, "txtCompany", TextBox,
                          {E{0, {.page = 11, .container = "fraOptions(34)", .label = "Title",
                                 .text = kCompanyDefaults[0]}},
                           E{1, {.page = 11, .container = "fraOptions(34)", .label = "Addendum coefficient",
                                 .text = kCompanyDefaults[1]}},
                           E{2, {.page = 11, .container = "fraOptions(34)", .label = "Clearance coefficient",
                                 .text = kCompanyDefaults[2]}},
                           E{3, {.page = 11, .container = "fraOptions(34)", .label = "Fillet radius coefficient",
                                 .text = kCompanyDefaults[3]}},
                           E{4, {.page = 11, .container = "fraOptions(34)", .label = "Pressure angle",
                                 .text = kCompanyDefaults[4]}}}};
  ControlArray cmbCompany{*this, "cmbCompany", ComboBox,
                          {E{0, {.page = 11, .container = "fraOptions(34)", .label = "Manufacturing method",
                                 .text = kCompanyDefaults[5],
                                 .items = {"Hobbing, standard rack", "Full involute", "Hobbing, full fillet radius"},
                                 .listIndex = 0}}}};
  // 0 "<" the previous standard, 1 ">" the next, 2 "Record" the one shown.
  ControlArray cmdCompanyIndex{*this, "cmdCompanyIndex", CommandButton,
                               {E{0, {.page = 11, .container = "fraOptions(34)", .text = "<"}},
                                E{1, {.page = 11, .container = "fraOptions(34)", .text = ">"}},
                                E{2, {.page = 11, .container = "fraOptions(34)", .text = "Record"}}}};
  // Coefficient calculator: inputs 0 to 4, results 5 to 7.
  ControlArray txtCC{*this, "txtCC", TextBox, CalculatorBoxes()};

  // ---- The pictures of the main window's pin button --------------------------------
  Control PinUp{*this, "PinUp", Image, {.visible = false, .picture = "PinUp"}};
  Control PinDown{*this, "PinDown", Image, {.visible = false, .picture = "PinDown"}};

  // The annotation boxes of a part kind.
  ControlArray& AnnotationBoxesOf(DataNoteKind kind);

 private:
  static std::vector<E> Frames();
  static std::vector<E> AnnotationBoxes(DataNoteKind kind);
  static forms::Design ToothCreationList(int page, int frame);
  static std::vector<E> CalculatorBoxes();
  static std::vector<E> PinMeasurementBoxes();
  static std::vector<E> OverPinsLabels();
};

}  // namespace rovindel
