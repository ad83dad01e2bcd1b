/*
 * Keeps the layouts of eleven windows as constant tables and finds one by the name of its form. A
 * table arranges controls into pages, groups and rows and adds labels, unit texts, tips, captions,
 * buttons and menus. It refers to a control by name, as text such as "txtSpline(3)", so the
 * compiler can't notice a name that matches no control. FindFormLayout collects the tables from
 * their builder functions, which fill them on the first lookup and share them from then on. The
 * three information windows get their page from one common builder. PlainWords stands apart from
 * the tables and turns a control's name into readable words.
 */
#include "desktop/form_layouts.h"

#include <cctype>

#include "controls/more_bevel_information_controls.h"
#include "controls/more_information_controls.h"
#include "controls/more_spur_information_controls.h"

namespace rovindel::desktop {

namespace {

using D = PartDrawing;

// Rows of a group of derived values, each with its information button.
LayoutRow Info(std::string_view label, std::string_view field, std::string_view button, std::string_view tip,
               std::string_view labelControl = {}) {
  // The members are given by position. The empty third one is where other rows put a unit text
  // such as "teeth" or "mm", so the tip has to stay fourth and the label control fifth. A row with
  // more than the value and its button, such as the backlash rows with their extra "Backlash..."
  // button, can't use this helper and is written out as a LayoutRow. labelControl is left empty
  // except in three rows, for instance "Label1(3)" for the minor diameter.
  return LayoutRow{label, {field, button}, {}, tip, labelControl};
}

// The eight pages carry the numbers 0 to 7, and each names the frame of the same index, fraShow(0)
// to fraShow(7). Some control arrays follow the page number too: txtTeethToDraw has index 0 on the
// spur page, 1 on the bevel, 2 on the sprocket, 5 on the worm and 6 on the spline page. Others do
// not: imgGear(6) belongs to the worm page and imgGear(7) and imgGear(10) to the V-belt page, and
// txtPitchDiameter(2) is the sprocket's. Look an index up before reusing it for another page.
const FormLayout& MainWindowLayout() {
  // Where a group has headings, the fields of a row follow their order. "Number of Teeth" and the
  // bevel "Gear Set" have the pinion first and the gear second, but "Visibles" has the gear first.
  // There the gear's boxes are chkVisibles(0) to (3) and the pinion's (4) to (7), so a row pairs
  // an index with the one four higher: the pitch cone has 1 and 5, the root cone 3 and 7.
  // chkVisibles(8) is a third box in the first row, beyond the two headings. Swapping the names in
  // a row would put a value under the wrong member.
  static const FormLayout layout{
      "frmRovindel2000",
      {
          // Spur and helical gears.
          PageLayout{
              0,
              {
                  LayoutGroup{"Number of Teeth", 0,
                              {LayoutRow{"Number of teeth:", {"txtPinionNumberofTeeth", "txtGearNumberofTeeth"}, "teeth",
                                         "Teeth of the pinion and of the gear; 999 gear teeth, with the gear the "
                                         "member shown, make a rack"}},
                              {"Pinion", "Gear"}, "fraTab1(1)"},
                  LayoutGroup{"Tooth System", 0,
                              {LayoutRow{"Pitch kind:", {"cmbDiametralPitch"}, {},
                                         "Diametral, module or non-standard pitches, or a company standard"},
                               LayoutRow{"Pitch:", {"cmbGearDP"}},
                               LayoutRow{"Tooth standard:", {"cmbToothProportions"}},
                               LayoutRow{"Gear type:", {"cmbGearType"}},
                               LayoutRow{"", {"chkInternal"}},
                               LayoutRow{"Internal blank O.D.:", {"txtOutsideDiameter2"}, {},
                                         "Outside diameter of the internal gear's blank"},
                               LayoutRow{"", {"chkEnlargedPinion"}},
                               LayoutRow{"Member shown:", {"cmdGearActive"}, {}, "Which member the page shows and builds"}}},
                  LayoutGroup{"Helical Set", 0,
                              {LayoutRow{"Helix angle:", {"txtHelicalAngle"}, {}, "Helix angle of a helical set"},
                               LayoutRow{"Normal diametral pitch:", {"txtNormalPitch"}, {}, "Normal diametral pitch, teeth per inch"},
                               LayoutRow{"Normal module:", {"txtNormalModularPitch"}, {}, "Normal module"},
                               LayoutRow{"Ratio:", {"txtRatio(0)"}, {}, "Gear teeth over pinion teeth"}}},
                  LayoutGroup{"", 2, {LayoutRow{"", {"chkShowMesh", "chkLineOfAction(0)", "chkReadout(0)"}}}},
                  LayoutGroup{"Animation", 2,
                              {LayoutRow{"", {"cmdPIC(0)", "cmdPIC(1)", "cmdPIC(2)", "cmdPIC(3)"}},
                               LayoutRow{"Size, speed:", {"cmbScale(0)", "cmbScale(1)"}, {},
                                         "Size of the teeth drawn and speed of the animation"}},
                              {}, "frmAnimation"},
                  LayoutGroup{"Build", 2,
                              {LayoutRow{"Teeth to draw:", {"txtTeethToDraw(0)", "chkCreateCircularPattern(0)"}, {},
                                         "Teeth the pattern draws"}}},
                  LayoutGroup{"Gear Data",
                              1,
                              {Info("Pitch diameter:", "txtPitchDiameter(0)", "cmdSpur(1)", "Pitch diameter"),
                               Info("Major diameter:", "txtSpurMajorDiameter", "cmdSpur(2)",
                                    "Outside diameter; root diameter of an internal gear"),
                               Info("Minor diameter:", "txtSpurMinorDiameter", "cmdSpur(3)",
                                    "Root diameter; inside diameter of an internal gear", "Label1(3)"),
                               Info("Addendum:", "txtAddendum", "cmdSpur(4)", "Pitch circle to tip"),
                               Info("Dedendum:", "txtDedendum", "cmdSpur(5)", "Pitch circle to root"),
                               Info("Add. mod. coef.:", "txtAddModCoef", "cmdSpur(6)", "Addendum modification coefficient"),
                               Info("Addendum mod.:", "txtGearModification", "cmdSpur(7)", "Addendum modification"),
                               Info("Pressure angle:", "txtGearPressureAngle", "cmdSpur(8)", "Normal pressure angle"),
                               Info("Base diameter:", "txtBaseCircle", "cmdSpur(9)", "Base circle diameter"),
                               Info("Whole depth:", "txtGearWholeDepth", "cmdSpur(10)", "Tip to root"),
                               Info("Circular pitch:", "txtGearCircularPitch", "cmdSpur(11)", "Transverse circular pitch"),
                               Info("Fillet radius:", "txtGearFillet", "cmdSpur(12)", "Root fillet radius"),
                               LayoutRow{"Backlash:", {"txtBacklash", "cmdSpur(13)", "cmdGearBacklash"}, {}, "Backlash"},
                               Info("Tooth thickness:", "txtGearToothThickness", "cmdSpur(14)",
                                    "Circular tooth thickness in the normal plane"),
                               Info("Face width:", "txtGearFaceWidth", "cmdSpur(15)", "Face width"),
                               Info("Diametral pitch:", "txtNormalDiametralPitch", "cmdSpur(16)",
                                    "Normal diametral pitch, or the normal module for module pitches",
                                    "Label1(16)"),
                               Info("Center distance:", "txtCenterDistance(0)", "cmdSpur(17)", "Centre distance of the set")},
                              {}, "fraTab1(5)"},
              },
              {"picTooth"},
              "fraShow(0)",
              {{"imgGear(1)", D::ExternalGear}, {"imgGear(2)", D::InternalGear}},
              {{"dwgGearPitchDiameter", 4, 128},
               {"dwgGearAddendumCircle", 4, 163},
               {"dwgGearDedendumCircle", 4, 198},
               {"dwgGearBaseCircle", 4, 233},
               {"dwgGearCircularPitch", 120, 16},
               {"dwgGearAddendum", 358, 112},
               {"dwgGearWholeDepth", 358, 140},
               {"dwgGearDedendum", 358, 168},
               {"dwgGearPressueAngle", 190, 240}},
          },
          // Bevel gears.
          PageLayout{
              1,
              {
                  LayoutGroup{"Gear Set", 0,
                              {LayoutRow{"Pitch kind:", {"cmbBevelDiametralModule"}},
                               LayoutRow{"Pitch:", {"cmbBevelDiametralPitch"}},
                               LayoutRow{"Number of teeth:", {"txtBevelPinionNumberofTeeth", "txtBevelNumberofTeeth"},
                                         "teeth", "Teeth of the pinion and of the gear"},
                               LayoutRow{"Member shown:", {"cmdBevelGearActive"}},
                               LayoutRow{"Thickness factor K:", {"txtKFactor"}, {}, "Circular thickness factor K"},
                               LayoutRow{"Spiral angle:", {"txtSpiral", "chkSpiral"}},
                               LayoutRow{"Spiral hand:", {"cmbSpiralDirection"}},
                               LayoutRow{"Teeth to draw:", {"txtTeethToDraw(1)", "chkCreateCircularPattern(1)"}, {},
                                         "Teeth the pattern draws"},
                               // The dimensions the outline view measures,
                               // labelled here rather than laid over the pair
                               // it draws.
                               LayoutRow{"Pitch diameter:", {"dwgBevelPitchDiameter(1)", "dwgBevelPitchDiameter(2)"}},
                               LayoutRow{"Mounting distance:", {"dwgMountingDistance(1)", "dwgMountingDistance(2)"}, {},
                                         "Pitch apex to the hub surface"},
                               LayoutRow{"Bore:", {"dwgBevelPinionBore", "dwgBevelGearBore"}},
                               LayoutRow{"Hub diameter:", {"dwgBevelPinionHubDiameter(1)", "dwgBevelGearHubDiameter(1)"}},
                               LayoutRow{"Hub projection:",
                                         {"dwgBevelPinionHubProjection(1)", "dwgBevelGearHubProjection(1)"}},
                               LayoutRow{"Face width, web:", {"dwgBevelFaceWidth", "dwgWeb"}, {},
                                         "Face width of both members; web thickness of the gear"}},
                              {"Pinion", "Gear"}},
                  LayoutGroup{"", 2, {LayoutRow{"View:", {"cmbBevelVisibles", "chkLineOfAction(1)", "chkReadout(1)"}}}},
                  LayoutGroup{"Animation", 2, {LayoutRow{"", {"cmdPIC(4)", "cmdPIC(5)", "cmdPIC(6)", "cmdPIC(7)"}}}, {},
                              "frmAniControls(1)"},
                  LayoutGroup{"Visibles", 0,
                              {LayoutRow{"Member:", {"chkVisibles(0)", "chkVisibles(4)", "chkVisibles(8)"}},
                               LayoutRow{"Pitch cone:", {"chkVisibles(1)", "chkVisibles(5)"}},
                               LayoutRow{"Face cone:", {"chkVisibles(2)", "chkVisibles(6)"}},
                               LayoutRow{"Root cone:", {"chkVisibles(3)", "chkVisibles(7)"}}},
                              {"Gear", "Pinion"}, "frmBevelVisibles"},
                  LayoutGroup{"Gear Data",
                              1,
                              {Info("Pitch diameter:", "txtBevelPitchDiameter", "cmdBevel(1)", "Pitch diameter"),
                               Info("Outside dia:", "txtBevelOutsideDiameter", "cmdBevel(2)", "Outside diameter"),
                               Info("Addendum:", "txtBevelAddendum", "cmdBevel(3)", "Addendum"),
                               Info("Dedendum:", "txtBevelDedendum", "cmdBevel(4)", "Dedendum"),
                               Info("Add.mod.coef.:", "txtBevelAddModCoef", "cmdBevel(5)", "Addendum modification coefficient"),
                               Info("Addendum mod.:", "txtBevelGearModification", "cmdBevel(6)", "Addendum modification"),
                               Info("Pressure angle:", "txtBevelPressureAngle", "cmdBevel(7)", "Pressure angle"),
                               Info("Whole depth:", "txtBevelWholeDepth", "cmdBevel(8)", "Whole depth"),
                               Info("Circular pitch:", "txtBevelCircularPitch", "cmdBevel(9)", "Circular pitch"),
                               Info("Fillet radius:", "txtBevelFillet", "cmdBevel(10)", "Root fillet radius"),
                               LayoutRow{"Backlash:", {"txtBevelClearance", "cmdBevel(11)", "cmdBevelBacklash"}},
                               Info("Tooth thickness:", "txtBevelToothThickness", "cmdBevel(12)", "Circular tooth thickness"),
                               Info("Face width:", "txtBevelFaceWidth", "cmdBevel(13)", "Face width"),
                               Info("Face angle:", "txtBevelFaceAngle", "cmdBevel(14)", "Face angle"),
                               Info("Root angle:", "txtBevelRootAngle", "cmdBevel(15)", "Root angle"),
                               Info("Diametral pitch:", "txtBevelDiametralPitch", "cmdBevel(16)",
                                    "Diametral pitch, or the module for module pitches",
                                    "lblBevel(16)"),
                               Info("Pitch angles:", "txtPitchAngle", "cmdBevel(17)",
                                    "Shaft angle: the sum of the two pitch angles"),
                               Info("Hub surface:", "txtMountingDistance", "cmdBevel(18)", "Pitch apex to hub surface"),
                               Info("Web thickness:", "txtWeb", "cmdBevel(19)", "Web thickness"),
                               Info("Pitch apex to crown:", "txtApexData", "cmdBevel(20)", "Pitch apex to crown"),
                               LayoutRow{"Ratio:", {"txtRatio(1)"}}},
                              {}, "fraPitchDiameter(2)"},
              },
              {"picBevel"},
              "fraShow(1)",
              {{"imgGear(3)", D::BevelSection}},
          },
          // Sprockets.
          PageLayout{
              2,
              {LayoutGroup{"Chain/Sprocket Data", 0,
                           {LayoutRow{"Chain:", {"cmbChainNumber"}},
                            LayoutRow{"Series:", {"cmbSeries"}},
                            LayoutRow{"Number of teeth:", {"txtSprocketNumberofTeeth"}, "teeth"},
                            LayoutRow{"Chain pitch:", {"txtSprocket(0)"}},
                            LayoutRow{"Roller diameter:", {"txtSprocket(2)"}},
                            LayoutRow{"Sprocket width:", {"txtSprocket(3)"}, {}, "Tooth width of the sprocket"}},
                           {}, "fraPitchDiameter(1)"},
               LayoutGroup{"Sprocket", 1,
                           {LayoutRow{"Pitch diameter:", {"txtPitchDiameter(2)"}},
                            LayoutRow{"", {"chkPointedTooth"}},
                            LayoutRow{"", {"chkDoublePitchSingleDuty"}},
                            LayoutRow{"", {"chkMultiStrand"}},
                            LayoutRow{"Strands:", {"txtMultiStrand"}, "strands"},
                            LayoutRow{"", {"chkCreateCircularPattern(2)"}},
                            LayoutRow{"Teeth to draw:", {"txtTeethToDraw(2)"}, "teeth"}}}},
              {},
              "fraShow(2)",
              {{"imgGear(4)", D::Sprocket}},
              {{"dwgSprocketPitchDiameter", 40, 4}, {"dwgSprocketHubDiameter", 358, 60}, {"dwgSprocketHubProjection", 352, 214}},
          },
          // Timing-belt pulleys.
          PageLayout{
              3,
              {LayoutGroup{"Belt", 0,
                           {LayoutRow{"Belt pitch:", {"cmbGearBeltLetter"}},
                            LayoutRow{"Belt width:", {"cmbGearBeltWidth"}},
                            LayoutRow{"Flanges:", {"cmbFlange"}},
                            LayoutRow{"Number of teeth:", {"txtGearBeltNumberOfTeeth"}, "teeth"},
                            LayoutRow{"", {"chkCreateGearBeltCircularPattern"}}}},
               LayoutGroup{"Pulley Data", 1,
                           {LayoutRow{"Pitch diameter:", {"txtGearBelt(0)"}},
                            LayoutRow{"Flange thickness:", {"txtGearBelt(1)"}},
                            LayoutRow{"Flange outside diameter:", {"txtGearBelt(2)"}, {}, "Outside diameter of the flanges"},
                            LayoutRow{"Flange inside diameter:", {"txtGearBelt(3)"}, {}, "Inside diameter of the flange on the shoulder"},
                            LayoutRow{"Tooth width:", {"txtGearBelt(4)"}},
                            LayoutRow{"Pulley width:", {"txtGearBelt(5)"}}}},
               LayoutGroup{"HTS Warning", 1, {LayoutRow{"", {"lblHTSWarning"}}}, {}, "fraHTSWarning"}},
              {},
              "fraShow(3)",
              {{"imgGear(5)", D::TimingPulley}},
              {{"dwgGearBelt(0)", 40, 6},
               {"dwgGearBelt(2)", 200, 0},
               {"dwgGearBelt(4)", 300, 256},
               {"dwgGearBeltHubDiameter", 358, 128},
               {"dwgGearBeltHubProjection", 300, 200}},
          },
          // V-belt and Poly-V pulleys.
          PageLayout{
              4,
              {LayoutGroup{"Pulley", 0,
                           {LayoutRow{"Belt section:", {"cmbVBeltPulleys"}},
                            LayoutRow{"", {"chkDeepGroove"}},
                            LayoutRow{"", {"chkMultiGroove"}},
                            LayoutRow{"Grooves or ribs:", {"txtMultiGroove"}, {},
                                      "Number of V-belt grooves, or of ribs of a Poly-V pulley"},
                            LayoutRow{"Pitch diameter:", {"txtPulleyPitch"}, {}, "Pitch diameter, with its unit"},
                            LayoutRow{"Outside diameter:", {"txtPulleyOD"}, {},
                                      "Outside diameter: the pitch diameter and the belt section's pitch-line "
                                      "offset on either side, with its unit"}}}},
              {},
              "fraShow(4)",
              {{"imgGear(7)", D::VBeltPulley}, {"imgGear(10)", D::PolyVPulley}},
              {{"dwgPulleyOD", 20, 100}, {"dwgPulleyPitchDiameter", 20, 150}, {"dwgPulleyHubDiameter", 340, 190},
               {"dwgPulleyHubProjection", 226, 236}},
          },
          // Worm gears.
          PageLayout{
              5,
              {LayoutGroup{"Worm Set", 0,
                           {LayoutRow{"Pitch kind:", {"cmbDiametralModule"}},
                            LayoutRow{"Tooth standard:", {"cmbWormToothProportions"}},
                            LayoutRow{"Pitch:", {"cmbWormDiametralPitch"}},
                            LayoutRow{"Diametral pitch:", {"txtWormDiametralPitch"}},
                            LayoutRow{"Module:", {"txtWormModularPitch"}},
                            LayoutRow{"Threads:", {"txtWormThreads"}, "threads", "Starts of the worm"},
                            LayoutRow{"Hand:", {"cmbHand"}},
                            LayoutRow{"Create:", {"optWormCreate(0)", "optWormCreate(1)", "optWormCreate(2)"}},
                            LayoutRow{"", {"chkCreateAssembly(5)"}},
                            LayoutRow{"", {"chkCreateCircularPattern(5)"}},
                            LayoutRow{"Teeth to draw:", {"txtTeethToDraw(5)"}, "teeth"}}},
               LayoutGroup{"Worm Gear", 1,
                           {LayoutRow{"", {"txtWorm(0)"}, "teeth"},
                            LayoutRow{"", {"txtWorm(1)"}},
                            LayoutRow{"", {"txtWorm(2)"}},
                            LayoutRow{"", {"txtWorm(3)"}},
                            LayoutRow{"", {"txtWorm(4)", "cmdGearFaceWidthInfo"}},
                            LayoutRow{"", {"txtWorm(5)"}},
                            LayoutRow{"", {"txtWorm(6)"}},
                            LayoutRow{"", {"txtWorm(7)"}},
                            LayoutRow{"", {"txtWorm(8)"}},
                            LayoutRow{"Worm gear lead:", {"txtWorm(14)"}, {},
                                      "Axial pitch of the worm: the circular pitch of the worm gear"}}},
               LayoutGroup{"Worm", 1,
                           {LayoutRow{"", {"txtWorm(9)"}},
                            LayoutRow{"", {"txtWorm(10)"}},
                            LayoutRow{"", {"txtWorm(11)"}},
                            LayoutRow{"", {"txtWorm(12)", "cmdWormHelixAngle"}},
                            LayoutRow{"", {"txtWorm(13)"}}}}},
              {},
              "fraShow(5)",
              {{"imgGear(6)", D::Worm}},
              {{"dwgWormLength", 130, 4},
               {"dwgWormPitchDiameter", 0, 100},
               {"dwgCenterDistance", 358, 140},
               {"dwgWormGearPitchDiameter", 227, 244},
               {"dwgWormHubDiameter", 330, 10},
               {"dwgWormHubProjection", 330, 106}},
          },
          // Involute splines.
          PageLayout{
              6,
              {LayoutGroup{"Spline", 0,
                           {LayoutRow{"Pitch:", {"cmbSplineDP"}},
                            LayoutRow{"Pressure angle:", {"cmbPressureAngle"}},
                            LayoutRow{"Other pressure angle:", {"txtNonStandardPA"}, {}, "Non-standard pressure angle"},
                            LayoutRow{"Fit:", {"cmbFit"}},
                            LayoutRow{"Class of fit:", {"cmbClassFit"}},
                            LayoutRow{"Members:", {"optSplineInternal(0)", "optSplineInternal(1)", "optSplineInternal(2)"}},
                            LayoutRow{"Number of teeth:", {"txtSplineNumberofTeeth"}, "teeth"},
                            LayoutRow{"Outside diameter:", {"txtSplineOD"}, {}, "Outside diameter of the internal member's blank"},
                            LayoutRow{"Internal length:", {"txtSplineIntLength"}},
                            LayoutRow{"External length:", {"txtSplineExtLength"}},
                            LayoutRow{"Teeth to draw:", {"txtTeethToDraw(6)"}, "teeth"}}},
               LayoutGroup{"Spline Data",
                           1,
                           {LayoutRow{"Diametral pitch:", {"txtSpline(0)", "cmdSpline(0)"}, "teeth/in"},
                            LayoutRow{"Module:", {"txtSpline(1)", "cmdSpline(1)"}, "mm"},
                            LayoutRow{"Stub pitch:", {"txtSpline(2)", "cmdSpline(2)"}, "teeth/in"},
                            LayoutRow{"Pitch diameter:", {"txtSpline(3)", "cmdSpline(3)"}},
                            LayoutRow{"Base diameter:", {"txtSpline(4)"}},
                            LayoutRow{"Circular pitch:", {"txtSpline(5)"}},
                            LayoutRow{"Space width (basic):", {"txtSpline(6)", "cmdSpline(6)"}, {},
                                      "Minimum Effective Space Width ( BASIC )"},
                            LayoutRow{"Major dia., internal:", {"txtSpline(7)", "cmdSpline(7)"}},
                            LayoutRow{"Major dia., external:", {"txtSpline(8)", "cmdSpline(8)"}},
                            LayoutRow{"Minor dia., internal:", {"txtSpline(9)", "cmdSpline(9)"}},
                            LayoutRow{"Minor dia., external:", {"txtSpline(10)", "cmdSpline(10)"}},
                            LayoutRow{"Form dia., internal:", {"txtSpline(11)", "cmdSpline(11)"}},
                            LayoutRow{"Form dia., external:", {"txtSpline(12)", "cmdSpline(12)"}},
                            LayoutRow{"Form clearance:", {"txtSpline(13)"}},
                            LayoutRow{"Tooth clearance:", {"txtSpline(14)", "cmdSpline(14)"}, {},
                                      "Actual tooth clearance as drawn."},
                            LayoutRow{"Space width, internal:", {"txtSpaceWidthInternal", "cmdSpline(15)"}},
                            LayoutRow{"Tooth thickness, ext.:", {"txtToothThicknessExternal", "cmdSpline(16)"}}}}},
              {},
              "fraShow(6)",
              {{"imgGear(8)", D::Spline}},
              {{"dwgSpline(7)", 4, 108},
               {"dwgSpline(9)", 4, 148},
               {"dwgSpline(3)", 4, 188},
               {"dwgSpline(8)", 358, 108},
               {"dwgSpline(10)", 358, 148},
               {"dwgSpline(5)", 358, 188},
               {"dwgSpline(15)", 190, 112},
               {"dwgSpline(16)", 190, 226}},
          },
          // Mounting.
          PageLayout{
              7,
              {LayoutGroup{"Hub", 0,
                           {LayoutRow{"", {"Label1(35)"}},
                            LayoutRow{"", {"chkHub(1)", "chkHub(2)"}},
                            LayoutRow{"Settings for:", {"cmbSettings"}, {}, "The hub side the hub boxes show and edit"},
                            LayoutRow{"Hub diameter:", {"txtHubDiameter"}},
                            LayoutRow{"", {"lblBushingHubNote"}},
                            LayoutRow{"Hub projection / c'bore:", {"txtHubProjection"}},
                            LayoutRow{"Fillet / chamfer:", {"txtFillet"}, {}, "Fillet or chamfer of the hub side shown"}}},
               LayoutGroup{"Bore and Key", 1,
                           {LayoutRow{"Bore, pinion:", {"txtBore(1)"}, {}, {}, "Label1(51)"},
                            LayoutRow{"Bore, gear:", {"txtBore(2)"}, {}, {}, "Label1(52)"},
                            LayoutRow{"Mounting style:", {"cmbKeySeat"}, {}, "Bore and key style of the first hub side"},
                            LayoutRow{"", {"chkSetScrew"}},
                            LayoutRow{"Taper bushing:", {"cmbTaperBushing"}},
                            LayoutRow{"", {"imgBushings"}}}}},
              {},
              "fraShow(7)",
              {{"imgGear(9)", D::HubSection}, {"imgGear(11)", D::HubSectionBritish}},
              {{"dwgMounting(0)", 86, 4}, {"dwgMounting(2)", 168, 28}, {"dwgMounting(3)", 4, 226},
               {"dwgMounting(1)", 168, 228}},
          },
      },
      {
          {"cmdPin", "Keep on top", "Keeps this window above the CAD host's"},
          {"chkShowPicture", "Show part pictures", "Shows the drawing of the part below its values"},
          {"chkPointedTooth", "Pointed teeth"},
          {"chkMultiStrand", "Multiple strands"},
          {"chkDeepGroove", "Deep grooves"},
          {"chkMultiGroove", "Multiple grooves"},
          {"chkCreateAssembly(5)", "Create worm set assembly"},
          {"mnuCustomDump", "Send Custom Information to Data Sheet (Excel format)"},
          {"cmdGearBacklash", "Backlash...", "Recommended backlash"},
          {"cmdBevelBacklash", "Backlash...", "Recommended backlash"},
          {"cmdWormHelixAngle", "?", "Standard lead angles"},
          {"cmdGearFaceWidthInfo", "?", "Recommended minimum gear face width"},
      },
      {"fraWorking", "chkShowPicture", "cmdPin", "cmdDraw", "cmdExit"},
      {LayoutMenu{"&File",
                  {"mnuOpenSave(0)", "mnuOpenSave(1)", "CreateExcelFile", "ReadExcelSplineFile", "mnuPrintCI",
                   "print1(0)", "print1(1)", "file1(0)"}},
       LayoutMenu{"&Tools",
                  {"mnuInsert", "mnuLink", "mnuUpdate", "mnuAddTooth", "mnuCustomDump", "OpenMfg", "mnuCaptureForm(0)",
                   "mnuCaptureForm(1)", "mnuCaptureForm(2)", "mnuCaptureForm(3)", "mnuUnits", "mnuKeepOnTop",
                   "Options"}},
       LayoutMenu{"&Help", {"RovindelHelp", "mnuTutorial", "TipoftheDay", "About"}}},
      // The information buttons of the spline's base diameter, circular
      // pitch and form clearance open no window: the page shows no "?" that
      // does nothing.
      {"cmdSpline(4)", "cmdSpline(5)", "cmdSpline(13)"},
  };
  // The lists after the pages apply to the whole window: captions with optional tips, the window's
  // own buttons, the menus, and last the information buttons that are not shown. That last list
  // and the spline page go together. The rows of txtSpline(4), (5) and (13) name the value alone,
  // while their neighbours name a cmdSpline button of the same index as well. Giving one of the
  // three a window means adding its button to the row and taking it out of the list.
  return layout;
}

// The options window keeps its generated pages; its buttons go along the
// bottom, as a dialog's do.
const FormLayout& OptionsWindowLayout() {
  // The measurement fields are numbered down the columns, not along the rows. With the column c
  // counted from 0 and the line l from 0, the index is 2c + l: the gear or external column has
  // txtPinMeasurement(0) and (1), the pinion or internal column (2) and (3). So the "Measurement:"
  // row holds 0 and 2 and "Other limit:" holds 1 and 3. The pin diameters have one line only, so
  // theirs run 0 and 1 across. Here the gear comes before the pinion, the other way round from the
  // tooth-number rows of the main window.
  static const FormLayout layout{
      "frmOptions",
      {PageLayout{8,
                  {LayoutGroup{"Measurement over Pins", 0,
                               {LayoutRow{"Pin diameter:", {"txtPinDiameter(0)", "txtPinDiameter(1)"}, {},
                                          "Pin or ball diameter: gear and pinion, or external and internal spline"},
                                LayoutRow{"Measurement:", {"txtPinMeasurement(0)", "txtPinMeasurement(2)"}, {},
                                          "Over pins, or between pins for an internal member"},
                                LayoutRow{"Other limit:", {"txtPinMeasurement(1)", "txtPinMeasurement(3)"}, {},
                                          "Between balls of an internal helical gear; for a spline, with the other "
                                          "limit of the tooth thickness or space width"}},
                               {"Gear / external", "Pinion / internal"}},
                   LayoutGroup{"Picture of this Window", 0,
                               {LayoutRow{"", {"cmdCapture(0)", "cmdCapture(1)"}},
                                LayoutRow{"", {"cmdPrint(0)", "cmdPrint(1)"}}}}}}},
      {},
      {"cmdInsetAnnotation", "cmdOK", "cmdCancel", "cmdApply"}};
  // This page is numbered 8, the next after the main window's 0 to 7; the pages of the other
  // windows have -1.
  return layout;
}

// The window for annotation options and for inserting annotations. The buttons are split between
// two places: cmdDelete and cmdFinish form the last row of the "Insert Annotations" group and so
// stay inside its frame fraInsert, while cmdCancel alone is in the window's button list.
const FormLayout& AnnotationsWindowLayout() {
  // The empty braces between the pages and the buttons hold the place of the caption list, which
  // the main and the information windows fill. The members are given by position, so without them
  // the button names would land in the captions' place. The row of the pre-string names
  // udPreString right after txtPreString; the same pairing of a txt and a ud control of one name
  // comes back in the backlash and addendum modification windows.
  static const FormLayout layout{
      "frmAnnotations",
      {PageLayout{-1,
                  {LayoutGroup{"Annotation Options", 0,
                               {LayoutRow{"", {"chkUpperCase"}}, LayoutRow{"", {"chkUseExcel"}}}, {}, "fraOptions"},
                   LayoutGroup{"Insert Annotations", 1,
                               {LayoutRow{"Annotation type:", {"cmbAvailableParts"}},
                                LayoutRow{"", {"chkPreString"}},
                                LayoutRow{"Inserted tooth pre-string", {"txtPreString", "udPreString"}, {},
                                          "Inserted tooth pre-string: the prefix of an inserted tooth cut's properties"},
                                LayoutRow{"", {"cmdDelete", "cmdFinish"}}},
                               {}, "fraInsert"}}}},
      {},
      {"cmdCancel"},
  };
  return layout;
}

// The about window: the icon in one group and the text labels in another. Its form name does not
// begin with frm as the other ten do, and since the lookup compares whole names it has to be asked
// for exactly as it is written here.
const FormLayout& AboutWindowLayout() {
  // Each row holds a single label control, and neither the groups nor the rows carry a text of
  // their own, so the table says nothing about the wording. It only fixes the order: title,
  // version, e-mail, disclaimer, connect.
  static const FormLayout layout{
      "AbtTessivane",
      {PageLayout{-1,
                  {LayoutGroup{"", 0, {LayoutRow{"", {"picIcon"}}}},
                   LayoutGroup{"", 1,
                               {LayoutRow{"", {"lblTitle"}}, LayoutRow{"", {"lblVersion"}}, LayoutRow{"", {"lblEmail"}},
                                LayoutRow{"", {"lblDisclaimer"}}, LayoutRow{"", {"lblConnect"}}}}}}},
      {},
      {"cmdConnect", "cmdOK"},
  };
  return layout;
}

// The window that reports an update: a notice, the box that turns the notice off, and the two
// buttons. It has the same cmdConnect and cmdOK names as the about window. That causes no clash,
// because a name is only looked at within the table of its own form.
const FormLayout& UpdateAvailableWindowLayout() {
  static const FormLayout layout{
      "frmUpdateAvailable",
      {PageLayout{-1, {LayoutGroup{"", 0, {LayoutRow{"", {"lblNotify"}}, LayoutRow{"", {"chkDontShowAgain"}}}}}}},
      {},
      {"cmdConnect", "cmdOK"},
  };
  return layout;
}

// The tip window: the picture in the first group, the heading above the tip's text in the second.
const FormLayout& TipWindowLayout() {
  // The check box chkLoadTipsAtStartup is in the button list, not in a row, so it goes with
  // cmdNextTip and cmdOK instead of with the text of the tip. The button list is thus not limited
  // to push buttons; the main window's list has a check box in it as well.
  static const FormLayout layout{
      "frmTip",
      {PageLayout{-1,
                  {LayoutGroup{"", 0, {LayoutRow{"", {"picTip"}}}},
                   LayoutGroup{"", 1, {LayoutRow{"", {"lblHeading"}}, LayoutRow{"", {"lblTipText"}}}}}}},
      {},
      {"chkLoadTipsAtStartup", "cmdNextTip", "cmdOK"},
  };
  return layout;
}

// The backlash window, with all of its rows in one frame. The recommended range comes first and
// has no ud control, unlike the three rows under it: the designation or quality number, then the
// backlash taken from the gear's teeth and that taken from the pinion's.
const FormLayout& BacklashWindowLayout() {
  // The rows have an empty label and name a label control in its place, as the last member. The
  // indexes of these controls do not run with the rows: from top to bottom they are
  // lblBacklash(0), (2), (1) and (3). Sorting them would put the gear's label before the
  // designation and the designation's before the gear's backlash. When a row is moved, its label
  // control has to move with it.
  static const FormLayout layout{
      "frmBacklash",
      {PageLayout{-1,
                  {LayoutGroup{"AGMA Recommended Backlash Range", 0,
                               {LayoutRow{"", {"txtRange"}, {}, "The backlash range the AGMA recommends",
                                          "lblBacklash(0)"},
                                LayoutRow{"", {"txtBacklashDesignation", "udBacklashDesignation"}, {},
                                          "Fine-pitch backlash designation, or the AGMA quality number of a bevel set",
                                          "lblBacklash(2)"},
                                LayoutRow{"", {"txtGearBacklash", "udGearBacklash"}, {},
                                          "Backlash taken from the gear's tooth thickness", "lblBacklash(1)"},
                                LayoutRow{"", {"txtPinionBacklash", "udPinionBacklash"}, {},
                                          "Backlash taken from the pinion's tooth thickness", "lblBacklash(3)"}},
                               {}, "fraBacklash"}}}},
      {},
      {"cmdApply", "cmdCancel", "cmdOK"},
  };
  return layout;
}

// The window that splits a sum of addendum modification coefficients between pinion and gear. It
// has both coefficients, the modification that follows from each, the sum and its variation, and
// the limits. The modification is the coefficient times the module: a coefficient of 0.3 at a
// module of 2 mm gives 0.6 mm.
const FormLayout& AddModCoefWindowLayout() {
  // In the pairs of this window the pinion comes first and the gear second: x1 before x2, and
  // fraPinion before fraGear. The modifications have a group each, because each sits in a frame of
  // its own, and take their labels from Label2 and Label3. Each of the two limit groups holds a
  // pair of fields, index 0 and index 1, one below the other. The tip of txtVariation contains the
  // letter λ, so saving this source in an encoding without that letter would spoil the tip.
  static const FormLayout layout{
      "frmAddModCoef",
      {PageLayout{-1,
                  {LayoutGroup{"Addendum modification coefficients", 0,
                               {LayoutRow{"", {"txtCoefficientPinion"}, {}, "Addendum modification coefficient x1"},
                                LayoutRow{"", {"txtCoefficientGear"}, {}, "Addendum modification coefficient x2"}},
                               {}, "Frame3"},
                   LayoutGroup{"Pinion", 0,
                               {LayoutRow{"", {"txtAddModPinion"}, {}, "The coefficient times the module", "Label2"}},
                               {}, "fraPinion"},
                   LayoutGroup{"Gear", 0,
                               {LayoutRow{"", {"txtAddModGear"}, {}, "The coefficient times the module", "Label3"}},
                               {}, "fraGear"},
                   LayoutGroup{"Sum of addendum modification coefficients", 0,
                               {LayoutRow{"", {"txtSumAddModCoef", "udSumAddModCoef"}, {},
                                          "Sum of the addendum modification coefficients"},
                                LayoutRow{"", {"txtVariation", "udVariation"}, {},
                                          "Variation λ of the split of the sum between pinion and gear"},
                                LayoutRow{"", {"lblVariationNote"}}},
                               {}, "Frame2"},
                   LayoutGroup{"Recommended Limits", 1,
                               {LayoutRow{"", {"txtSumRecLimit(0)"}}, LayoutRow{"", {"txtSumRecLimit(1)"}}},
                               {}, "frarecommended"},
                   LayoutGroup{"Conventional Limits", 1,
                               {LayoutRow{"", {"txtSumConvLimit(0)"}}, LayoutRow{"", {"txtSumConvLimit(1)"}}},
                               {}, "fraConventional"},
                   LayoutGroup{"Limit Values of the Addendum Modification Coefficient", 1,
                               {LayoutRow{"", {"Label4"}}}, {}, "Frame1"}}}},
      {},
      {"cmdCancel", "cmdOK"},
  };
  return layout;
}


// An information window's page: a row of headings, then one row a value
// with its term before it, the marker of the value the part is built from
// beside it and its symbol after it; the rows the window does not fill stay
// hidden.
PageLayout InformationPage(int rows) {
  // The three arrays run in parallel: entry i of each belongs to the same row of the window, so
  // they need the same length and the same order. Six entries are the most a window can show; a
  // window with more rows needs all three arrays extended. They are static, and the views point at
  // string literals, so nothing here goes out of scope when the function returns.
  static constexpr std::string_view kTerms[] = {"lblTerm(0)", "lblTerm(1)", "lblTerm(2)",
                                                "lblTerm(3)", "lblTerm(4)", "lblTerm(5)"};
  // The value fields, named in the row itself, in the first column after the term.
  static constexpr std::string_view kValues[] = {"txtMoreInfo(0)", "txtMoreInfo(1)", "txtMoreInfo(2)",
                                                 "txtMoreInfo(3)", "txtMoreInfo(4)", "txtMoreInfo(5)"};
  // The symbols come after the values, as the second field of a row.
  static constexpr std::string_view kSymbols[] = {"lblSymbol(0)", "lblSymbol(1)", "lblSymbol(2)",
                                                  "lblSymbol(3)", "lblSymbol(4)", "lblSymbol(5)"};
  // The heading row has the same shape as the value rows below it, with a label control in front
  // and two fields after it. That way lblTermHeading stands over the terms, lblValueHeading over
  // the values and lblSymbolHeading over the symbols. It is there whatever the row count is, so a
  // page for three values has four rows.
  std::vector<LayoutRow> shown{LayoutRow{"", {"lblValueHeading", "lblSymbolHeading"}, {}, {}, "lblTermHeading"}};
  // rows has to be between 0 and 6. A larger count would read past the end of the arrays, and a
  // negative one would turn into a huge number in the cast to size_t. For i = 2 the row gets
  // lblTerm(2) in front, then txtMoreInfo(2) and lblSymbol(2). With rows = 3 the loop stops there,
  // and the controls of index 3 to 5 are named in no row.
  for (size_t i = 0; i < static_cast<size_t>(rows); ++i) shown.push_back(LayoutRow{"", {kValues[i], kSymbols[i]}, {}, {}, kTerms[i]});
  // The two empty members are the places of the column headings and of the frame, which this group
  // lacks: its headings are controls and already form the first row. The marker image is named
  // once for the whole group and not in the rows, as one marker serves whichever value is in use.
  // shown is moved into the group and must not be read after this line.
  return PageLayout{-1, {LayoutGroup{"", 0, std::move(shown), {}, {}, 1, "imgUseValue"}}};
}

// The information window of the spur gears. Its row count and the tip of its marker come from the
// class that runs the window's controls, so the number of rows is changed there and not here,
// within the six that InformationPage can supply.
const FormLayout& MoreSpurInformationLayout() {
  // The caption list gives the marker image its words and its tip. The two cmdOK buttons belong to
  // one control array, so their names need the index, and index 1 is listed before index 0.
  // Turning them round would change the order of the buttons, not their effect.
  static const FormLayout layout{
      "frmMoreSpurInformation",
      {InformationPage(MoreSpurInformationControls::kRows)},
      {{"imgUseValue", "Model value", MoreSpurInformationControls::kMarkerTip}},
      {"cmdHelp", "cmdCancel", "cmdOK(1)", "cmdOK(0)"},
  };
  return layout;
}

// The same window for bevel gears. It differs from the spur one in its form name and in the class
// that supplies the row count and the marker's tip; a change to the shared page is made in
// InformationPage and reaches both.
const FormLayout& MoreBevelInformationLayout() {
  static const FormLayout layout{
      "frmMoreBevelInformation",
      {InformationPage(MoreBevelInformationControls::kRows)},
      {{"imgUseValue", "Model value", MoreBevelInformationControls::kMarkerTip}},
      {"cmdHelp", "cmdCancel", "cmdOK(1)", "cmdOK(0)"},
  };
  return layout;
}

// The spline information window: a single OK, no Apply.
const FormLayout& MoreInformationLayout() {
  // With one OK button there is no control array, so the name is plain cmdOK without an index,
  // unlike in the spur and bevel windows.
  static const FormLayout layout{
      "frmMoreInformation",
      {InformationPage(MoreInformationControls::kRows)},
      {{"imgUseValue", "Model value", MoreInformationControls::kMarkerTip}},
      {"cmdHelp", "cmdCancel", "cmdOK"},
  };
  return layout;
}

}  // namespace

// Returns the table whose form name equals formName in full, upper and lower case included:
// "frmTip" finds the tip window, while "FrmTip" and "Tip" find nothing. The pointer leads to a
// static object, so the caller must not delete it, and it stays good until the program ends.
const FormLayout* FindFormLayout(std::string_view formName) {
  // The braced list calls all eleven builders before the first comparison. The first lookup, even
  // one for a small window, therefore fills every table, and later ones only compare names. The
  // language guards the filling of a local static, so two threads that arrive together still fill
  // each table once. The builders are local to this source, which makes this list the only way to
  // a table: a new window has to be added here to be found. The order is free as long as the form
  // names differ; of two equal names the first would win.
  for (const FormLayout* layout : {&MainWindowLayout(), &OptionsWindowLayout(), &AnnotationsWindowLayout(),
                                   &AboutWindowLayout(), &TipWindowLayout(), &UpdateAvailableWindowLayout(), &BacklashWindowLayout(),
                                   &AddModCoefWindowLayout(), &MoreSpurInformationLayout(),
                                   &MoreBevelInformationLayout(), &MoreInformationLayout()})
    if (formName == layout->form) return layout;
  // An unknown form, or an empty name, ends here, so the caller has to test the pointer before
  // using it.
  return nullptr;
}

// Makes readable words from a control's name: the kind prefix is dropped, a space goes in where a
// new word or number begins, only the first letter stays a capital, and the index of a control
// array is added at the end. "cmbClassFit" becomes "Class fit", and "chkCreateAssembly" with index
// 5 becomes "Create assembly 5". The split relies on capitals alone, so "txtPinionNumberofTeeth"
// gives "Pinion numberof teeth".
std::string PlainWords(const forms::Control& control) {
  // Three kinds of name show how the prefix is found. In "txtSplineOD" the search stops at the S,
  // a capital, and the words begin there. In "file1" it stops at the 1, which is no capital, so
  // the name is taken from its first letter. "CreateExcelFile" has no lower-case letters in front
  // and is used whole. The test for the end of the name comes first, so an empty or all lower-case
  // name is never read past its last letter.
  const std::string& name = control.Name();
  // The kind prefix is the lower-case letters before the first capital.
  size_t start = 0;
  while (start < name.size() && std::islower(static_cast<unsigned char>(name[start]))) ++start;
  // A name without a capital after its prefix has no prefix.
  if (start == name.size() || !std::isupper(static_cast<unsigned char>(name[start]))) start = 0;
  // Stays empty until the first character is added; the loop uses that to tell the start of the
  // text from the rest.
  std::string words;
  // Starts at the first character after the prefix, so the prefix is neither copied nor looked at
  // as a neighbour.
  for (size_t i = start; i < name.size(); ++i) {
    const char ch = name[i];
    // The character tests take an int that must be the value of an unsigned char or EOF. A plain
    // char can be negative for a letter outside ASCII, which is why each call here casts first.
    const bool upper = std::isupper(static_cast<unsigned char>(ch)) != 0;
    const bool digit = std::isdigit(static_cast<unsigned char>(ch)) != 0;
    // The check i > start has to come before the look at name[i - 1]: for a name without a prefix
    // the loop begins at 0, and i - 1 would wrap round to a huge index. It also keeps the last
    // letter of the prefix from counting as the letter before.
    const bool previousLower = i > start && std::islower(static_cast<unsigned char>(name[i - 1]));
    const bool previousDigit = i > start && std::isdigit(static_cast<unsigned char>(name[i - 1]));
    // A space goes before a capital that follows a small letter, before the first digit of a
    // number and before whatever follows a number. A capital after another capital starts no word,
    // so a run of them stays together: "lblHTSWarning" gives "Htswarning" and "cmbGearDP" gives
    // "Gear dp". The digits of a longer number stay together as well, because only its first digit
    // has no digit before it. The test for empty words prevents a leading space.
    if (!words.empty() && ((upper && previousLower) || (digit && !previousDigit) || (!digit && previousDigit)))
      words += ' ';
    // Only the first character sees words still empty, as a space is never added before it. It is
    // made a capital even where the name starts small, so "file1" gives "File 1". Later capitals
    // are lowered and everything else is copied unchanged. toupper and tolower return an int,
    // hence the casts back to char.
    words += words.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))
                           : static_cast<char>(upper ? std::tolower(static_cast<unsigned char>(ch)) : ch);
  }
  // Index 0 counts as an index, so "cmdPIC" with index 0 gives "Pic 0"; only a negative index adds
  // nothing. The index is kept apart from a number in the name itself: "Label1" with index 35
  // gives "Label 1 35". Without it the members of a control array would all get the same words.
  if (control.Index() >= 0) words += " " + std::to_string(control.Index());
  return words;
}

}  // namespace rovindel::desktop
