// The controls of the addendum modification window frmAddModCoef, and the
// limits, virtual tooth counts and coefficients it works on; they outlive
// the window's closing.
#pragma once

#include <array>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class AddModCoefWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;
  using ControlArray = forms::ControlArray;
  using E = forms::ControlArray::Element;

 public:
  AddModCoefWindowControls();

  Control Frame1{*this, "Frame1", Frame,
                 {.text = "Limit Values of the Addendum Modification Coefficient", .left = 0, .top = 75, .width = 7215,
                  .height = 5115}};
  Control Frame3{*this, "Frame3", Frame,
                 {.container = "Frame1", .text = "Addendum modification coefficients", .left = 225, .top = 300,
                  .width = 3165, .height = 4665}};
  Control fraPinion{*this, "fraPinion", Frame,
                    {.container = "Frame3", .text = "Pinion", .left = 150, .top = 300, .width = 2790, .height = 1290}};
  Control txtCoefficientPinion{*this, "txtCoefficientPinion", TextBox,
                               {.container = "fraPinion", .label = "x1 =", .readOnly = true, .backColor = 0xE0E0E0,
                                .toolTip = "Addendum modification coefficient, pinion", .left = 1200, .top = 375,
                                .width = 1440, .height = 315}};
  Control Label2{*this, "Label2", Label,
                 {.container = "fraPinion", .text = "Addendum Modification:", .left = 150, .top = 750, .width = 1065,
                  .height = 390}};
  Control txtAddModPinion{*this, "txtAddModPinion", TextBox,
                          {.container = "fraPinion", .label = "Addendum Modification:", .readOnly = true,
                           .backColor = 0xE0E0E0, .toolTip = "Addendum modification (pinion)", .left = 1200,
                           .top = 825, .width = 1440, .height = 315}};
  Control fraGear{*this, "fraGear", Frame,
                  {.container = "Frame3", .text = "Gear", .left = 150, .top = 1650, .width = 2790, .height = 1290}};
  Control txtCoefficientGear{*this, "txtCoefficientGear", TextBox,
                             {.container = "fraGear", .label = "x2 =", .readOnly = true, .backColor = 0xE0E0E0,
                              .toolTip = "Addendum modification coefficient, gear", .left = 1200, .top = 375,
                              .width = 1440, .height = 315}};
  Control Label3{*this, "Label3", Label,
                 {.container = "fraGear", .text = "Addendum Modification:", .left = 150, .top = 750, .width = 1065,
                  .height = 390}};
  Control txtAddModGear{*this, "txtAddModGear", TextBox,
                        {.container = "fraGear", .label = "Addendum Modification:", .readOnly = true,
                         .backColor = 0xE0E0E0, .toolTip = "Addendum modification (gear)", .left = 1200, .top = 825,
                         .width = 1440, .height = 315}};
  Control txtSumAddModCoef{*this, "txtSumAddModCoef", TextBox,
                           {.container = "Frame3", .label = "Σx =", .text = "0.00",
                            .toolTip = "Sum of the addendum modification coefficients", .left = 1125, .top = 3075,
                            .width = 975, .height = 315}};
  Control udSumAddModCoef{*this, "udSumAddModCoef", UpDown,
                          {.container = "Frame3", .min = -32768, .max = 32767, .left = 2100, .top = 3075,
                           .width = 240, .height = 315}};
  Control txtVariation{*this, "txtVariation", TextBox,
                       {.container = "Frame3", .label = "λ =", .text = "0.00", .toolTip = "Variation", .left = 1125,
                        .top = 3525, .width = 975, .height = 315}};
  Control udVariation{*this, "udVariation", UpDown,
                      {.container = "Frame3", .min = -32768, .max = 32767, .left = 2101, .top = 3525, .width = 240,
                       .height = 315}};
  Control lblVariationNote{*this, "lblVariationNote", Label,
                           {.container = "Frame3",
                            .text = "0,5 < λ < 0,75 for speed-reducing gears\r0 < λ < 0,5 for speed-increasing gears",
                            .left = 75, .top = 3975, .width = 3030, .height = 570}};
  Control Frame2{*this, "Frame2", Frame,
                 {.container = "Frame1", .text = "Sum of addendum modification coefficients", .left = 3525, .top = 300,
                  .width = 3540, .height = 3240}};
  Control frarecommended{*this, "frarecommended", Frame,
                         {.container = "Frame2", .text = "Recommended Limits", .left = 150, .top = 300, .width = 3240,
                          .height = 1290}};
  ControlArray txtSumRecLimit{*this,
                              "txtSumRecLimit",
                              TextBox,
                              {E{0, {.container = "frarecommended", .label = "Upper Limit:", .text = "0.0",
                                     .readOnly = true, .backColor = 0xE0E0E0, .left = 1650, .top = 375,
                                     .width = 1440, .height = 315}},
                               E{1, {.container = "frarecommended", .label = "Lower Limit:", .text = "0.0",
                                     .readOnly = true, .backColor = 0xE0E0E0, .left = 1650, .top = 825,
                                     .width = 1440, .height = 315}}}};
  Control fraConventional{*this, "fraConventional", Frame,
                          {.container = "Frame2", .text = "Conventional Limits", .left = 150, .top = 1725,
                           .width = 3240, .height = 1290}};
  ControlArray txtSumConvLimit{*this,
                               "txtSumConvLimit",
                               TextBox,
                               {E{0, {.container = "fraConventional", .label = "Upper Limit:", .text = "0.0",
                                      .readOnly = true, .backColor = 0xE0E0E0, .left = 1650, .top = 375,
                                      .width = 1440, .height = 315}},
                                E{1, {.container = "fraConventional", .label = "Lower Limit:", .text = "0.0",
                                      .readOnly = true, .backColor = 0xE0E0E0, .left = 1650, .top = 825,
                                      .width = 1440, .height = 315}}}};
  Control Label4{*this, "Label4", Label,
                 {.container = "Frame1", .text = "Caution: This feature has not been thoroughly checked and tested.",
                  .left = 3900, .top = 3750, .width = 2790, .height = 540}};
  Control cmdCancel{*this, "cmdCancel", CommandButton,
                    {.container = "Frame1", .text = "&Cancel", .left = 4050, .top = 4425, .width = 1140, .height = 540}};
  Control cmdOK{*this, "cmdOK", CommandButton,
                {.container = "Frame1", .text = "&OK", .left = 5400, .top = 4425, .width = 1140, .height = 540}};

  // Kept while the window is closed.
  std::array<double, 2> ConvLimit{};  // (0) upper, (1) lower
  std::array<double, 2> RecLimit{};
  float VirtualTeethPinion = 0;
  float VirtualTeethGear = 0;
  float VirtualTeethSum = 0;
  double CoefSum = 0;
  double CoefPinion = 0;
  double CoefGear = 0;
  double ModPinion = 0;
  double ModGear = 0;
};

}  // namespace rovindel
