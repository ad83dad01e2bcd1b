// The controls of the main window frmRovindel2000: every control the program
// reads or sets, with its kind, its array indices, its page of SSTab1 and its
// state when the window is created. The handlers belong to the window in
// ui/main; the formulas in core read and set these controls directly.
//
// Pages of SSTab1: 0 spur/helical, 1 bevel, 2 sprockets, 3 timing-belt
// pulleys, 4 V-belt pulleys, 5 worm gears, 6 splines, 7 mounting.
// Fields that only show derived values are read-only (locked, read-only
// colour, no tab stop); selection lists are locked except while open.
#pragma once

#include "platform/forms/animation_player.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"

namespace rovindel {

class MainWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;
  using ControlArray = forms::ControlArray;
  using E = forms::ControlArray::Element;

  // Tool tip of the information buttons beside the data fields.
  static constexpr const char* kInfoTip = "Click me for more information!";

 public:
  MainWindowControls();

  // ---- Outside the pages -------------------------------------------------
  Control SSTab1{*this, "SSTab1", TabControl,
                 {.items = {"Spur/Helical", "Bevel Gears", "Sprockets", "Gear Belt Pulleys", "Belt Pulleys",
                            "Worm Gears", "Splines", "Mounting"},
                  .width = 9300, .height = 9600}};
  Control fraBack{*this, "fraBack", Frame};
  // Picture frames, one per page, and the part pictures in them.
  ControlArray fraShow{*this, "fraShow", Frame,
                       {E{0, {.page = 0, .width = 8940, .height = 4290}}, E{1, {.page = 1, .width = 8940, .height = 4290}},
                        E{2, {.page = 2, .width = 8940, .height = 4290}}, E{3, {.page = 3, .width = 8940, .height = 4290}},
                        E{4, {.page = 4, .width = 8940, .height = 4290}}, E{5, {.page = 5, .width = 8940, .height = 4290}},
                        E{6, {.page = 6, .width = 8940, .height = 4290}}, E{7, {.page = 7, .width = 8940, .height = 4290}}}};
  ControlArray imgGear{*this, "imgGear", Image,
                       {E{1, {.page = 0, .container = "fraShow(0)"}}, E{2, {.page = 0, .container = "fraShow(0)"}},
                        E{3, {.page = 1, .container = "fraShow(1)"}}, E{4, {.page = 2, .container = "fraShow(2)"}},
                        E{5, {.page = 3, .container = "fraShow(3)"}}, E{6, {.page = 5, .container = "fraShow(5)"}},
                        E{7, {.page = 4, .container = "fraShow(4)"}}, E{8, {.page = 6, .container = "fraShow(6)"}},
                        E{9, {.page = 7, .container = "fraShow(7)"}}, E{10, {.page = 4, .container = "fraShow(4)"}},
                        E{11, {.page = 7, .container = "fraShow(7)"}}}};
  Control chkShowPicture{*this, "chkShowPicture", CheckBox};
  Control cmdPin{*this, "cmdPin", CommandButton};
  Control cmdExit{*this, "cmdExit", CommandButton, {.text = "E&xit"}};
  Control cmdDraw{*this, "cmdDraw", CommandButton, {.text = "&Create"}};
  // Status panel.
  Control fraWorking{*this, "fraWorking", Frame, {.text = "Status"}};
  Control lblWorking{*this, "lblWorking", Label, {.container = "fraWorking", .text = "User Input"}};
  forms::AnimationPlayer Animation1{*this, "Animation1", {.container = "fraWorking"}};
  // Services of the window: the common dialog, the capture buffer, the
  // coordinate readout and the scratch box the property readers parse with.
  forms::CommonDialog cdbOpenSave{*this, "cdbOpenSave"};
  forms::PictureBox picCapture{*this, "picCapture", {.visible = false}};
  Control txtReadout{*this, "txtReadout", TextBox, {.page = 0, .container = "picTooth", .text = "x:=  y:=", .visible = false}};
  Control txtTemp{*this, "txtTemp", TextBox, {.visible = false}};

  // ---- Menus ---------------------------------------------------------------
  ControlArray mnuOpenSave{*this, "mnuOpenSave", MenuItem, {E{0, {.text = "Open"}}, E{1, {.text = "Save "}}}};
  ControlArray mnuCaptureForm{*this, "mnuCaptureForm", MenuItem,
                              {E{0, {.text = "Capture Rovindel screen to a file"}},
                               E{1, {.text = "Capture Rovindel screen to the clip board"}},
                               E{2, {.text = "Capture and open in the image viewer"}}, E{3, {.text = "Empty Clipboard"}}}};
  Control mnuPrintCI{*this, "mnuPrintCI", MenuItem, {.text = "Print Content of Custom Information"}};
  ControlArray print1{*this, "print1", MenuItem, {E{0, {.text = "Print Setup"}}, E{1, {.text = "Print Form"}}}};
  ControlArray file1{*this, "file1", MenuItem, {E{0, {.text = "E&xit"}}}};
  Control mnuKeepOnTop{*this, "mnuKeepOnTop", MenuItem, {.text = "&Keep On Top"}};
  Control mnuUnits{*this, "mnuUnits", MenuItem, {.text = "Units"}};
  ControlArray mnuUnit{*this, "mnuUnit", MenuItem,
                       {E{0, {.container = "mnuUnits", .text = "Millimeters"}}, E{1, {.container = "mnuUnits", .text = "Centimeters"}},
                        E{2, {.container = "mnuUnits", .text = "Meters"}}, E{3, {.container = "mnuUnits", .text = "Inches"}},
                        E{4, {.container = "mnuUnits", .text = "Feet"}}}};
  Control mnuInsert{*this, "mnuInsert", MenuItem, {.text = "Insert Annotations..."}};
  Control mnuLink{*this, "mnuLink", MenuItem, {.text = "Link to Active Part "}};
  Control mnuUpdate{*this, "mnuUpdate", MenuItem, {.text = "Update Linked Part", .enabled = false}};
  Control mnuAddTooth{*this, "mnuAddTooth", MenuItem, {.text = "Tooth Profile Cut"}};
  Control mnuCustomDump{*this, "mnuCustomDump", MenuItem};
  Control Options{*this, "Options", MenuItem, {.text = "Options..."}};
  Control CreateExcelFile{*this, "CreateExcelFile", MenuItem, {.text = "Create a Data Sheet (Excel format)"}};
  Control ReadExcelSplineFile{*this, "ReadExcelSplineFile", MenuItem, {.text = "Read a Data Sheet (Excel format) "}};
  Control OpenMfg{*this, "OpenMfg", MenuItem, {.text = "Open Manufacturers (under construction)", .enabled = false}};
  Control RovindelHelp{*this, "RovindelHelp", MenuItem, {.text = "Rovindel Help Topics"}};
  Control mnuTutorial{*this, "mnuTutorial", MenuItem, {.text = "T&utorial"}};
  Control TipoftheDay{*this, "TipoftheDay", MenuItem, {.text = "&Tip of the Day..."}};
  Control About{*this, "About", MenuItem, {.text = "About Rovindel..."}};

