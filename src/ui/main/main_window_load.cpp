#include "ui/main/main_window_load.h"

#include <string>

#include "core/bevel_gear_set.h"
#include "core/number_entry.h"
#include "core/spline_pitch.h"
#include "core/taper_bushing_table.h"
#include "core/units.h"
#include "page_formulas/bevel_gear_set.h"
#include "page_formulas/mounting_tables.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/page_text.h"
#include "page_formulas/spline_calculation.h"
#include "page_formulas/units.h"
#include "platform/settings/settings_store.h"
#include "records/main_window_page.h"
#include "session/status_panel.h"
#include "standards/data_table_labels.h"
#include "standards/message_table.h"
#include "standards/spur_page_texts.h"
#include "standards/standard_list_pages.h"
#include "standards/standard_lists.h"
#include "standards/user_language.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "support/program_version.h"
#include "ui/main/bevel_page_inputs.h"
#include "ui/main/company_standards.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "ui/main/neighbour_services.h"
#include "ui/main/page_option_handlers.h"
#include "ui/main/part_pictures.h"
#include "ui/main/spline_page_inputs.h"
#include "ui/main/spur_bevel_lists.h"
#include "ui/main/startup_settings.h"
#include "ui/main/tab_order.h"
#include "ui/main/teeth_to_draw.h"
#include "ui/main/timing_belt_page_inputs.h"
#include "ui/main/worm_page.h"

