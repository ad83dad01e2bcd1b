#include "ui/main/main_window_lifecycle.h"

#include <initializer_list>

#include "standards/standard_lists.h"
#include "ui/main/main_window_settings.h"
#include "ui/main/main_window_state.h"
#include "ui/main/mesh_preview_controls.h"

namespace rovindel {

namespace {

// The pause button of the spur preview.
constexpr int16_t kPauseButton = 3;

}  // namespace

void Form_Activate(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbToothProportions.Locked = true;
  w.cmbBevelDiametralPitch.Locked = true;
  w.cmbTaperBushing.Locked = true;
  LoadStandardLists(program);
}

void Form_Unload(Program& program, int16_t&) {
  cmdPIC_MouseDown(program, kPauseButton, 0, 0, 0, 0);
  // The pause above stops a play of the spur page only; a play of the bevel
  // page must not go on drawing into a closed window either.
  MainState(program).BevelStopFlag = true;
  // The next window starts without a spline pitch, as its class list does.
  MainState(program).LastSplinePitchText.clear();
  // The window closes even when the settings file cannot keep the setting.
  try {
    SaveSetting(program, "Show Picture", program.main.chkShowPicture.Value() != forms::kUnchecked ? "True" : "False");
  } catch (const RuntimeError& e) {
    ShowSettingsNotSaved(program, e);
  }
  program.session.SWDoc = nullptr;
  program.session.SWApp = nullptr;
  for (forms::Form* window :
       std::initializer_list<forms::Form*>{&program.options, &program.annotations, &program.about, &program.tip,
                                           &program.splash, &program.updateAvailable, &program.addModCoef,
                                           &program.backlash})
    window->Unload();
}

}  // namespace rovindel