  // ---- Controls shared by several pages, indexed by page -----------------
  ControlArray chkCreateCircularPattern{*this, "chkCreateCircularPattern", CheckBox,
                                        {E{0, {.page = 0, .text = "Create tooth pattern"}},
                                         E{1, {.page = 1, .text = "Create tooth pattern"}},
                                         E{2, {.page = 2, .text = "Create tooth pattern"}},
                                         E{5, {.page = 5, .text = "Create tooth pattern"}}}};
  ControlArray txtTeethToDraw{*this, "txtTeethToDraw", TextBox,
                              {E{0, {.page = 0}}, E{1, {.page = 1}},
                               E{2, {.page = 2}}, E{5, {.page = 5}},
                               E{6, {.page = 6}}}};
  ControlArray txtPitchDiameter{*this, "txtPitchDiameter", TextBox,
                                {E{0, {.page = 0, .text = "4.50in", .readOnly = true}},
                                 E{2, {.page = 2, .readOnly = true}}}};
  ControlArray txtCenterDistance{*this, "txtCenterDistance", TextBox,
                                 {E{0, {.page = 0, .readOnly = true}}}};
  ControlArray txtRatio{*this, "txtRatio", TextBox, {E{0, {.page = 0, .readOnly = true}}, E{1, {.page = 1, .readOnly = true}}}};
  // Member labels and captions named by index.
  ControlArray Label1{*this, "Label1", Label,
                      {E{0, {.page = 1, .container = "picBevel", .text = "PINION"}},
                       E{3, {.page = 0, .text = "Minor diameter:"}},
                       E{16, {.page = 0, .text = "Diametral (Pdn):"}},
                       E{19, {.page = 1, .container = "picBevel", .text = "GEAR"}},
                       E{20, {.page = 0, .container = "picTooth", .text = "GEAR"}},
                       E{35, {.page = 7}},
                       E{46, {.page = 0, .container = "picTooth", .text = "PINION"}},
                       E{51, {.page = 7, .text = "Bore, Pinion:"}},
                       E{52, {.page = 7, .text = "Bore, Gear:"}}}};
  ControlArray chkLineOfAction{*this, "chkLineOfAction", CheckBox,
                               {E{0, {.page = 0, .container = "frmAnimation", .text = "Show line of action",
                                       .toolTip = "  Displays the line of action.   "}},
                                E{1, {.page = 1, .container = "frmAniControls(1)", .text = "Show line of action",
                                       .toolTip = "  Displays the line of action.   "}}}};
  ControlArray chkReadout{*this, "chkReadout", CheckBox,
                          {E{0, {.page = 0, .container = "frmAnimation", .text = "Display readout",
                                  .toolTip = "  Display the x-y coordinates.   "}},
                           E{1, {.page = 1, .container = "frmAniControls(1)", .text = "Display readout", .value = 1,
                                  .toolTip = "  Display the x-y coordinates.   "}}}};
  ControlArray cmdPIC{*this, "cmdPIC", CommandButton,
                      {E{0, {.page = 0, .container = "frmAnimation", .text = "<", .toolTip = "   Step back   "}},
                       E{1, {.page = 0, .container = "frmAnimation", .text = ">", .toolTip = "   Step forward   "}},
                       E{2, {.page = 0, .container = "frmAnimation", .text = ">>", .toolTip = "   Play   "}},
                       E{3, {.page = 0, .container = "frmAnimation", .text = "| |", .toolTip = "   Pause   "}},
                       E{4, {.page = 1, .container = "frmAniControls(1)", .text = "<", .toolTip = "   Step back   "}},
                       E{5, {.page = 1, .container = "frmAniControls(1)", .text = ">", .toolTip = "   Step forward   "}},
                       E{6, {.page = 1, .container = "frmAniControls(1)", .text = ">>", .toolTip = "   Play   "}},
                       E{7, {.page = 1, .container = "frmAniControls(1)", .text = "| |", .toolTip = "   Pause   "}}}};