namespace rovindel {

namespace {

using forms::Control;

constexpr double kStartPressureAngle = 20;
constexpr double kStartSplinePressureAngle = 30;
constexpr int16_t kCoarsePitch20 = 4;
constexpr double kStartWormLeadInches = 0.1570796;
constexpr double kStartBevelPinionPitchDiameter = 2.8;  // inches
constexpr double kStartSpiralAngle = 35;
constexpr const char* kDefaultBushing = "G Bushing 0.375 to 0.938 Bore";

int16_t Count(const Control& box) { return ToInt16(ParseDecimal(box.Text())); }

// A length or angle from a field, in the current unit; the field may be
// rewritten by the entry.
void Read(Program& program, Control& field, double& value) {
  ExtractNumber(program, field, value, program.blnNumberOK);
}

// A length read into a box rewritten in the unit's own mask.
void ReadAndShow(Program& program, Control& field, double& value) {
  Read(program, field, value);
  field.SetText(LengthText(value, program.design.units));
}

void StartingValues(Program& program) {
  MainWindowControls& w = program.main;
  DesignRecord& d = program.design;
  d.active.blnGearActive = true;
  d.active.blnPinionActive = false;
  d.spur.PressureAngle = kStartPressureAngle;
  w.txtGearPressureAngle.SetText(AngleText(d.spur.NormalPressureAngle, "#0.000"));
  d.bevel.BevelPressureAngle = kStartPressureAngle;
  w.txtBevelPressureAngle.SetText(FormatNumber(d.bevel.BevelPressureAngle, "#0.000"));
  d.worm.WormPressureAngle = kStartPressureAngle;
  w.txtWorm(1).SetText(FormatNumber(d.worm.WormPressureAngle, "#0.000"));
  d.spur.HelixAngle = 0;
  if (auto helix = LocaleNumber(w.txtHelicalAngle.Text(), NumberLocale{}))
    w.txtHelicalAngle.SetText(FormatNumber(*helix, "#0.000"));
  program.design.spline.SplinePressureAngle = kStartSplinePressureAngle;
  w.txtNonStandardPA.SetText(FormatNumber(program.design.spline.SplinePressureAngle, "#0.000"));
  d.spur.intToothProportions = kCoarsePitch20;
  d.mountingPage.ActiveHubSide = 1;
  d.bevel.BevelBaseStyle = 1;
  d.vBelt.NumberOfGrooves = 1;
}

void ReadUnit(Program& program) {
  const int32_t unit = UnitIndexSetting(ReadSetting(program, "RV Units"));
  if (OverRideSplinesSetting(ReadSetting(program, "Over Ride Splines")))
    program.options.chkOverRide.SetValue(forms::kChecked);
  SetUnitSystem(program, unit);
  program.main.mnuUnit.ForEach([](Control& item) { item.Checked = false; });
  program.main.mnuUnit(UnitMenuItem(unit)).Checked = true;
}

void WormValues(Program& program) {
  MainWindowControls& w = program.main;
  WormDesign& worm = program.design.worm;
  Read(program, w.txtWorm(9), worm.WormPitchDiameter);
  cmbWormDiametralPitch_Click(program);
  Read(program, w.txtWorm(4), worm.WormGearFaceWidth);
  Read(program, w.txtWorm(10), program.design.worm.WormLength);
  worm.WormGearNumberOfTeeth = Count(w.txtWorm(0));
  cmbWormDiametralPitch_Click(program);
  SetWormGearTeeth(program);
  UpdateWormCenterDistance(program);
  UpdateWormLeadAngle(program);
  UpdateWormLead(program);
}

void BevelValues(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  const double upi = program.design.units.UnitsPerInch;
  b.BevelMemberIndex = 2;
  b.BevelSpiralHand[1] = 1;
  b.BevelSpiralHand[2] = -1;
  // The pinion starts at its own diameter, read through the gear's box so
  // that it is taken in the current unit like the gear's.
  const std::string gearDiameter = w.txtBevelPitchDiameter.Text();
  w.txtBevelPitchDiameter.SetText(PlainNumberText(kStartBevelPinionPitchDiameter) + "in");
  Read(program, w.txtBevelPitchDiameter, b.BevelPitchDiameter[1]);
  w.txtBevelPitchDiameter.SetText(gearDiameter);
  Read(program, w.txtBevelPitchDiameter, b.BevelPitchDiameter[2]);
  Read(program, w.txtBevelFaceWidth, b.BevelFaceWidth[1]);
  b.BevelFaceWidth[2] = b.BevelFaceWidth[1];
  Read(program, w.txtBevelClearance, b.BevelBacklash[2]);
  b.BevelBacklash[1] = b.BevelBacklash[2];
  b.BevelPitchAngle[0] = ParseDecimal(w.txtPitchAngle.Text());
  Read(program, w.dwgMountingDistance(1), b.MountingDistance[1]);
  Read(program, w.dwgMountingDistance(2), b.MountingDistance[2]);
  b.CrowntoBack[2] = 0.5 * upi;
  b.CrowntoBack[1] = 0.25 * upi;
  w.txtBevelClearance.SetText(LengthText(b.BevelBacklash[2], program.design.units));
}

void BevelPitchKind(Program& program) {
  MainWindowControls& w = program.main;
  BevelDesign& b = program.design.bevel;
  w.cmbBevelDiametralModule.SetListIndex(PitchKindSetting(ReadSetting(program, "Bevel Diametral Pitch")));
  // The bevel page is not in front, so the kind's choice left its pitch list
  // as it was: the list takes the kind's pitches here, and the pitch step
  // works the set out at one of them, as the kind chosen on the page does.
  LoadBevelLists(program);
  cmbBevelDiametralPitch_Click(program);
  if (auto pitch = BevelPitchAtStartUp(w.cmbBevelDiametralPitch.Text(), b.BevelPitchOption))
    b.BevelDiametralPitch = *pitch;
}

void BoxValues(Program& program) {
  MainWindowControls& w = program.main;
  CurrentMounting& mounting = program.design.mounting;
  const int side = program.design.mountingPage.ActiveHubSide;
  Read(program, w.txtBore(2), mounting.BoreDiameter);
  Read(program, w.txtHubDiameter, mounting.HubDiameter[side]);
  Read(program, w.txtHubProjection, mounting.HubProjection[side]);
  Read(program, w.txtFillet, mounting.HubFillet[side]);
  Read(program, w.txtPulleyOD, program.design.vBelt.PulleyOD);
  Read(program, w.txtPulleyPitch, program.design.vBelt.PulleyPitchDiameter);
  Read(program, w.txtWeb, program.design.bevel.Web);
  program.design.chain.SprocketNumberOfTeeth = Count(w.txtSprocketNumberofTeeth);
  Read(program, w.txtSplineOD, program.design.spline.SplineOD);
  Read(program, w.txtSplineIntLength, program.design.spline.SplineLengthInt);
  Read(program, w.txtSplineExtLength, program.design.spline.SplineLengthExt);
}

void SplineValues(Program& program) {
  SplineData& spline = program.design.spline;
  spline.Pitch = *SplinePitchOfCode(1);
  spline.SplinePressureAngleStyle = 0;
  program.design.spline.intSplineTeeth = 16;
  CalculateSpline(program);
  Read(program, program.main.txtToothThicknessExternal, spline.SplineModelToothThickness);
  Read(program, program.main.txtSpaceWidthInternal, spline.SplineModelSpaceWidth);
}

// Restores the saved bushing choice, fills the list and shows the choice's
// picture.
void LoadTaperBushings(Program& program) {
  Control& list = program.main.cmbTaperBushing;
  const std::string stored = SettingText(ReadSetting(program, "Taper_Bushing", "Hub"));
  list.SetText(stored.empty() ? kDefaultBushing : stored);
  for (const char* text : TaperBushingTexts()) list.AddItem(text);
  const std::string chosen = list.Text();
  // Every part starts with the bushing the list shows, which Create puts
  // back in the list for its part and the part's property set records; a
  // part still without one would record none, unlike the design saved from
  // the page before it was built.
  MountingSlots& s = program.design.mountingSlots;
  for (std::string* bushing :
       {&program.design.mounting.TaperBushing, &s.SpurPinion.taperBushing, &s.SpurGear.taperBushing,
        &s.BevelPinion.taperBushing, &s.BevelGear.taperBushing, &s.Sprocket.taperBushing, &s.GearBelt.taperBushing,
        &s.BeltPulley.taperBushing, &s.WormGear.taperBushing, &s.Spline.taperBushing})
    *bushing = chosen;
  for (int k = 0; k < list.ListCount(); ++k) {
    if (list.List(k) != chosen) continue;
    // One picture per bushing in the options window's image list, in list order.
    program.main.imgBushings.Picture = "imgListBushings(" + std::to_string(k + 1) + ")";
    break;
  }
}

// Every page opens showing the values its part is built from: the choices
// the design starts with are shown, as their own handlers show them, on the
// pages the start-up does not refresh.
void ShowStartingChoices(Program& program) {
  MainWindowControls& w = program.main;
  DesignRecord& d = program.design;
  w.cmbSeries.SetListIndex(d.chain.ChainSeries);
  chkMultiStrand_Click(program);
  w.txtWormThreads.SetText(std::to_string(d.worm.iGearThread));
  // A straight set has no spiral angle to type, as its box says once cleared.
  if (w.chkSpiral.Value() != forms::kChecked) SetControlEditable(w.txtSpiral, 0, false);
  for (int page : {kSprocketPage, kWormPage}) {
    MaxTeethOn(program, page);
    CommitToothPattern(program, page);
  }
  // With no member chosen the spline pair is built; the page says so.
  w.optSplineInternal(0).SetValue(1);
  w.cmbPressureAngle.SetText(w.cmbPressureAngle.List(d.spline.SplinePressureAngleStyle));
  w.txtSplineNumberofTeeth.SetText(std::to_string(d.spline.intSplineTeeth));
}

}  // namespace

int ProgramMajorVersion() { return ThisProgramVersion().major; }

std::string MainWindowCaption(int majorVersion) {
  return majorVersion == 0 ? std::string("Rovindel") : "Rovindel" + std::to_string(majorVersion);
}

void Form_Load(Program& program) {
  MainWindowControls& w = program.main;
  DesignRecord& d = program.design;
  MainWindowState& state = MainState(program);
  // What the start-up settles in the settings reaches the file in one write.
  HeldSettingsWrites startUp(program.settings);
  // Every window the menu item opens starts a design as a fresh program
  // does: the pages show the start-up's, and nothing of the design the
  // last window closed on is left to be built or saved beside it.
  d = DesignRecord{};

  LoadDataTableLabels(program);
  LoadStandardLists(program);
  LoadMessages(program.messages, GetUserLanguage(program.settings));
  // The options window stays loaded, hidden, for as long as the program
  // runs: the builders read its controls as the live settings.
  program.options.Load();
  w.SetCaption(MainWindowCaption(ProgramMajorVersion()));

  w.cmbHand.Clear();
  w.cmbHand.AddItem("Right Hand");
  w.cmbHand.AddItem("Left Hand");
  d.worm.iWormDirection = 1;
  w.chkCreateAssembly(5).Visible = true;
  w.cmbHand.SetText("Right Hand");

  // A missing setting leaves the box as the options window set it.
  const std::string fixInvolute = ReadSetting(program, "Fix_Involute_Sketch");
  if (!fixInvolute.empty())
    program.options.chkFixInvoluteSketch.SetValue(FixInvoluteSketchSetting(fixInvolute) ? forms::kChecked : 0);

  d.spur.CosHelixAngle = 1.0;
  LoadTaperBushings(program);
  for (int16_t page = kBevelPage; page <= kWormPage; ++page) SetTabStops(program, page, false);
  SetTabStops(program, 0, true);
  LoadGearAVI(program);
  DropDownForm(program);
  StartingValues(program);

  d.spur.NumberOfTeeth[2] = Count(w.txtGearNumberofTeeth);
  d.worm.WormGearNumberOfTeeth = Count(w.txtWorm(0));
  d.worm.iGearThread = 1;
  d.spur.ToothCreation = 0;

  ReadUnit(program);
  // The worm lead is read once the unit is known, so that it is taken in it
  // like every other length.
  d.worm.WormLead = 0;
  Read(program, w.txtWorm(13), d.worm.WormLead);
  if (d.worm.WormLead == 0) d.worm.WormLead = kStartWormLeadInches * d.units.UnitsPerInch;
  d.worm.WormGearLead = d.worm.WormLead;
  if (w.cmbKeySeat.ListIndex() == 1) d.mounting.MountingStyle = 1;
  d.mounting.FirstSideHub = 0;
  w.SSTab1.SetTab(kSpurPage);
  program.design.spline.intSplineClass = 5;
  LoadStandardLists(program);
  w.cmbChainNumber.Visible = true;

  ReadAndShow(program, w.txtGearFaceWidth, d.spur.FaceWidth[2]);
  d.spur.FaceWidth[1] = d.spur.FaceWidth[2];
  // The spur page's first refresh, in the pitch step below, rewrites these
  // two boxes from the record: they are read while they still hold their
  // starting texts.
  ReadAndShow(program, w.txtBacklash, d.spur.Backlash[2]);
  Read(program, w.txtOutsideDiameter2, d.spur.InternalOD);
  d.gearBelt.GearBeltNumberOfTeeth = Count(w.txtGearBeltNumberOfTeeth);
  ShowGearBeltType(program);
  ShowGearBeltPulleyWidth(program);

  Read(program, w.txtPitchDiameter(0), d.spur.PitchDiameter[2]);
  d.spur.NumberOfTeeth[2] = Count(w.txtGearNumberofTeeth);
  d.spur.NumberOfTeeth[1] = Count(w.txtPinionNumberofTeeth);
  cmbGearDP_Click(program);
  WormValues(program);

  BevelValues(program);
  d.bevel.BevelNumberOfTeeth[2] = Count(w.txtBevelNumberofTeeth);
  d.bevel.BevelNumberOfTeeth[1] = Count(w.txtBevelPinionNumberofTeeth);
  BevelPitchKind(program);
  ShowBevelPitch(program);
  d.bevel.SpiralAngle = kStartSpiralAngle;
  BoxValues(program);

  d.active.blnBevelGearActive = true;
  CalcBevelPitchAngles(program);
  d.bevel.BevelTeethToDraw[1] = 14;
  d.bevel.BevelTeethToDraw[2] = 28;
  for (int k = 1; k <= 2; ++k) d.spur.WholeDepth[k] = d.spur.Dedendum[k] + d.spur.Addendum[k];

  LoadPulleyLists(program);
  d.bevel.BevelMemberIndex = 2;
  d.worm.iGearThread = 1;
  d.worm.iWormDirection = 1;
  d.gearBelt.FlangeType = kDrawFlange;
  SplineValues(program);
  MaxGearTeeth(program, kSpurPage, d.spur.NumberOfTeeth[2]);

  w.Show(forms::ShowMode::Modeless);
  txtBevelNumberofTeeth_LostFocus(program);
  w.cmbBevelVisibles.SetListIndex(0);
  DropDownForm(program);
  txtGearNumberofTeeth_LostFocus(program);

  for (const char* kind : kSpurBuiltInPitchKinds)
    w.cmbDiametralPitch.AddItem(kind);
  LoadCompanyStandards(program);
  w.cmbDiametralPitch.SetListIndex(PitchKindSetting(ReadSetting(program, "Spur Diametral Pitch")));
  const int16_t wormKind = WormPitchKindSetting(ReadSetting(program, "Worm Diametral Pitch"));
  w.cmbDiametralModule.SetListIndex(wormKind);
  d.worm.WormPitchOption = wormKind;
  Update_Form(program);

  program.splash.Unload();
  if (UpdateCheckWanted(ReadSetting(program, "NewVersion"))) CheckWebSite(program, false);
  d.rack.ProportionDedendumCoeff = 1.25f;
  d.rack.ProportionAddendumCoeff = 1.0f;
  w.cmbSeries.AddItem("Standard series");
  w.cmbSeries.AddItem("Heavy series");
  w.cmbFlange.Clear();
  w.cmbFlange.SetText("Draw flange");
  w.cmbFlange.AddItem("No flange");
  w.cmbFlange.AddItem("Draw flange");
  w.cmbFlange.SetText("Draw flange");
  d.gearBelt.FlangeType = kDrawFlange;
  d.worm.iWormDirection = 1;
  w.cmbGearType.SetListIndex(0);
  cmbSplineDP_Click(program);
  cmbWormToothProportions_Click(program);
  for (int k = 0; k <= 7; ++k) w.fraShow(k).BorderStyle = 0;
  ShowStartingChoices(program);
  state.blnFormLoaded = true;
  if (ShowPictureSetting(ReadSetting(program, "Show Picture"))) w.chkShowPicture.SetValue(forms::kChecked);
}

}  // namespace rovindel
