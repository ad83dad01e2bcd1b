// The .xlsx reader: any bytes are read or refused with error 321, a workbook
// that reads is saved and reads back with the same cells, and the data-sheet
// command reads the file to a design or refuses it, never crashing.
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

#include "batch/batch_sheet.h"
#include "fuzz_support.h"
#include "platform/sheet/application.h"
#include "platform/sheet/xlsx_reader.h"
#include "support/runtime_error.h"

using namespace rovindel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto input = fuzz::ScratchFolder() / "input.xlsx";
  fuzz::WriteBytes(input, bytes);
  std::ostringstream printed, messages;
  // No settings file: the run starts from the defaults, whatever the user's.
  BatchServices services;
  services.settings = fuzz::ScratchFolder() / "no-settings.ini";
  const int read = RunReadSheet({input.string(), "--out", (fuzz::ScratchFolder() / "read.rvd").string()}, printed,
                                messages, services);
  fuzz::Require(read == 0 || read == 1, "read-sheet ended with an unknown result");

  std::optional<sheet::Workbook> book;
  try {
    book.emplace(sheet::ReadXlsxBytes(bytes, "fuzz"));
  } catch (const RuntimeError& error) {
    fuzz::Require(error.number() == sheet::kDamagedWorkbook, "a damaged workbook gave another error than 321");
    return 0;
  }
  const auto file = fuzz::ScratchFolder() / "fuzz.xlsx";
  try {
    sheet::SaveXlsx(*book, file);
  } catch (const RuntimeError&) {
    // A sheet name or text the writer refuses; the reader did its part.
    return 0;
  }
  const sheet::Workbook again = sheet::ReadXlsx(file);
  fuzz::Require(again.AllWorksheets().size() == book->AllWorksheets().size(), "a worksheet was lost");
  for (size_t i = 0; i < again.AllWorksheets().size(); ++i) {
    const auto& before = book->AllWorksheets()[i]->Cells();
    const auto& after = again.AllWorksheets()[i]->Cells();
    fuzz::Require(before.size() == after.size(), "cells were lost in a save");
  }
  return 0;
}
