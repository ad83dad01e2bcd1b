#include "persistence/member_mounting.h"

#include "core/bore_key_table.h"
#include "persistence/custom_info_readers.h"
#include "persistence/property_set.h"
#include "program/program.h"

namespace rovindel {

namespace {

void WriteBushing(Program& program, const std::string& slotName, const MountingSlot& slot, const std::string& mode) {
  if (slot.mountingStyle == mounting_style::kSplitTaperBushing)
    SetCustomInfo(program, slotName + "TaperBushing", kTypeText, slot.taperBushing, mode);
}

}  // namespace

void WriteMateMountingChoices(Program& program, const std::string& pinionSlotName, const MountingSlot& pinion,
                              const std::string& gearSlotName, const MountingSlot& gear, bool gearActive,
                              const std::string& mode) {
  SetCustomInfo(program, pinionSlotName + "MountingStyle", kTypeNumber, pinion.mountingStyle, mode);
  SetCustomInfo(program, pinionSlotName + "SetScrew", kTypeNumber, pinion.setScrew, mode);
  if (gearActive) {
    WriteBushing(program, pinionSlotName, pinion, mode);
    return;
  }
  SetCustomInfo(program, gearSlotName + "MountingStyle", kTypeNumber, gear.mountingStyle, mode);
  SetCustomInfo(program, gearSlotName + "SetScrew", kTypeNumber, gear.setScrew, mode);
  WriteBushing(program, gearSlotName, gear, mode);
}

void ReadMemberMountingChoices(Program& program, int16_t mode, const std::string& slotName, MountingSlot& slot) {
  if (!GetCustomInfoString(program, mode, slotName + "MountingStyle").empty())
    slot.mountingStyle = GetCustomInfoInteger(program, mode, slotName + "MountingStyle");
  if (!GetCustomInfoString(program, mode, slotName + "SetScrew").empty())
    slot.setScrew = GetCustomInfoInteger(program, mode, slotName + "SetScrew");
  if (!mounting_style::Keyed(slot.mountingStyle)) slot.setScrew = forms::kUnchecked;
  if (const std::string bushing = GetCustomInfoString(program, mode, slotName + "TaperBushing"); !bushing.empty())
    slot.taperBushing = bushing;
}

}  // namespace rovindel
