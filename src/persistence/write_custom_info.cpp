#include "persistence/write_custom_info.h"

#include <optional>

#include "page_formulas/part_kind.h"
#include "persistence/kind_sections.h"
#include "persistence/property_set.h"
#include "program/program.h"
#include "session/status_panel.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace {

void WriteSection(Program& program, const PartKindRow& kind, const std::string& prefix, const std::string& mode) {
  const KindSections* sections = FindKindRow(KindSectionsOf(program), kind.kind);
  if (sections != nullptr && sections->write != nullptr) {
    sections->write(program, prefix, mode);
    return;
  }
  // A kind whose section is not built yet still names itself, so a design
  // file opens on its page.
  SetCustomInfo(program, prefix + "ProductType", kTypeText, std::string(kind.productType), mode);
}

// The mounting the part is built with, as Create loads it: the part's own
// stored mounting (the shown member's on a pair's page), which a hub typed
// on the part's picture changes as well as the mounting page; the current
// values where the kind stores none.
void WriteMountingTail(Program& program, const PartKindRow& kind, const std::string& mode) {
  const std::string& unit = program.design.units.strUnit;
  const auto length = [&](double value) { return HeldLengthText(value, unit); };
  std::optional<PartMounting> part = kind.mounting != nullptr ? kind.mounting(program.design) : std::nullopt;
  if (!part) {
    CurrentMounting& current = program.design.mounting;
    part.emplace(PartMounting{current.Hub, current.MountingStyle, current.SetScrew, current.TaperBushing,
                              current.HubDiameter, current.HubProjection, current.HubFillet, current.BoreDiameter});
  }
  SetCustomInfo(program, "MountingStyle", kTypeNumber, part->mountingStyle, mode);
  SetCustomInfo(program, "TaperBushing", kTypeText, part->taperBushing, mode);
  SetCustomInfo(program, "SetScrew", kTypeYesNo, YesNoWord(part->setScrew), mode);
  for (int side = 1; side <= 2; ++side) {
    const std::string n = std::to_string(side);
    SetCustomInfo(program, "HubSide" + n, kTypeYesNo, YesNoWord(part->hub[static_cast<size_t>(side)]), mode);
    SetCustomInfo(program, "HubDiameter" + n, kTypeText, length(part->hubDiameter[side]), mode);
    SetCustomInfo(program, "HubProjection" + n, kTypeText, length(part->hubProjection[side]), mode);
    SetCustomInfo(program, "Fillet" + n, kTypeText, length(part->hubFillet[side]), mode);
  }
}

}  // namespace

void WriteCustomInfo(Program& program, std::string& prefix, const std::string& mode) {
  ShowGearAVI(program, "Custom Info");
  // Drawn on every call, also when the part keeps its identifier.
  const std::string identifier = NewDesignIdentifier(program.identity);
  NormalisePrefix(prefix);
  if (!ModeIs(mode, "UPDATE")) SetCustomInfo(program, prefix + "InternalID", kTypeText, identifier, mode);
  SetCustomInfo(program, prefix + "Rovindel Build", kTypeText, RovindelBuild(), mode);

  if (const PartKindRow* kind = DesignPartKind(program); kind != nullptr) {
    WriteSection(program, *kind, prefix, mode);
    if (prefix.empty() && kind->mountingTail) WriteMountingTail(program, *kind, mode);
  }
  FinishGearAVI(program);
}

namespace {

// Runs `write` with the design file open for writing and gives what it wrote;
// the file is closed and emptied again however the write ends.
template <typename Write>
DesignTemplateFile Written(Program& program, Write write) {
  DesignTemplateFile& file = program.templateFile;
  file.TemplateFileNumber = 1;
  file.TemplateText.clear();
  file.TemplateWritten.clear();
  ScopeGuard close([&file] {
    file.TemplateFileNumber = 0;
    file.TemplateText.clear();
    file.TemplateWritten.clear();
  });
  write();
  DesignTemplateFile written;
  written.TemplateText = file.TemplateText;
  written.TemplateWritten = file.TemplateWritten;
  return written;
}

}  // namespace

std::string DesignFileText(Program& program) {
  return Written(program, [&program] {
           std::string prefix;
           WriteCustomInfo(program, prefix, "save");
         })
      .TemplateText;
}

std::vector<WrittenProperty> ValuesInForce(Program& program, const PartKindRow& kind) {
  // A kind's writer settles some values of its record as it writes them (a
  // sprocket's strands); asking what is in force must change nothing.
  const DesignRecord kept = program.design;
  std::vector<WrittenProperty> inForce = Written(program,
                                                 [&program, &kind] {
                                                   WriteSection(program, kind, "", "save");
                                                   if (kind.mountingTail) WriteMountingTail(program, kind, "save");
                                                 })
                                             .TemplateWritten;
  program.design = kept;
  return inForce;
}

}  // namespace rovindel
