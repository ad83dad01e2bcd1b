// The host's Save As STEP and Save As STL: the part's solid written to a file
// the designer chooses, whole or not at all; an assembly's placed parts as
// one STEP assembly.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/cad/document.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/message_boxes.h"

namespace rovindel::desktop {

enum class SolidFormat { Step, Stl };

// Asks for the file, proposing `partName` with the format's extension, and
// writes the solid there; STEP names the product `partName`, an assembly's
// STEP its assembly product, each part's named by its file. A failure is
// shown to the designer. The path written, or nothing when cancelled or
// failed.
std::optional<std::filesystem::path> SaveSolidAs(const cad::Document& part, const std::string& partName,
                                                 SolidFormat format, forms::CommonDialogs& dialogs,
                                                 forms::MessageBoxes& messages);

}  // namespace rovindel::desktop
