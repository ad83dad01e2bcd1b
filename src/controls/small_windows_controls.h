// The controls of the three small windows without engineering content: the
// about box AbtTessivane, the tip window frmTip and the splash window frmSplash.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/animation_player.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class AboutWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;

 public:
  AboutWindowControls();

  Control picIcon{*this, "picIcon", Image, {.picture = "Rovindel"}};
  Control lblTitle{*this, "lblTitle", Label, {.text = "Rovindel"}};
  Control lblVersion{*this, "lblVersion", Label};
  Control lblEmail{*this, "lblEmail", Label};
  Control lblDisclaimer{*this, "lblDisclaimer", Label};
  Control lblConnect{*this, "lblConnect", Label};
  Control cmdConnect{*this, "cmdConnect", CommandButton, {.text = "Co&nnect..."}};
  Control cmdOK{*this, "cmdOK", CommandButton, {.text = "OK"}};
};

class TipWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;

 public:
  TipWindowControls();

  Control picTip{*this, "picTip", Image, {.picture = "Tip"}};
  Control lblHeading{*this, "lblHeading", Label, {.text = "Did you know..."}};
  Control lblTipText{*this, "lblTipText", Label};
  Control chkLoadTipsAtStartup{*this, "chkLoadTipsAtStartup", CheckBox, {.text = "&Show Tips at Startup"}};
  Control cmdNextTip{*this, "cmdNextTip", CommandButton, {.text = "&Next Tip"}};
  Control cmdOK{*this, "cmdOK", CommandButton, {.text = "OK"}};

  // The lines of the tips file, and the number (from 1) of the tip shown.
  std::vector<std::string> tips;
  int currentTip = 0;
};

// The notice of a newer release, frmUpdateAvailable.
class UpdateAvailableWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;

 public:
  UpdateAvailableWindowControls();

  Control lblNotify{*this, "lblNotify", Label};
  Control cmdConnect{*this, "cmdConnect", CommandButton, {.text = "&Connect"}};
  Control cmdOK{*this, "cmdOK", CommandButton, {.text = "&OK"}};
  Control chkDontShowAgain{*this, "chkDontShowAgain", CheckBox,
                           {.text = "Do not check web site for a newer version on start-up."}};
  // The address Connect opens, set by the load step.
  std::string address;
};

class SplashWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;

 public:
  SplashWindowControls();

  Control Frame1{*this, "Frame1", Frame};
  Control imgLogo{*this, "imgLogo", Image, {.container = "Frame1", .picture = "Rovindel"}};
  Control lblProductName{*this, "lblProductName", Label, {.container = "Frame1"}};
  Control lblForSolid{*this, "lblForSolid", Label, {.container = "Frame1"}};
  Control lblVersion{*this, "lblVersion", Label, {.container = "Frame1"}};
  forms::AnimationPlayer Animation1{*this, "Animation1", {.container = "Frame1", .visible = false}};
};

}  // namespace rovindel
