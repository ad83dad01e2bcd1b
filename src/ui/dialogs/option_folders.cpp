/*
 * Keeps two folder boxes in step with the settings store and the CAD session. Each box's Tag holds
 * the last accepted folder, while its text may be an edit in progress. A commit either moves the
 * text into Tag or puts Tag back, so ReadFolders has to fill both boxes first. An accepted
 * document folder goes to the CAD session at once, but reaches the store only through SaveFolders
 * or KeepDocumentFolder.
 */
#include "ui/dialogs/option_folders.h"

#include <string>
#include <system_error>

#include "platform/cad/application.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"
#include "support/runtime_error.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_settings.h"

namespace rovindel {

namespace {

using forms::Control;

constexpr const char* kDocumentFolder = "Document Folder";
constexpr const char* kWorkbookFolder = "Workbook Folder";
// The workbook folder's place in the documents folder until the designer
// chooses another.
constexpr const char* kWorkbookSubfolder = "Rovindel";

// The box shows the folder, and keeps it as the one in force.
void ShowFolder(Control& box, const std::string& folder) {
  box.SetText(folder);
  box.Tag = folder;
}

// A session left without a folder keeps what it had.
void UseDocumentFolder(Program& program) {
  const std::string& folder = program.options.txtDocumentFolder.Tag;
  if (program.cadApplication != nullptr && !folder.empty()) program.cadApplication->SetDocumentFolder(folder);
}

void FolderCommitted(Program& program, Control& box) {
  // Unchanged text is not checked, so a default folder that does not exist yet raises no message
  // until it is edited.
  if (box.Text() == box.Tag) return;
  const std::filesystem::path folder = box.Text();
  std::error_code ec;
  // A relative path would depend on the process's current directory. With ec, a failed lookup
  // returns false instead of throwing and is refused like a missing folder; empty text is not
  // absolute and is refused too.
  if (folder.is_absolute() && std::filesystem::is_directory(folder, ec)) {
    box.Tag = box.Text();
    // Tag must be set before this call, which reads Tag and not the text.
    if (&box == &program.options.txtDocumentFolder) UseDocumentFolder(program);
    return;
  }
  program.messageBoxes.MsgBox("The folder \"" + box.Text() + "\" does not exist. Give the full path of a folder "
                                                              "that does.",
                              forms::msgbox::Exclamation);
  box.SetText(box.Tag);
  box.SetFocus();
}

}  // namespace

void ReadFolders(Program& program) {
  OptionsWindowControls& o = program.options;
  const std::filesystem::path& documents = program.documentsFolder;
  const std::string document = SettingText(ReadSetting(program, kDocumentFolder));
  ShowFolder(o.txtDocumentFolder, document.empty() ? documents.string() : document);
  const std::string workbook = SettingText(ReadSetting(program, kWorkbookFolder));
  // With no documents folder the box stays empty, since joining would give the relative path
  // "Rovindel".
  ShowFolder(o.txtWorkbookFolder, !workbook.empty()   ? workbook
                                  : documents.empty() ? std::string()
                                                      : (documents / kWorkbookSubfolder).string());
  UseDocumentFolder(program);
}

void SaveFolders(Program& program) {
  SaveSetting(program, kDocumentFolder, program.options.txtDocumentFolder.Text());
  SaveSetting(program, kWorkbookFolder, program.options.txtWorkbookFolder.Text());
}

void AttachFolders(Program& program) {
  OptionsWindowControls& o = program.options;
  // The callback keeps a pointer into program.options, so program must outlive the binding.
  for (Control* box : {&o.txtDocumentFolder, &o.txtWorkbookFolder})
    BindCommit(*box, [&program, box] { FolderCommitted(program, *box); });
}

void KeepDocumentFolder(Program& program, const std::filesystem::path& folder) {
  ShowFolder(program.options.txtDocumentFolder, folder.string());
  UseDocumentFolder(program);
  try {
    // The folder is already shown and in force, so a RuntimeError here costs only the stored
    // value.
    SaveSetting(program, kDocumentFolder, folder.string());
  } catch (const RuntimeError& failure) {
    ShowSettingsNotSaved(program, failure);
  }
}

}  // namespace rovindel
