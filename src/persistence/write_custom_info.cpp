#include "persistence/write_custom_info.h"

#include "persistence/property_set.h"
#include "persistence/spur_property_fields.h"
#include "persistence/sprocket_property_fields.h"
#include "program/program.h"
#include "records/main_window_page.h"
#include "session/status_panel.h"
#include "support/number_format.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace {

void WriteSection(Program& program, int page, const std::string& prefix, const std::string& mode) {
  if (page == kSpurPage) {
    WriteSpurPropertyFields(program, prefix, mode);
    return;
  }
  if (page == kSprocketPage) {
    WriteSprocketPropertyFields(program, prefix, mode);
    return;
  }
  // The sections of the other part kinds come with their builders; until
  // then their sets name the kind, so a design file opens on its page.
  const std::string productType = ProductTypeOfPage(page);
  if (!productType.empty()) SetCustomInfo(program, prefix + "ProductType", kTypeText, productType, mode);
}

void WriteMountingTail(Program& program, const std::string& mode) {
  const CurrentMounting& m = program.design.mounting;
  const MainWindowControls& w = program.main;
  const std::string& unit = program.design.units.strUnit;
  const auto length = [&](double value) { return FormatNumber(value, "#0.0000") + unit; };
  SetCustomInfo(program, "MountingStyle", kTypeNumber, m.MountingStyle, mode);
  SetCustomInfo(program, "TaperBushing", kTypeText, w.cmbTaperBushing.Text(), mode);
  SetCustomInfo(program, "SetScrew", kTypeYesNo, YesNoWord(w.chkSetScrew.Value()), mode);
  for (int side = 1; side <= 2; ++side) {
    const std::string n = std::to_string(side);
    SetCustomInfo(program, "HubSide" + n, kTypeYesNo, YesNoWord(w.chkHub(side).Value()), mode);
    SetCustomInfo(program, "HubDiameter" + n, kTypeText, length(m.HubDiameter[side]), mode);
    SetCustomInfo(program, "HubProjection" + n, kTypeText, length(m.HubProjection[side]), mode);
    SetCustomInfo(program, "Fillet" + n, kTypeText, length(m.HubFillet[side]), mode);
  }
}

}  // namespace

int DesignPageOf(const Program& program) {
  const int tab = program.main.SSTab1.Tab();
  return tab == kMountingPage ? program.design.mountingPage.MountingPartTab : tab;
}

void WriteCustomInfo(Program& program, std::string& prefix, const std::string& mode) {
  ShowGearAVI(program, "Custom Info");
  // Drawn on every call, also when the part keeps its identifier.
  const std::string identifier = NewDesignIdentifier(program.identity);
  NormalisePrefix(prefix);
  if (!ModeIs(mode, "UPDATE")) SetCustomInfo(program, prefix + "InternalID", kTypeText, identifier, mode);
  SetCustomInfo(program, prefix + "Rovindel Build", kTypeText, RovindelBuild(), mode);

  const int page = DesignPageOf(program);
  WriteSection(program, page, prefix, mode);
  if (prefix.empty() && page != kSplinePage) WriteMountingTail(program, mode);
  FinishGearAVI(program);
}

std::string DesignFileText(Program& program) {
  DesignTemplateFile& file = program.templateFile;
  file.TemplateFileNumber = 1;
  file.TemplateText.clear();
  ScopeGuard close([&file] {
    file.TemplateFileNumber = 0;
    file.TemplateText.clear();
  });
  std::string prefix;
  WriteCustomInfo(program, prefix, "save");
  return file.TemplateText;
}

}  // namespace rovindel
