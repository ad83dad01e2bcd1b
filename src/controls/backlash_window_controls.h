// The controls of the backlash window frmBacklash, and what the window keeps
// from one showing to the next: the recommended range, the two backlash
// values being edited, the step of the up-down buttons and the fine-pitch
// designation.
#pragma once

#include <string>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class BacklashWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;
  using ControlArray = forms::ControlArray;
  using E = forms::ControlArray::Element;

 public:
  BacklashWindowControls();

  Control fraBacklash{*this, "fraBacklash", Frame,
                      {.text = "AGMA Recommended Backlash Range", .left = 75, .top = 75, .width = 4440, .height = 2865}};
  ControlArray lblBacklash{
      *this,
      "lblBacklash",
      Label,
      {E{0, {.container = "fraBacklash", .text = "AGMA range:", .left = 750, .top = 450, .width = 1140, .height = 240}},
       E{1, {.container = "fraBacklash", .text = "Backlash, Gear:", .left = 750, .top = 1725, .width = 1365,
             .height = 240}},
       E{2, {.container = "fraBacklash", .text = "Fine pitch backlash designation:", .left = 750, .top = 1050,
             .width = 1590, .height = 465}},
       E{3, {.container = "fraBacklash", .text = "Backlash, Pinion:", .left = 750, .top = 2250, .width = 1365,
             .height = 240}}}};
  Control txtRange{*this, "txtRange", TextBox,
                   {.container = "fraBacklash", .left = 2175, .top = 375, .width = 1440, .height = 315}};
  // The up-down buttons act only through their click handlers; their own
  // position is never read, so it has room to move either way.
  Control txtBacklashDesignation{
      *this, "txtBacklashDesignation", TextBox,
      {.container = "fraBacklash", .text = "A", .left = 2550, .top = 1050, .width = 825, .height = 315}};
  Control udBacklashDesignation{*this, "udBacklashDesignation", UpDown,
                                {.container = "fraBacklash", .min = -32768, .max = 32767, .left = 3375,
                                 .top = 1050, .width = 240, .height = 315}};
  Control txtGearBacklash{*this, "txtGearBacklash", TextBox,
                          {.container = "fraBacklash", .left = 2250, .top = 1650, .width = 1140, .height = 315}};
  Control udGearBacklash{*this, "udGearBacklash", UpDown,
                         {.container = "fraBacklash", .min = -32768, .max = 32767, .left = 3375, .top = 1650,
                          .width = 240, .height = 315}};
  Control txtPinionBacklash{*this, "txtPinionBacklash", TextBox,
                            {.container = "fraBacklash", .left = 2250, .top = 2175, .width = 1140, .height = 315}};
  Control udPinionBacklash{*this, "udPinionBacklash", UpDown,
                           {.container = "fraBacklash", .min = -32768, .max = 32767, .left = 3375, .top = 2175,
                            .width = 240, .height = 315}};
  Control cmdApply{*this, "cmdApply", CommandButton, {.text = "&Apply", .left = 525, .top = 3000, .width = 1065, .height = 390}};
  Control cmdCancel{*this, "cmdCancel", CommandButton,
                    {.text = "&Cancel", .left = 1725, .top = 3000, .width = 1065, .height = 390}};
  Control cmdOK{*this, "cmdOK", CommandButton, {.text = "&OK", .left = 2925, .top = 3000, .width = 1065, .height = 390}};

  // Kept while the window is closed.
  float RangeMin = 0;
  float RangeMax = 0;
  double GearBacklashValue = 0;
  double PinionBacklashValue = 0;
  float BacklashStep = 0;
  // The spur set's tooth-thickness class that the designer chose; the box
  // goes back to its design text when the window closes, the choice does not.
  std::string designation = "A";
};

}  // namespace rovindel
