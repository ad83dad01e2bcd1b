// The controls of the bevel information window frmMoreBevelInformation: six
// rows of term, value box and symbol, the marker of the value the model is
// built from, and the buttons; and what the window keeps from one showing to
// the next, the open group and its help text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class MoreBevelInformationControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;
  using ControlArray = forms::ControlArray;
  using E = forms::ControlArray::Element;

 public:
  MoreBevelInformationControls();

  static constexpr int kRows = 6;
  static constexpr double kRowPitch = 450;
  static constexpr const char* kMarkerTip =
      "The value next to this icon is used for creating the model geometry.";

  Control lblTermHeading{*this, "lblTermHeading", Label, {.text = "Term", .left = 150, .top = 75, .width = 1365, .height = 240}};
  Control lblValueHeading{*this, "lblValueHeading", Label,
                          {.text = "Value", .left = 2700, .top = 75, .width = 1065, .height = 240}};
  Control lblSymbolHeading{*this, "lblSymbolHeading", Label,
                           {.text = "Symbol", .left = 4050, .top = 75, .width = 915, .height = 240}};
  ControlArray lblTerm{*this, "lblTerm", Label,
                       {E{0, {.left = 75, .top = 525, .width = 2415, .height = 240}},
                        E{1, {.left = 75, .top = 975, .width = 2415, .height = 240}},
                        E{2, {.left = 75, .top = 1425, .width = 2415, .height = 240}},
                        E{3, {.left = 75, .top = 1875, .width = 2415, .height = 240}},
                        E{4, {.left = 75, .top = 2325, .width = 2415, .height = 240}},
                        E{5, {.left = 75, .top = 2775, .width = 2415, .height = 240}}}};
  ControlArray txtMoreInfo{*this, "txtMoreInfo", TextBox,
                           {E{0, {.visible = false, .left = 2550, .top = 450, .width = 1140, .height = 315}},
                            E{1, {.visible = false, .left = 2550, .top = 900, .width = 1140, .height = 315}},
                            E{2, {.visible = false, .left = 2550, .top = 1350, .width = 1140, .height = 315}},
                            E{3, {.visible = false, .left = 2550, .top = 1800, .width = 1140, .height = 315}},
                            E{4, {.visible = false, .left = 2550, .top = 2250, .width = 1140, .height = 315}},
                            E{5, {.visible = false, .left = 2550, .top = 2700, .width = 1140, .height = 315}}}};
  ControlArray lblSymbol{*this, "lblSymbol", Label,
                         {E{0, {.left = 4050, .top = 525, .width = 990, .height = 240}},
                          E{1, {.left = 4050, .top = 975, .width = 990, .height = 240}},
                          E{2, {.left = 4050, .top = 1425, .width = 990, .height = 240}},
                          E{3, {.left = 4050, .top = 1875, .width = 990, .height = 240}},
                          E{4, {.left = 4050, .top = 2325, .width = 990, .height = 240}},
                          E{5, {.left = 4050, .top = 2775, .width = 990, .height = 240}}}};
  Control imgUseValue{*this, "imgUseValue", Image,
                      {.toolTip = kMarkerTip, .left = 3750, .top = 525, .width = 240, .height = 240}};
  Control cmdHelp{*this, "cmdHelp", CommandButton, {.text = "&Help", .left = 375, .top = 3300, .width = 1065, .height = 390}};
  Control cmdCancel{*this, "cmdCancel", CommandButton,
                    {.text = "&Cancel", .left = 1500, .top = 3300, .width = 1065, .height = 375}};
  ControlArray cmdOK{*this, "cmdOK", CommandButton,
                     {E{0, {.text = "&OK", .left = 3750, .top = 3300, .width = 1065, .height = 375}},
                      E{1, {.text = "&Apply", .left = 2625, .top = 3300, .width = 1065, .height = 375}}}};

  // Kept while the window is closed.
  int16_t intGroup = 0;
  std::string strHelp;
};

}  // namespace rovindel
