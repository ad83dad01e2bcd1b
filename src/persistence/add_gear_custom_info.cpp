#include "persistence/add_gear_custom_info.h"

#include "builders/services/session_objects.h"
#include "persistence/property_set.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/host_version.h"
#include "support/runtime_error.h"

namespace rovindel {

namespace {

constexpr const char* kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr int kLetterCount = 26;

}  // namespace

std::string NextSetPrefix(const std::string& teethInfoAvailable) {
  int next = 0;
  for (int i = 0; i < kLetterCount; ++i)
    if (teethInfoAvailable.find(kLetters[i]) != std::string::npos) next = i + 1;
  if (next >= kLetterCount) throw RuntimeError(err::SubscriptOutOfRange, "Subscript out of range");
  return std::string(1, kLetters[next]) + ".";
}

void AddGearCustomInfo(Program& program, std::string& prefix) {
  prefix = "a.";
  if (!HostDateCodeAtLeast(program.session.SWApp, "1998", "319")) {
    program.messageBoxes.MsgBox(
        "Sorry, the of SolidWork you are running does not support this feature (AddCustomInfo2).",
        forms::msgbox::Critical);
    return;
  }
  cad::Document& part = SessionDoc(program);
  const std::string list = part.CustomInfo("TeethInfoAvailable");
  prefix = NextSetPrefix(list);
  WriteCustomInfo(program, prefix, "new");
  const std::string newList = list + prefix;
  if (newList.size() == 2)
    part.AddCustomInfo2("TeethInfoAvailable", cad::kPropertyText, newList);
  else
    part.SetCustomInfo("TeethInfoAvailable", newList);
}

}  // namespace rovindel
