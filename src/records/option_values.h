// Option results the builders and the design-file writers read as
// program-wide values rather than from the options window's controls. The
// precision and the values below it start as the options window first shows
// them and follow their controls as they change once the window is attached
// (`ui/dialogs/options_window`); an opened design puts its own precision,
// spur curves and quality classes here, which the window shows when it opens.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rovindel {

// The start-up choice the options begin with: the CAD session that ran last.
inline constexpr const char* kStartupFromLastSession = "Use CAD version from last session";

struct OptionValues {
  // The host program the CAD session starts, as the options window's
  // start-up list names it; the options window saves it with the settings.
  std::string StartupOption = kStartupFromLastSession;
  // The bevel pair's AGMA quality classes as their lists show them.
  std::string BevelClassGear = "None";
  std::string BevelClassPinion = "None";
  // Before the tooth pattern: 0 make it without asking, 1 always ask,
  // 2 ask only when the tooth count exceeds MinimumInquiry.
  int16_t ToothPatternInquiry = 0;
  int16_t MinimumInquiry = 0;
  // The worm page's tooth-flank curve mode, 0 splines or 2 arcs; the worm
  // builder makes its own curves and does not read it.
  int16_t WormToothCreation = 0;
  // The involute precision list's choice: 0 medium, 1 high, 2 low, -1 none.
  int16_t InvolutePrecision = 0;
  // The spur modification list's choice: 0 the tooth proportions take the
  // addendum modification from the standard's tables, 1 as the designer
  // sets it.
  int16_t AllowModification = 0;
  // 1 while the pin diameters and measurements are kept as the calculator
  // last showed them rather than worked out again before they are written.
  int16_t KeepPinValues = 0;
  // 1 while a spline is drawn with its least actual space width and its
  // greatest actual tooth thickness, 0 with the other limits.
  int16_t SplineSpaceAndTooth = 1;
  // The AGMA quality classes as their lists show them, per member.
  std::string SpurClassGear = "None";
  std::string SpurClassPinion = "None";
  std::string HelicalClassGear = "None";
  std::string HelicalClassPinion = "None";

  // What the builders draw beside the tooth, each 1 while its box is ticked:
  // the flank's points fixed in its sketch, the auxiliary sketch and its
  // circles, and the auxiliary sketch hidden once drawn.
  int16_t FixInvoluteSketch = 1;
  int16_t AuxiliarySketches = 1;
  int16_t AuxiliaryPitchCircle = 1;
  int16_t AuxiliaryAddendumCircle = 1;
  int16_t AuxiliaryDedendumCircle = 1;
  int16_t AuxiliaryBaseCircle = 1;
  int16_t HideAuxiliarySketch = 0;
  // What Create and its steps take of the options window.
  std::string TemplateName;  // the new part's template; empty: the host's default
  // 1 while every tooth profile is drawn with arcs, whatever its list says.
  int16_t OverrideCurves = 0;
  // The curve lists' choices of the spur, bevel and spline profiles: 0 the
  // two-dimensional splines; the spur list's -1 takes them too.
  int16_t SpurCurves = 0;
  int16_t BevelCurves = 0;
  int16_t SplineCurves = 0;
  // 1 while the keyway sits on a tooth-space centre: 0 the gear's, 1 the
  // pinion's.
  std::array<int16_t, 2> KeyOnToothSpace{1, 1};

  bool operator==(const OptionValues&) const = default;
};

}  // namespace rovindel
