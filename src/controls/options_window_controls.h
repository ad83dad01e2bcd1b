// The controls of the options window frmOptions that the commands and the
// builders read as the live option values. The window's load step and its
// pages fill and handle them; the states here are the window's design
// states, the ones a fresh window shows before the store is read.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class OptionsWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;
  using ControlArray = forms::ControlArray;
  using E = forms::ControlArray::Element;

 public:
  OptionsWindowControls();

  // ---- General page --------------------------------------------------------
  Control chkFixInvoluteSketch{*this, "chkFixInvoluteSketch", CheckBox,
                               {.text = "Fix Involute Sketch", .value = forms::kChecked}};
  Control chkHideSketch{*this, "chkHideSketch", CheckBox, {.text = "Hide sketch on creation"}};
  Control chkAuxiliarySketches{*this, "chkAuxiliarySketches", CheckBox,
                               {.text = "Draw Auxiliary Sketches", .value = forms::kChecked}};
  Control chkPitchDiameter{*this, "chkPitchDiameter", CheckBox, {.text = "Pitch Diameter", .value = forms::kChecked}};
  Control chkAddendumDiameter{*this, "chkAddendumDiameter", CheckBox,
                              {.text = "Addendum Diameter", .value = forms::kChecked}};
  Control chkDedendumDiameter{*this, "chkDedendumDiameter", CheckBox,
                              {.text = "Dedendum Diameter", .value = forms::kChecked}};
  Control chkBaseDiameter{*this, "chkBaseDiameter", CheckBox, {.text = "Base Diameter", .value = forms::kChecked}};
  // List index 0 medium, 1 high, 2 low.
  Control cmbPrecision{*this, "cmbPrecision", ComboBox,
                       {.text = "Medium", .items = {"Medium", "High", "Low"}, .listIndex = 0, .locked = true}};
  Control txtTemplateName{*this, "txtTemplateName", TextBox};
  Control chkOverRide{*this, "chkOverRide", CheckBox,
                      {.text = "Automatically over ride the creation of 2d splines with arcs."}};

  // ---- Tooth creation of the spur, bevel and spline pages: 0 splines, 1 arcs
  Control cmbSpline{*this, "cmbSpline", ComboBox,
                    {.text = "Spline", .items = {"Spline", "Arcs"}, .listIndex = 0, .locked = true}};
  Control cmbBevelSplineArcs{*this, "cmbBevelSplineArcs", ComboBox,
                             {.text = "Spline", .items = {"Spline", "Arcs"}, .listIndex = 0, .locked = true}};
  Control cmbSplineSplineArcs{*this, "cmbSplineSplineArcs", ComboBox,
                              {.text = "Spline", .items = {"Spline", "Arcs"}, .listIndex = 0, .locked = true}};

  // ---- Spur page -------------------------------------------------------------
  // Whether the tooth proportions take the addendum modification
  // automatically (0) or as the designer sets it (1).
  Control cmbAllowModification{*this, "cmbAllowModification", ComboBox,
                               {.text = "Automatic only", .items = {"Automatic only", "Manual only"}, .listIndex = 0,
                                .locked = true}};
  // The keyway of each member on a tooth-space centre.
  ControlArray chkKeyPos{*this, "chkKeyPos", CheckBox,
                         {E{0, {.text = "On gear tooth space center", .value = forms::kChecked}},
                          E{1, {.text = "On pinion tooth space center", .value = forms::kChecked}}}};

  // ---- Bevel page: the bevel addendum modification set by hand -------------
  Control chkBevelModification{*this, "chkBevelModification", CheckBox};

  // ---- The pictures of the main window's pin button -------------------------
  Control PinUp{*this, "PinUp", Image, {.visible = false, .picture = "PinUp"}};
  Control PinDown{*this, "PinDown", Image, {.visible = false, .picture = "PinDown"}};
};

}  // namespace rovindel
