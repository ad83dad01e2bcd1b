// The one owner of the program's state for the life of the add-in: the design
// record, the windows' control models, the flags and option values, and the
// platform services it was given. Routines that read or set controls take
// Program&; a test builds a fresh one over test services.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "controls/add_mod_coef_window_controls.h"
#include "controls/annotations_window_controls.h"
#include "controls/backlash_window_controls.h"
#include "controls/more_bevel_information_controls.h"
#include "controls/more_information_controls.h"
#include "controls/more_spur_information_controls.h"
#include "controls/main_window_controls.h"
#include "controls/options_window_controls.h"
#include "controls/small_windows_controls.h"
#include "core/part_kinds.h"
#include "program/kind_entry_tables.h"
#include "program/status_display.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/form.h"
#include "platform/forms/message_boxes.h"
#include "platform/settings/settings_store.h"
#include "platform/sheet/application.h"
#include "platform/system/http_download.h"
#include "platform/system/printing.h"
#include "platform/system/window_capture.h"
#include "records/built_parts.h"
#include "records/data_table_labels.h"
#include "records/design_identity.h"
#include "records/company_standards.h"
#include "records/design_record.h"
#include "records/design_template_file.h"
#include "records/host_names.h"
#include "records/host_session.h"
#include "records/main_window_state.h"
#include "records/message_texts.h"
#include "records/name_counters.h"
#include "records/option_values.h"
#include "records/options_window_state.h"
#include "records/part_feature_names.h"
#include "records/reference_geometry_names.h"

namespace rovindel {

// The platform services a Program runs on; the caller owns them.
struct ProgramServices {
  SettingsStore& settings;
  cad::Application* cad = nullptr;  // the CAD host, when the program runs inside one
  // The window toolkit's services; a program without them (a batch run)
  // fails loudly when it would show a window or a message.
  forms::MessageBoxes* messageBoxes = nullptr;
  forms::CommonDialogs* dialogs = nullptr;
  forms::Clipboard* clipboard = nullptr;
  forms::WindowSystem* windows = nullptr;
  sheet::Application* spreadsheet = nullptr;  // none: exports to a workbook fail with error 429
  // The folder of the program's own files (the tips file); empty when unknown.
  std::filesystem::path programFolder{};
  // The designer's documents folder, where the program's files go until the
  // options say otherwise; empty when unknown.
  std::filesystem::path documentsFolder{};
  // Opens an address or file with the desktop's default program; false when
  // no program takes it. None: nothing opens.
  std::function<bool(const std::string&)> shellOpen{};
  // The part kinds the program knows; none given: those of this version.
  std::span<const PartKindRow> partKinds = BuiltInPartKinds();
  // The layers' own tables of what they do with each kind; none given: each
  // layer's built-in rows.
  KindEntryTables kindEntries{};
  // The desktop's services; none given: the commands that need them fail
  // with error 429, as without the program that would serve them.
  sys::WindowCapture* capture = nullptr;
  sys::Printing* printing = nullptr;
  sys::HttpDownload* download = nullptr;
};

class Program {
 public:
  explicit Program(ProgramServices services);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  SettingsStore& settings;
  cad::Application* const cadApplication;  // the host StartSolidWorks attaches to
  sheet::Application* spreadsheet;
  const std::filesystem::path programFolder;
  const std::filesystem::path documentsFolder;
  const std::function<bool(const std::string&)> shellOpen;
  // The part kinds the pages make, one row a kind, and what the layers above
  // do with each.
  const std::span<const PartKindRow> partKinds;
  const KindEntryTables kindEntries;
  // The desktop's services; null when the program runs without them.
  sys::WindowCapture* const capture;
  sys::Printing* const printing;
  sys::HttpDownload* const download;

  DesignRecord design;
  DataTableLabels labels;
  MessageTexts messages;
  HostNames hostNames;
  HostSession session;
  NameCounters counters;
  PartFeatureNames featureNames;
  ReferenceGeometryNames referenceNames;
  OptionValues optionValues;
  CompanyStandards strCompanyStandards;
  DesignTemplateFile templateFile;
  DesignIdentity identity;
  BuiltParts builtParts;
  // The workbook this Create's spline points went to, which the points of
  // its later members join; none before the first, and outside a Create.
  sheet::Workbook* createPointsWorkbook = nullptr;
  // The unit a command-line build writes what it exports in, its design
  // file's or the one asked for; none in the desktop, which writes in the
  // unit in force.
  std::optional<UnitSystem> exportUnits;

  // The window toolkit's services.
  forms::MessageBoxes& messageBoxes;
  forms::CommonDialogs& dialogs;
  forms::Clipboard& clipboard;
  forms::WindowSystem& windows;

  // The controls of the main window, and what the window keeps beside them.
  MainWindowControls main;
  MainWindowState mainState;
  // The main window's status panel, which the window attaches as it loads;
  // none while no window is there to show it.
  std::unique_ptr<StatusDisplay> status;
  // The controls of the options window: the live option values.
  OptionsWindowControls options;
  OptionsWindowState optionsState;
  // The small windows.
  AnnotationsWindowControls annotations;
  AboutWindowControls about;
  TipWindowControls tip;
  SplashWindowControls splash;
  UpdateAvailableWindowControls updateAvailable;
  // The engineering information dialogs.
  BacklashWindowControls backlash;
  AddModCoefWindowControls addModCoef;
  MoreSpurInformationControls moreSpurInfo;
  MoreBevelInformationControls moreBevelInfo;
  MoreInformationControls moreInfo;

  // Validity of the last number entry; every caller of ExtractNumber passes it.
  bool blnNumberOK = false;
  // Whether the main window stays above the host's windows.
  bool blnKeepOnTop = false;
  // The document's add-to-database switch as a command found it.
  bool blnAddToDB = false;
  // An update check found a newer release; it stays set for the run.
  bool blnFullReleaseAvailable = false;
  // Nothing finds a service pack yet; the notice window reads it.
  bool blnServicePackAvailable = false;
  // An update check is waiting for its download; a second one is refused.
  bool blnCheckingWebSite = false;
};

}  // namespace rovindel
