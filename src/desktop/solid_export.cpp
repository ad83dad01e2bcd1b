#include "desktop/solid_export.h"

#include "desktop/qt_services.h"
#include "platform/cad/solid.h"
#include "support/runtime_error.h"

namespace rovindel::desktop {

std::optional<std::filesystem::path> SaveSolidAs(const cad::Document& part, const std::string& partName,
                                                 SolidFormat format, forms::CommonDialogs& dialogs,
                                                 forms::MessageBoxes& messages) {
  const bool step = format == SolidFormat::Step;
  forms::FileDialogRequest request;
  request.title = step ? "Save As STEP" : "Save As STL";
  request.filter = step ? "STEP files (*.step;*.stp)|*.step;*.stp|All files (*.*)|*.*"
                        : "STL files (*.stl)|*.stl|All files (*.*)|*.*";
  request.defaultExtension = step ? "step" : "stl";
  request.fileName = partName + "." + request.defaultExtension;
  request.flags = kOverwritePrompt;
  const auto chosen = dialogs.ShowSave(request);
  if (!chosen) return std::nullopt;
  const std::filesystem::path path = *chosen;
  try {
    if (step && part.GetType() == static_cast<int>(cad::DocumentType::Assembly))
      cad::SaveAssemblyStep(cad::PlacedParts(part), path, partName);
    else if (step) cad::SaveStep(part, path, partName);
    else cad::SaveStl(part, path);
  } catch (const RuntimeError& error) {
    messages.MsgBox("Cannot save " + path.string() + ":\r" + error.description(), forms::msgbox::Critical);
    return std::nullopt;
  }
  return path;
}

}  // namespace rovindel::desktop
