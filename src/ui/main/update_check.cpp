#include "ui/main/update_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <future>
#include <limits>
#include <thread>
#include <vector>

#include "platform/settings/registry.h"
#include "program/program.h"
#include "support/program_version.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"
#include "ui/main/main_window_settings.h"

namespace rovindel {

namespace {

constexpr size_t kVersionFields = 10;
constexpr size_t kNameField = 0, kRevisionField = 1, kSecondNameField = 5, kSecondNumberField = 6;
constexpr const char* kProductName = "ROVINDEL";
// How long the window's thread waits on the download between two turns of
// its events.
constexpr std::chrono::milliseconds kEventTurn{10};

constexpr const char* kUpToDate = "Your current version of Rovindel is up to date.";
constexpr const char* kCheckFailed = "The check for a newer version of Rovindel failed.";
constexpr const char* kAlreadyChecking = "A check for a newer version of Rovindel is already running.";
constexpr const char* kFullRelease = "There is a more current full release available on the Tessivane web site.";
constexpr const char* kBoth =
    "There is a more current full release and service pack available on the Tessivane web site.";
constexpr const char* kServicePack = "There is a more current service pack available on the Tessivane web site.";
constexpr const char* kPressConnect = " Press the Connect button to go to the Tessivane' web site. ";
constexpr const char* kReminder = "You can reset this reminder in the options menu.";

[[noreturn]] void NotAVersionFile(const std::string& why) {
  throw RuntimeError(err::TypeMismatch, "The version file is not one: " + why + ".");
}

int16_t Integer16(const std::string& field, size_t number) {
  int value = 0;
  const char* end = field.data() + field.size();
  const auto [at, error] = std::from_chars(field.data(), end, value);
  if (error != std::errc() || at != end || field.empty() || value < std::numeric_limits<int16_t>::min() ||
      value > std::numeric_limits<int16_t>::max())
    NotAVersionFile("field " + std::to_string(number + 1) + " (\"" + field + "\") is not a 16-bit integer");
  return static_cast<int16_t>(value);
}

std::string Setting(Program& program, const char* name, const std::string& otherwise) {
  const std::string stored = SettingText(ReadSetting(program, name));
  return stored.empty() ? otherwise : stored;
}

std::chrono::milliseconds Timeout(Program& program) {
  const std::string stored = SettingText(ReadSetting(program, kVersionTimeoutSetting));
  int seconds = 0;
  const auto [at, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
  if (error != std::errc() || seconds <= 0) return kDefaultVersionTimeout;
  return std::chrono::seconds(seconds);
}

// The body of the version file. The worker only downloads; the program's
// state is touched by the window's thread alone, which turns the window's
// events while it waits.
std::string Download(Program& program) {
  if (program.download == nullptr)
    throw RuntimeError(err::NoAutomationServer, "There is no connection to the web on this desktop.");
  const std::string address = Setting(program, kVersionAddressSetting, kDefaultVersionAddress);
  const std::chrono::milliseconds timeout = Timeout(program);
  std::packaged_task<std::string()> task(
      [download = program.download, address, timeout] { return download->Get(address, timeout); });
  std::future<std::string> body = task.get_future();
  std::thread worker(std::move(task));
  // Whatever ends the wait, the worker is waited for: its time-out bounds it.
  ScopeGuard joined([&worker] { worker.join(); });
  while (body.wait_for(kEventTurn) != std::future_status::ready) program.windows.DoEvents();
  return body.get();
}

void SaveNewVersion(Program& program, bool ticked) {
  try {
    SaveSetting(program, "NewVersion", ticked ? "True" : "False");
  } catch (const RuntimeError& e) {
    ShowSettingsNotSaved(program, e);
  }
}

void UpdateAvailable_Load(Program& program) {
  UpdateAvailableWindowControls& f = program.updateAvailable;
  const bool full = program.blnFullReleaseAvailable, pack = program.blnServicePackAvailable;
  const std::string page = Setting(program, kDownloadPageSetting, kDefaultDownloadPage);
  if (full && !pack) f.lblNotify.SetText(kFullRelease);
  else if (full && pack) f.lblNotify.SetText(kBoth);
  else if (pack) f.lblNotify.SetText(kServicePack);
  f.address = page;
  f.lblNotify.SetText(f.lblNotify.Text() + kPressConnect);
}

}  // namespace

int16_t ProgramRevision() { return ThisProgramVersion().revision; }

VersionFile ReadVersionFile(const std::string& text) {
  std::vector<std::string> fields;
  size_t at = 0;
  while (fields.size() < kVersionFields && at <= text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::string field;
    if (at < text.size() && text[at] == '"') {
      const size_t close = text.find('"', at + 1);
      if (close == std::string::npos) NotAVersionFile("a quoted field is not closed");
      field = text.substr(at + 1, close - at - 1);
      at = close + 1;
    }
    const size_t end = text.find_first_of(",\r\n", at);
    field += text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    if (end == std::string::npos) {
      if (!field.empty() || at < text.size()) fields.push_back(field);
      break;
    }
    fields.push_back(field);
    at = end + 1;
    if (text[end] == '\r' && at < text.size() && text[at] == '\n') ++at;
  }
  if (fields.size() < kVersionFields)
    NotAVersionFile("it has " + std::to_string(fields.size()) + " fields of the " + std::to_string(kVersionFields));
  return VersionFile{fields[kNameField], Integer16(fields[kRevisionField], kRevisionField), fields[kSecondNameField],
                     Integer16(fields[kSecondNumberField], kSecondNumberField)};
}

void CheckWebSite(Program& program, bool ManualCheck) {
  if (program.blnCheckingWebSite) {
    if (ManualCheck) program.messageBoxes.MsgBox(kAlreadyChecking, forms::msgbox::Information);
    return;
  }
  try {
    program.blnCheckingWebSite = true;
    ScopeGuard done([&program] { program.blnCheckingWebSite = false; });
    const VersionFile file = ReadVersionFile(Download(program));
    std::string name = file.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    if (name == kProductName && ProgramRevision() < file.revision) program.blnFullReleaseAvailable = true;
  } catch (const RuntimeError& e) {
    if (ManualCheck)
      program.messageBoxes.MsgBox(std::string(kCheckFailed) + "\r" + e.description(), forms::msgbox::Exclamation);
    return;
  }
  if (program.blnFullReleaseAvailable || program.blnServicePackAvailable) {
    AttachUpdateAvailableWindow(program);
    program.updateAvailable.Show(forms::ShowMode::Modal);
  } else if (ManualCheck) {
    program.messageBoxes.MsgBox(kUpToDate, forms::msgbox::Information);
  }
}

void AttachUpdateAvailableWindow(Program& program) {
  UpdateAvailableWindowControls& f = program.updateAvailable;
  f.Form_Load = [&program] { UpdateAvailable_Load(program); };
  f.cmdConnect.Click = [&program] {
    if (program.shellOpen) program.shellOpen(program.updateAvailable.address);
  };
  f.cmdOK.Click = [&f] { f.Unload(); };
  f.chkDontShowAgain.Click = [&program] {
    const bool ticked = program.updateAvailable.chkDontShowAgain.Value() == forms::kChecked;
    if (ticked) program.messageBoxes.MsgBox(kReminder, forms::msgbox::Information);
    SaveNewVersion(program, ticked);
  };
}

}  // namespace rovindel