  // ---- Page 0: spur and helical gears ------------------------------------
  ControlArray fraTab1{*this, "fraTab1", Frame,
                       {E{1, {.page = 0, .text = "Number of Teeth"}}, E{5, {.page = 0, .text = "Gear Data"}}}};
  Control cmbDiametralPitch{*this, "cmbDiametralPitch", ComboBox, {.page = 0, .locked = true}};
  Control cmbGearDP{*this, "cmbGearDP", ComboBox, {.page = 0, .locked = true}};
  Control cmbToothProportions{*this, "cmbToothProportions", ComboBox,
                              {.page = 0, .locked = true}};
  Control txtPinionNumberofTeeth{*this, "txtPinionNumberofTeeth", TextBox,
                                 {.page = 0, .container = "fraTab1(1)", .text = "18"}};
  Control sbPinionTeeth{*this, "sbPinionTeeth", UpDown,
                        {.page = 0, .container = "fraTab1(1)", .value = 18, .min = 2, .max = 999,
                         .buddy = "txtPinionNumberofTeeth"}};
  Control txtGearNumberofTeeth{*this, "txtGearNumberofTeeth", TextBox,
                               {.page = 0, .container = "fraTab1(1)", .text = "28"}};
  Control sbGearTeeth{*this, "sbGearTeeth", UpDown,
                      {.page = 0, .container = "fraTab1(1)", .value = 28, .min = 2, .max = 999,
                       .buddy = "txtGearNumberofTeeth"}};
  Control cmbGearType{*this, "cmbGearType", ComboBox,
                      {.page = 0, .text = "Spur",
                       .items = {"Spur", "Helical R.H.", "Helical L.H."}, .listIndex = 0, .locked = true}};
  Control chkInternal{*this, "chkInternal", CheckBox, {.page = 0, .text = "Internal gear set"}};
  Control chkEnlargedPinion{*this, "chkEnlargedPinion", CheckBox, {.page = 0, .text = "Enlarged pinion-standard gear"}};
  Control cmdGearActive{*this, "cmdGearActive", CommandButton, {.page = 0, .text = "Gear Active"}};
  Control txtHelicalAngle{*this, "txtHelicalAngle", TextBox, {.page = 0, .container = "fraTab1(5)"}};
  Control txtNormalPitch{*this, "txtNormalPitch", TextBox,
                         {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtNormalDiametralPitch{*this, "txtNormalDiametralPitch", TextBox,
                                  {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtNormalModularPitch{*this, "txtNormalModularPitch", TextBox,
                                {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtGearPressureAngle{*this, "txtGearPressureAngle", TextBox,
                               {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtGearCircularPitch{*this, "txtGearCircularPitch", TextBox,
                               {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtAddendum{*this, "txtAddendum", TextBox,
                      {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtDedendum{*this, "txtDedendum", TextBox,
                      {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtGearWholeDepth{*this, "txtGearWholeDepth", TextBox,
                            {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtGearFillet{*this, "txtGearFillet", TextBox,
                        {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtGearToothThickness{*this, "txtGearToothThickness", TextBox,
                                {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtBacklash{*this, "txtBacklash", TextBox,
                      {.page = 0, .container = "fraTab1(5)", .text = "0.0050in", .readOnly = true}};
  Control txtGearFaceWidth{*this, "txtGearFaceWidth", TextBox,
                           {.page = 0, .container = "fraTab1(5)", .text = "1.000in", .readOnly = true}};
  Control txtSpurMajorDiameter{*this, "txtSpurMajorDiameter", TextBox,
                               {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtSpurMinorDiameter{*this, "txtSpurMinorDiameter", TextBox,
                               {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtBaseCircle{*this, "txtBaseCircle", TextBox,
                        {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtGearModification{*this, "txtGearModification", TextBox,
                              {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtAddModCoef{*this, "txtAddModCoef", TextBox,
                        {.page = 0, .container = "fraTab1(5)", .readOnly = true}};
  Control txtOutsideDiameter2{*this, "txtOutsideDiameter2", TextBox,
                              {.page = 0, .text = "6.000in"}};
  ControlArray cmdSpur{*this, "cmdSpur", CommandButton,
                       {E{1, {.page = 0, .toolTip = kInfoTip}},  E{2, {.page = 0, .toolTip = kInfoTip}},
                        E{3, {.page = 0, .toolTip = kInfoTip}},  E{4, {.page = 0, .toolTip = kInfoTip}},
                        E{5, {.page = 0, .toolTip = kInfoTip}},  E{6, {.page = 0, .toolTip = kInfoTip}},
                        E{7, {.page = 0, .toolTip = kInfoTip}},  E{8, {.page = 0, .toolTip = kInfoTip}},
                        E{9, {.page = 0, .toolTip = kInfoTip}},  E{10, {.page = 0, .toolTip = kInfoTip}},
                        E{11, {.page = 0, .toolTip = kInfoTip}}, E{12, {.page = 0, .toolTip = kInfoTip}},
                        E{13, {.page = 0, .toolTip = kInfoTip}}, E{14, {.page = 0, .toolTip = kInfoTip}},
                        E{15, {.page = 0, .toolTip = kInfoTip}}, E{16, {.page = 0, .toolTip = kInfoTip}},
                        E{17, {.page = 0, .toolTip = kInfoTip}}}};
  Control cmdGearBacklash{*this, "cmdGearBacklash", CommandButton, {.page = 0, .text = "?"}};
  // The tooth-mesh preview and its animation frame.
  forms::PictureBox picTooth{*this, "picTooth", {.page = 0, .width = 5400, .height = 4290}};
  Control frmAnimation{*this, "frmAnimation", Frame, {.page = 0, .text = "Animation"}};
  ControlArray cmbScale{*this, "cmbScale", ComboBox,
                        {E{0, {.page = 0, .container = "frmAnimation", .label = "Size:", .text = "Medium",
                               .items = {"Small", "Medium", "Large"}, .listIndex = 1, .locked = true,
                               .toolTip = "   Sets the display size of the gears.    "}},
                         E{1, {.page = 0, .container = "frmAnimation", .label = "Speed:", .text = "Medium",
                               .items = {"Slow", "Medium", "Fast"}, .listIndex = 1, .locked = true,
                               .toolTip = "   Sets the animation speed.   "}}}};
  Control chkShowMesh{*this, "chkShowMesh", CheckBox, {.page = 0, .text = "Show mesh"}};
  Control lblPicMFG{*this, "lblPicMFG", Label,
                    {.page = 0, .container = "picTooth", .text = "Mfg",
                     .toolTip = "Double click to change the manufacturing method."}};
  // Drawing boxes of the spur picture.
  Control dwgGearPressueAngle{*this, "dwgGearPressueAngle", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearCircularPitch{*this, "dwgGearCircularPitch", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearAddendum{*this, "dwgGearAddendum", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearDedendum{*this, "dwgGearDedendum", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearWholeDepth{*this, "dwgGearWholeDepth", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearPitchDiameter{*this, "dwgGearPitchDiameter", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearBaseCircle{*this, "dwgGearBaseCircle", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearDedendumCircle{*this, "dwgGearDedendumCircle", TextBox, {.page = 0, .container = "fraShow(0)"}};
  Control dwgGearAddendumCircle{*this, "dwgGearAddendumCircle", TextBox, {.page = 0, .container = "fraShow(0)"}};

  // ---- Page 1: bevel gears -------------------------------------------------
  ControlArray fraPitchDiameter{*this, "fraPitchDiameter", Frame,
                                {E{1, {.page = 2, .text = "Chain/Sprocket Data"}}, E{2, {.page = 1, .text = "Gear Data"}}}};
  Control cmbBevelDiametralModule{*this, "cmbBevelDiametralModule", ComboBox,
                                  {.page = 1, .items = {"Diametral pitches", "Module pitches", "Non-standard pitches"},
                                   .locked = true}};
  Control cmbBevelDiametralPitch{*this, "cmbBevelDiametralPitch", ComboBox,
                                 {.page = 1, .text = "5 Diametral Pitch", .locked = true}};
  Control cmdBevelGearActive{*this, "cmdBevelGearActive", CommandButton,
                             {.page = 1, .text = "Gear Active", .toolTip = "Click to toggle gear/pinion. "}};
  Control txtBevelPinionNumberofTeeth{*this, "txtBevelPinionNumberofTeeth", TextBox,
                                      {.page = 1, .text = "14"}};
  Control sbBevelPinion{*this, "sbBevelPinion", UpDown,
                        {.page = 1, .value = 14, .min = 13, .max = 500, .buddy = "txtBevelPinionNumberofTeeth"}};
  Control txtBevelNumberofTeeth{*this, "txtBevelNumberofTeeth", TextBox, {.page = 1, .text = "28"}};
  Control sbBevel{*this, "sbBevel", UpDown,
                  {.page = 1, .value = 28, .min = 20, .max = 500, .buddy = "txtBevelNumberofTeeth"}};
  ControlArray lblBevel{*this, "lblBevel", Label, {E{16, {.page = 1, .container = "fraPitchDiameter(2)", .text = "Diametral pitch:"}}}};
  Control txtBevelDiametralPitch{*this, "txtBevelDiametralPitch", TextBox,
                                 {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelPitchDiameter{*this, "txtBevelPitchDiameter", TextBox,
                                {.page = 1, .container = "fraPitchDiameter(2)", .text = "5.600in", .readOnly = true}};
  Control txtBevelCircularPitch{*this, "txtBevelCircularPitch", TextBox,
                                {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelOutsideDiameter{*this, "txtBevelOutsideDiameter", TextBox,
                                  {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelAddendum{*this, "txtBevelAddendum", TextBox,
                           {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelDedendum{*this, "txtBevelDedendum", TextBox,
                           {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelAddModCoef{*this, "txtBevelAddModCoef", TextBox,
                             {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelGearModification{*this, "txtBevelGearModification", TextBox,
                                   {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelWholeDepth{*this, "txtBevelWholeDepth", TextBox,
                             {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelFillet{*this, "txtBevelFillet", TextBox,
                         {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelToothThickness{*this, "txtBevelToothThickness", TextBox,
                                 {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelPressureAngle{*this, "txtBevelPressureAngle", TextBox,
                                {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelClearance{*this, "txtBevelClearance", TextBox,
                            {.page = 1, .container = "fraPitchDiameter(2)", .text = "0.0000in",
                             .readOnly = true}};
  Control txtBevelFaceWidth{*this, "txtBevelFaceWidth", TextBox,
                            {.page = 1, .container = "fraPitchDiameter(2)", .text = "0.750in",
                             .readOnly = true}};
  Control txtPitchAngle{*this, "txtPitchAngle", TextBox,
                        {.page = 1, .container = "fraPitchDiameter(2)", .text = "90.0000deg",
                         .readOnly = true}};
  Control txtBevelFaceAngle{*this, "txtBevelFaceAngle", TextBox,
                            {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtBevelRootAngle{*this, "txtBevelRootAngle", TextBox,
                            {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtApexData{*this, "txtApexData", TextBox,
                      {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtMountingDistance{*this, "txtMountingDistance", TextBox,
                              {.page = 1, .container = "fraPitchDiameter(2)", .readOnly = true}};
  Control txtWeb{*this, "txtWeb", TextBox,
                 {.page = 1, .container = "fraPitchDiameter(2)", .text = "0.2500in", .readOnly = true}};
  Control txtKFactor{*this, "txtKFactor", TextBox, {.page = 1, .container = "fraPitchDiameter(2)"}};
  Control chkSpiral{*this, "chkSpiral", CheckBox, {.page = 1, .text = "Spiral bevel gear set"}};
  Control txtSpiral{*this, "txtSpiral", TextBox, {.page = 1}};
  Control cmbSpiralDirection{*this, "cmbSpiralDirection", ComboBox,
                              {.page = 1, .items = {"Right hand", "Left hand"}, .locked = true,
                               .toolTip = "Specifies the direction of the gear."}};
  ControlArray cmdBevel{*this, "cmdBevel", CommandButton,
                        {E{1, {.page = 1, .toolTip = kInfoTip}},  E{2, {.page = 1, .toolTip = kInfoTip}},
                         E{3, {.page = 1, .toolTip = kInfoTip}},  E{4, {.page = 1, .toolTip = kInfoTip}},
                         E{5, {.page = 1, .toolTip = kInfoTip}},  E{6, {.page = 1, .toolTip = kInfoTip}},
                         E{7, {.page = 1, .toolTip = kInfoTip}},  E{8, {.page = 1, .toolTip = kInfoTip}},
                         E{9, {.page = 1, .toolTip = kInfoTip}},  E{10, {.page = 1, .toolTip = kInfoTip}},
                         E{11, {.page = 1, .toolTip = kInfoTip}}, E{12, {.page = 1, .toolTip = kInfoTip}},
                         E{13, {.page = 1, .toolTip = kInfoTip}}, E{14, {.page = 1, .toolTip = kInfoTip}},
                         E{15, {.page = 1, .toolTip = kInfoTip}}, E{16, {.page = 1, .toolTip = kInfoTip}},
                         E{17, {.page = 1, .toolTip = kInfoTip}}, E{18, {.page = 1, .toolTip = kInfoTip}},
                         E{19, {.page = 1, .toolTip = kInfoTip}}, E{20, {.page = 1, .toolTip = kInfoTip}}}};
  Control cmdBevelBacklash{*this, "cmdBevelBacklash", CommandButton, {.page = 1, .text = "?"}};
  // The bevel preview, its view choice and the dimension boxes on it.
  forms::PictureBox picBevel{*this, "picBevel", {.page = 1, .width = 5400, .height = 4290}};
  Control cmbBevelVisibles{*this, "cmbBevelVisibles", ComboBox,
                           {.page = 1, .items = {"Outline view", "Gear mesh", "Generic view"}, .locked = true}};
  Control frmBevelVisibles{*this, "frmBevelVisibles", Frame, {.page = 1, .text = "Visibles"}};
  ControlArray chkVisibles{*this, "chkVisibles", CheckBox,
                           {E{0, {.page = 1, .container = "frmBevelVisibles", .text = "Show gear", .value = 1}},
                            E{1, {.page = 1, .container = "frmBevelVisibles", .text = "Pitch angle", .value = 1}},
                            E{2, {.page = 1, .container = "frmBevelVisibles", .text = "Face angle", .value = 1}},
                            E{3, {.page = 1, .container = "frmBevelVisibles", .text = "Root angle", .value = 1}},
                            E{4, {.page = 1, .container = "frmBevelVisibles", .text = "Show pinion", .value = 1}},
                            E{5, {.page = 1, .container = "frmBevelVisibles", .text = "Pitch angle", .value = 1}},
                            E{6, {.page = 1, .container = "frmBevelVisibles", .text = "Face angle", .value = 1}},
                            E{7, {.page = 1, .container = "frmBevelVisibles", .text = "Root angle", .value = 1}},
                            E{8, {.page = 1, .container = "frmBevelVisibles", .text = "Show readout", .value = 1}}}};
  ControlArray frmAniControls{*this, "frmAniControls", Frame, {E{1, {.page = 1, .text = "Animation"}}}};
  Control txtBevelReadout{*this, "txtBevelReadout", TextBox, {.page = 1, .container = "picBevel", .text = "x:=  y:="}};
  ControlArray dwgMountingDistance{*this, "dwgMountingDistance", TextBox,
                                   {E{1, {.page = 1, .container = "picBevel", .text = "3.00in"}},
                                    E{2, {.page = 1, .container = "picBevel", .text = "2.0000in"}}}};
  ControlArray dwgBevelPitchDiameter{*this, "dwgBevelPitchDiameter", TextBox,
                                     {E{1, {.page = 1, .container = "picBevel"}}, E{2, {.page = 1, .container = "picBevel"}}}};
  Control dwgBevelFaceWidth{*this, "dwgBevelFaceWidth", TextBox, {.page = 1, .container = "picBevel"}};
  Control dwgWeb{*this, "dwgWeb", TextBox, {.page = 1, .container = "picBevel"}};
  Control dwgBevelPinionBore{*this, "dwgBevelPinionBore", TextBox, {.page = 1, .container = "picBevel"}};
  Control dwgBevelGearBore{*this, "dwgBevelGearBore", TextBox, {.page = 1, .container = "picBevel"}};
  ControlArray dwgBevelPinionHubDiameter{*this, "dwgBevelPinionHubDiameter", TextBox,
                                         {E{1, {.page = 1, .container = "picBevel"}}}};
  ControlArray dwgBevelGearHubDiameter{*this, "dwgBevelGearHubDiameter", TextBox,
                                       {E{1, {.page = 1, .container = "picBevel"}}}};
  ControlArray dwgBevelPinionHubProjection{*this, "dwgBevelPinionHubProjection", TextBox,
                                           {E{1, {.page = 1, .container = "picBevel"}}}};
  ControlArray dwgBevelGearHubProjection{*this, "dwgBevelGearHubProjection", TextBox,
                                         {E{1, {.page = 1, .container = "picBevel"}}}};

  // ---- Page 2: sprockets ---------------------------------------------------
  Control cmbChainNumber{*this, "cmbChainNumber", ComboBox,
                         {.page = 2, .container = "fraPitchDiameter(1)", .locked = true}};
  Control cmbSeries{*this, "cmbSeries", ComboBox, {.page = 2, .container = "fraPitchDiameter(1)", .locked = true}};
  Control txtSprocketNumberofTeeth{*this, "txtSprocketNumberofTeeth", TextBox,
                                   {.page = 2, .container = "fraPitchDiameter(1)", .text = "20"}};
  Control sbSprocketTeeth{*this, "sbSprocketTeeth", UpDown,
                          {.page = 2, .container = "fraPitchDiameter(1)", .value = 20, .min = 7, .max = 500,
                           .buddy = "txtSprocketNumberofTeeth"}};
  ControlArray txtSprocket{*this, "txtSprocket", TextBox,
                           {E{0, {.page = 2, .container = "fraPitchDiameter(1)", .readOnly = true}},
                            E{2, {.page = 2, .container = "fraPitchDiameter(1)", .readOnly = true}},
                            E{3, {.page = 2, .container = "fraPitchDiameter(1)", .readOnly = true}}}};
  Control chkPointedTooth{*this, "chkPointedTooth", CheckBox, {.page = 2}};
  Control chkMultiStrand{*this, "chkMultiStrand", CheckBox, {.page = 2}};
  Control txtMultiStrand{*this, "txtMultiStrand", TextBox, {.page = 2}};
  Control udMultiStrand{*this, "udMultiStrand", UpDown, {.page = 2, .value = 1, .min = 1, .max = 8, .buddy = "txtMultiStrand"}};
  Control chkDoublePitchSingleDuty{*this, "chkDoublePitchSingleDuty", CheckBox, {.page = 2, .text = "Double pitch single duty"}};
  Control dwgSprocketPitchDiameter{*this, "dwgSprocketPitchDiameter", TextBox, {.page = 2, .container = "fraShow(2)"}};
  Control dwgSprocketHubDiameter{*this, "dwgSprocketHubDiameter", TextBox, {.page = 2, .container = "fraShow(2)"}};
  Control dwgSprocketHubProjection{*this, "dwgSprocketHubProjection", TextBox, {.page = 2, .container = "fraShow(2)"}};

  // ---- Page 3: timing-belt pulleys -----------------------------------------
  Control cmbGearBeltLetter{*this, "cmbGearBeltLetter", ComboBox,
                            {.page = 3, .text = "0.200in Pitch 'XL'", .locked = true}};
  Control cmbGearBeltWidth{*this, "cmbGearBeltWidth", ComboBox,
                           {.page = 3, .text = "0.250in Belt Width", .locked = true}};
  Control cmbFlange{*this, "cmbFlange", ComboBox, {.page = 3, .locked = true}};
  Control txtGearBeltNumberOfTeeth{*this, "txtGearBeltNumberOfTeeth", TextBox,
                                   {.page = 3, .text = "40"}};
  Control sbGearBeltTeeth{*this, "sbGearBeltTeeth", UpDown,
                          {.page = 3, .value = 40, .min = 7, .max = 500, .buddy = "txtGearBeltNumberOfTeeth"}};
  Control chkCreateGearBeltCircularPattern{*this, "chkCreateGearBeltCircularPattern", CheckBox,
                                           {.page = 3, .text = "Create tooth pattern"}};
  ControlArray txtGearBelt{*this, "txtGearBelt", TextBox,
                           {E{0, {.page = 3, .readOnly = true,
                                  .toolTip = "This value may not be edited."}},
                            E{1, {.page = 3}},
                            E{2, {.page = 3}},
                            E{3, {.page = 3, .readOnly = true}},
                            E{4, {.page = 3}},
                            E{5, {.page = 3}}}};
  Control fraHTSWarning{*this, "fraHTSWarning", Frame, {.page = 3, .text = "HTS Warning", .visible = false}};
  Control lblHTSWarning{*this, "lblHTSWarning", Label,
                        {.page = 3, .container = "fraHTSWarning",
                         .text = "Parts created with HTS or HTD Belt types should not be used for manufacturing. "
                                 "The tooth geometry is an approximate representation."}};
  ControlArray dwgGearBelt{*this, "dwgGearBelt", TextBox,
                           {E{0, {.page = 3, .container = "fraShow(3)"}}, E{2, {.page = 3, .container = "fraShow(3)"}},
                            E{4, {.page = 3, .container = "fraShow(3)"}}}};
  Control dwgGearBeltHubDiameter{*this, "dwgGearBeltHubDiameter", TextBox, {.page = 3, .container = "fraShow(3)"}};
  Control dwgGearBeltHubProjection{*this, "dwgGearBeltHubProjection", TextBox, {.page = 3, .container = "fraShow(3)"}};

  // ---- Page 4: V-belt and Poly-V pulleys -----------------------------------
  Control cmbVBeltPulleys{*this, "cmbVBeltPulleys", ComboBox, {.page = 4, .locked = true}};
  Control chkDeepGroove{*this, "chkDeepGroove", CheckBox, {.page = 4}};
  Control chkMultiGroove{*this, "chkMultiGroove", CheckBox, {.page = 4}};
  Control txtMultiGroove{*this, "txtMultiGroove", TextBox, {.page = 4}};
  Control sbMultiGroove{*this, "sbMultiGroove", UpDown, {.page = 4, .value = 1, .min = 1, .max = 30, .buddy = "txtMultiGroove"}};
  Control txtPulleyPitch{*this, "txtPulleyPitch", TextBox, {.page = 4, .text = "5.0000in"}};
  Control txtPulleyOD{*this, "txtPulleyOD", TextBox,
                      {.page = 4, .text = "5.250in", .readOnly = true}};
  Control dwgPulleyPitchDiameter{*this, "dwgPulleyPitchDiameter", TextBox, {.page = 4, .container = "fraShow(4)"}};
  Control dwgPulleyOD{*this, "dwgPulleyOD", TextBox, {.page = 4, .container = "fraShow(4)"}};
  Control dwgPulleyHubDiameter{*this, "dwgPulleyHubDiameter", TextBox, {.page = 4, .container = "fraShow(4)"}};
  Control dwgPulleyHubProjection{*this, "dwgPulleyHubProjection", TextBox, {.page = 4, .container = "fraShow(4)"}};

  // ---- Page 5: worm gears --------------------------------------------------
  Control cmbDiametralModule{*this, "cmbDiametralModule", ComboBox,
                             {.page = 5, .items = {"Diametral pitches", "Module pitches"},
                              .locked = true}};
  Control cmbWormToothProportions{*this, "cmbWormToothProportions", ComboBox,
                                  {.page = 5, .locked = true}};
  Control cmbWormDiametralPitch{*this, "cmbWormDiametralPitch", ComboBox, {.page = 5, .locked = true}};
  ControlArray optWormCreate{*this, "optWormCreate", OptionButton,
                             {E{0, {.page = 5, .text = "Worm w/Gear", .value = 1}}, E{1, {.page = 5, .text = "Worm only"}},
                              E{2, {.page = 5, .text = " Gear  only"}}}};
  Control txtWormThreads{*this, "txtWormThreads", TextBox, {.page = 5}};
  Control udWormThreads{*this, "udWormThreads", UpDown, {.page = 5, .value = 1, .min = 1, .max = 20, .buddy = "txtWormThreads"}};
  Control cmbHand{*this, "cmbHand", ComboBox, {.page = 5, .locked = true}};
  ControlArray chkCreateAssembly{*this, "chkCreateAssembly", CheckBox, {E{5, {.page = 5, .visible = false}}}};
  ControlArray txtWorm{*this, "txtWorm", TextBox,
                       {E{0, {.page = 5, .label = "Number of teeth:", .text = "28"}},
                        E{1, {.page = 5, .label = "Pressure angle:"}},
                        E{2, {.page = 5, .label = "Gear pitch dia.:", .readOnly = true}},
                        E{3, {.page = 5, .label = "Gear O.D.:", .readOnly = true}},
                        E{4, {.page = 5, .label = "Gear face width:", .text = "0.625in"}},
                        E{5, {.page = 5, .label = "Addendum:", .readOnly = true}},
                        E{6, {.page = 5, .label = "Dedendum:", .readOnly = true}},
                        E{7, {.page = 5, .label = "Center distance:", .readOnly = true}},
                        E{8, {.page = 5, .label = "Fillet radius:", .readOnly = true}},
                        E{9, {.page = 5, .label = "Worm pitch dia.:", .text = "1.143in"}},
                        E{10, {.page = 5, .label = "Worm length:", .text = "1.375in"}},
                        E{11, {.page = 5, .label = "Worm O.D.:", .readOnly = true}},
                        E{12, {.page = 5, .label = "Worm lead angle:"}},
                        E{13, {.page = 5, .label = "Worm lead:", .text = "0.157079in"}},
                        E{14, {.page = 5, .label = "Worm gear lead"}}}};
  Control sbWormNumberofTeeth{*this, "sbWormNumberofTeeth", UpDown,
                              {.page = 5, .value = 28, .min = 6, .max = 500, .buddy = "txtWorm(0)"}};
  Control txtWormDiametralPitch{*this, "txtWormDiametralPitch", TextBox, {.page = 5, .readOnly = true}};
  Control txtWormModularPitch{*this, "txtWormModularPitch", TextBox, {.page = 5, .readOnly = true}};
  Control cmdWormHelixAngle{*this, "cmdWormHelixAngle", CommandButton, {.page = 5, .text = "?"}};
  Control cmdGearFaceWidthInfo{*this, "cmdGearFaceWidthInfo", CommandButton, {.page = 5, .text = "?"}};
  Control dwgWormPitchDiameter{*this, "dwgWormPitchDiameter", TextBox, {.page = 5, .container = "fraShow(5)"}};
  Control dwgWormGearPitchDiameter{*this, "dwgWormGearPitchDiameter", TextBox, {.page = 5, .container = "fraShow(5)"}};
  Control dwgCenterDistance{*this, "dwgCenterDistance", TextBox, {.page = 5, .container = "fraShow(5)"}};
  Control dwgWormLength{*this, "dwgWormLength", TextBox, {.page = 5, .container = "fraShow(5)"}};
  Control dwgWormHubDiameter{*this, "dwgWormHubDiameter", TextBox, {.page = 5, .container = "fraShow(5)"}};
  Control dwgWormHubProjection{*this, "dwgWormHubProjection", TextBox, {.page = 5, .container = "fraShow(5)"}};

  // ---- Page 6: involute splines --------------------------------------------
  Control cmbPressureAngle{*this, "cmbPressureAngle", ComboBox,
                           {.page = 6, .items = {"30.0 Pressure angle", "37.5 Pressure angle", "45.0 Pressure angle",
                                      "Non-standard pressure angle!"},
                            .locked = true}};
  Control txtNonStandardPA{*this, "txtNonStandardPA", TextBox, {.page = 6, .readOnly = true}};
  Control cmbSplineDP{*this, "cmbSplineDP", ComboBox, {.page = 6, .locked = true}};
  Control cmbFit{*this, "cmbFit", ComboBox,
                 {.page = 6, .items = {"Fillet root, side fit", "Flat root, side fit", "Flat root, major diameter fit"},
                  .locked = true}};
  Control cmbClassFit{*this, "cmbClassFit", ComboBox, {.page = 6, .text = "Class 5", .locked = true}};
  ControlArray optSplineInternal{*this, "optSplineInternal", OptionButton,
                                 {E{0, {.page = 6, .text = "Internal / External"}}, E{1, {.page = 6, .text = "External Only"}},
                                  E{2, {.page = 6, .text = "Internal Only"}}}};
  Control txtSplineNumberofTeeth{*this, "txtSplineNumberofTeeth", TextBox, {.page = 6}};
  Control udSpline{*this, "udSpline", UpDown, {.page = 6, .value = 16, .min = 6, .max = 60, .buddy = "txtSplineNumberofTeeth"}};
  Control txtSplineOD{*this, "txtSplineOD", TextBox, {.page = 6, .text = "8.0000in"}};
  Control txtSplineIntLength{*this, "txtSplineIntLength", TextBox, {.page = 6, .text = "1.0000in"}};
  Control txtSplineExtLength{*this, "txtSplineExtLength", TextBox, {.page = 6, .text = "6.0000in"}};
  Control txtSpaceWidthInternal{*this, "txtSpaceWidthInternal", TextBox,
                                {.page = 6, .text = "0.6283in"}};
  Control txtToothThicknessExternal{*this, "txtToothThicknessExternal", TextBox,
                                    {.page = 6, .text = "0.6283in"}};
  ControlArray txtSpline{*this, "txtSpline", TextBox,
                         {E{0, {.page = 6, .readOnly = true}},
                          E{1, {.page = 6, .readOnly = true}},
                          E{2, {.page = 6, .readOnly = true}},
                          E{3, {.page = 6, .readOnly = true}},
                          E{4, {.page = 6, .readOnly = true}},
                          E{5, {.page = 6, .readOnly = true}},
                          E{6, {.page = 6, .readOnly = true}},
                          E{7, {.page = 6, .readOnly = true}},
                          E{8, {.page = 6, .readOnly = true}},
                          E{9, {.page = 6, .readOnly = true}},
                          E{10, {.page = 6, .readOnly = true}},
                          E{11, {.page = 6, .readOnly = true}},
                          E{12, {.page = 6, .readOnly = true}},
                          E{13, {.page = 6, .readOnly = true}},
                          E{14, {.page = 6, .readOnly = true}}}};
  ControlArray cmdSpline{*this, "cmdSpline", CommandButton,
                         {E{0, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{1, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{2, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{3, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{4, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{5, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{6, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{7, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{8, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{9, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{10, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{11, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{12, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{13, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{14, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{15, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}},
                          E{16, {.page = 6, .toolTip = kInfoTip, .width = 165, .height = 150}}}};
  ControlArray dwgSpline{*this, "dwgSpline", TextBox,
                         {E{3, {.page = 6, .container = "fraShow(6)"}}, E{5, {.page = 6, .container = "fraShow(6)"}},
                          E{7, {.page = 6, .container = "fraShow(6)"}}, E{8, {.page = 6, .container = "fraShow(6)"}},
                          E{9, {.page = 6, .container = "fraShow(6)"}}, E{10, {.page = 6, .container = "fraShow(6)"}},
                          E{15, {.page = 6, .container = "fraShow(6)"}}, E{16, {.page = 6, .container = "fraShow(6)"}}}};

  // ---- Page 7: mounting ----------------------------------------------------
  ControlArray chkHub{*this, "chkHub", CheckBox,
                      {E{1, {.page = 7, .text = "Hub / c'bore 1st side"}}, E{2, {.page = 7, .text = "Hub / c'bore 2nd side"}}}};
  Control cmbSettings{*this, "cmbSettings", ComboBox, {.page = 7, .text = "No hub selected", .locked = true}};
  Control txtHubDiameter{*this, "txtHubDiameter", TextBox, {.page = 7, .text = "0.000"}};
  Control txtHubProjection{*this, "txtHubProjection", TextBox,
                           {.page = 7, .text = "0.000",
                            .toolTip = "Entering a negative number will create a counter bore."}};
  Control txtFillet{*this, "txtFillet", TextBox, {.page = 7, .text = "0.000"}};
  Control cmbKeySeat{*this, "cmbKeySeat", ComboBox,
                     {.page = 7, .text = "None",
                      .items = {"None", "ANSI standard square keyway", "ANSI standard rectangular keyway",
                                "British standard (metric) keyway", "Split tapered bushing"},
                      .listIndex = 0, .locked = true}};
  Control chkSetScrew{*this, "chkSetScrew", CheckBox, {.page = 7, .text = "Standard set screw"}};
  Control cmbTaperBushing{*this, "cmbTaperBushing", ComboBox, {.page = 7, .locked = true}};
  Control imgBushings{*this, "imgBushings", Image, {.page = 7}};
  // Tells when the taper bushing's table builds the first hub larger than typed.
  Control lblBushingHubNote{*this, "lblBushingHubNote", Label, {.page = 7}};
  ControlArray txtBore{*this, "txtBore", TextBox,
                       {E{1, {.page = 7}}, E{2, {.page = 7, .text = "0.000in"}}}};
  ControlArray dwgMounting{*this, "dwgMounting", TextBox,
                           {E{0, {.page = 7, .container = "fraShow(7)"}}, E{1, {.page = 7, .container = "fraShow(7)"}},
                            E{2, {.page = 7, .container = "fraShow(7)"}}, E{3, {.page = 7, .container = "fraShow(7)"}}}};
};

}  // namespace rovindel
