// A design file Open takes back though Create cannot build it: each value is
// one the page takes, but together they make no part. The designer opens it
// without a word and has the file's design; Create refuses it with one
// message and builds nothing.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "core/number_entry.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_file.h"
#include "persistence/persistence_fixture.h"
#include "persistence/write_custom_info.h"

namespace rovindel::testing {

// `edits` are the values the file was given, each as the file writes it;
// the design opened writes each again, a number to the digits the file gave.
inline void ExpectOpenedThenRefusedByCreate(Designer& d, const std::filesystem::path& design,
                                            const std::vector<std::pair<std::string, std::string>>& edits) {
  d.services().dialogs().ExpectOpen(design.string());
  mnuOpenSave_Click(d.program(), 0);
  d.services().messageBoxes().VerifyAllShown();
  DesignTemplateFile saved;
  ReadDesignPairs(DesignFileText(d.program()), saved);
  const auto bare = [](std::string text) {
    if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
    return text.substr(text.find_first_not_of(' ') == std::string::npos ? 0 : text.find_first_not_of(' '));
  };
  for (const auto& [name, value] : edits) {
    const auto again = DesignFileValue(saved, name);
    if (!again) continue;
    const std::string given = bare(value), written = bare(*again);
    if (!given.empty() && std::string("+-.0123456789").find(given.front()) != std::string::npos)
      EXPECT_NEAR(LeadingNumber(written), LeadingNumber(given), 1e-4 * std::abs(LeadingNumber(given))) << name;
    else
      EXPECT_EQ(written, given) << name;
  }
  d.services().messageBoxes().ExpectStartingWith("");
  EXPECT_FALSE(CreateAccepts(d.program(), AvailableCreateBuilders()));
  d.services().messageBoxes().VerifyAllShown();
}

}  // namespace rovindel::testing
