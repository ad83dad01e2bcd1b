#include "ui/dialogs/small_windows.h"

#include <chrono>
#include <fstream>
#include <random>

#include "builders/services/keep_on_top.h"
#include "platform/settings/registry.h"
#include "program/program.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr const char* kWebAddress = "https://www.tessivane.example/rovindel";
constexpr const char* kSupportAddress = "support@tessivane.example";

void SaveTipSetting(Program& program, int value) {
  program.settings.SetText(Hive::CurrentUser, kTipSettingsKey, "Show Tips at Startup", std::to_string(value));
}

void AboutForm_Load(Program& program) {
  AboutWindowControls& a = program.about;
  a.lblEmail.SetCaption(std::string(kSupportAddress) + "\r" + kWebAddress);
  a.lblVersion.SetCaption(AboutVersionLine(ThisProgramVersion()));
  a.lblDisclaimer.SetCaption(
      "Check every value Rovindel computes before parts are made from it; the designer remains responsible for the "
      "design.");
  a.lblConnect.SetCaption("Click Connect to visit the Tessivane web site and learn more about the Company and Product.");
}

void TipForm_Load(Program& program) {
  TipWindowControls& t = program.tip;
  t.chkLoadTipsAtStartup.SetValue(forms::kChecked);
  if (!LoadTips(program, program.programFolder.empty() ? std::filesystem::path() : program.programFolder / kTipsFile))
    t.lblTipText.SetCaption(std::string("That the ") + kTipsFile + " file was not found?");
}

void SplashForm_Load(Program& program) {
  SplashWindowControls& s = program.splash;
  s.lblVersion.SetCaption(SplashVersionLine(ThisProgramVersion()));
  s.lblForSolid.SetCaption("For the Rovindel CAD session");
  s.lblProductName.SetCaption("Rovindel");
  s.Animation1.Visible = true;
  // A missing clip leaves the animation empty.
  IgnoreErrors([&] {
    s.Animation1.Open((program.programFolder / "Bevel4.avi").string());
    s.Animation1.SetAutoPlay(true);
    s.Animation1.Play();
  });
  program.windows.DoEvents();
}

}  // namespace

std::string AboutVersionLine(const ProgramVersion& v) { return "Build: " + VersionText(v); }

std::string SplashVersionLine(const ProgramVersion& v) { return "Version " + VersionText(v); }

void About_Click(Program& program) {
  AboutWindowControls& a = program.about;
  SetWindowOnTop(program.main, kNotOnTop);
  a.Form_Load = [&program] { AboutForm_Load(program); };
  a.cmdOK.Click = [&a] { a.Unload(); };
  a.cmdConnect.Click = [&program] {
    if (program.shellOpen) IgnoreErrors([&] { program.shellOpen(kWebAddress); });
  };
  a.Show(forms::ShowMode::Modal);
  a.Unload();
  // A window kept on top goes back on top: the flag and its menu tick say so.
  if (program.blnKeepOnTop) SetWindowOnTop(program.main, kOnTop);
}

void TipoftheDay_Click(Program& program) {
  TipWindowControls& t = program.tip;
  SaveTipSetting(program, 1);
  t.Form_Load = [&program] { TipForm_Load(program); };
  t.chkLoadTipsAtStartup.Click = [&program] { SaveTipSetting(program, program.tip.chkLoadTipsAtStartup.Value()); };
  t.cmdNextTip.Click = [&program] { cmdNextTip_Click(program); };
  t.cmdOK.Click = [&t] { t.Unload(); };
  t.Show(forms::ShowMode::Modal);
  t.Unload();
}

bool LoadTips(Program& program, const std::filesystem::path& sFile) {
  TipWindowControls& t = program.tip;
  t.tips.clear();
  t.currentTip = 0;
  std::error_code error;
  if (sFile.empty() || !std::filesystem::is_regular_file(sFile, error)) return false;
  std::ifstream in(sFile);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    t.tips.push_back(line);
  }
  if (t.tips.empty()) return true;
  std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  t.currentTip = std::uniform_int_distribution<int>(1, static_cast<int>(t.tips.size()))(random);
  DisplayCurrentTip(program);
  return true;
}

void DisplayCurrentTip(Program& program) {
  TipWindowControls& t = program.tip;
  if (t.tips.empty()) return;
  t.lblTipText.SetCaption(t.tips[static_cast<size_t>(t.currentTip - 1)]);
}

void cmdNextTip_Click(Program& program) {
  TipWindowControls& t = program.tip;
  if (t.tips.empty()) return;
  ++t.currentTip;
  if (t.currentTip > static_cast<int>(t.tips.size())) t.currentTip = 1;
  DisplayCurrentTip(program);
}

void AttachSplashWindow(Program& program) {
  SplashWindowControls& s = program.splash;
  s.Form_Load = [&program] { SplashForm_Load(program); };
  s.Form_KeyPress = [&program](int16_t&) { program.splash.Unload(); };
  s.Frame1.Click = [&program] {
    program.splash.MousePointer = forms::kPointerDefault;
    program.splash.Unload();
  };
}

}  // namespace rovindel
