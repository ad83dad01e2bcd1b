/*
 * Checks the label lists that LoadDataTableLabels writes into a program's labels, which serve as
 * property and setting names. Each test loads them into a fresh test program and then reads them
 * by position, because a label's index is its row. The checks go from the shape of each list to
 * exact texts, then to the one row where two internal spline lists differ. The last test loads
 * twice, since the same call also resets the list flags kept in the program's design state.
 */
#include "standards/data_table_labels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/test_program.h"

namespace rovindel {
namespace {

// Describes what one list must look like. The list is named by a pointer to member, so the table
// can be written before a program exists and a single loop can check lists of different names.
struct LabelList {
  const char* name;
  std::vector<std::string> DataTableLabels::*list;
  std::size_t length;  // one row per check box of the options window
  const char* first;
  const char* last;
};

TEST(DataTableLabels, EachListHasOneLabelPerRowInOrder) {
  const std::vector<LabelList> lists = {
      {"spur", &DataTableLabels::SpurDataLabels, 30, "Gear Number of Teeth", "Gear Ratio"},
      {"helical", &DataTableLabels::HelicalDataLabels, 35, "Gear Number of Teeth", "Gear Ratio"},
      {"bevel", &DataTableLabels::BevelDataLabels, 15, "Gear Number of Teeth", "Root Angle"},
      {"sprocket", &DataTableLabels::SprocketDataLabels, 9, "Chain Number", "Series"},
      {"timing belt", &DataTableLabels::GearBeltDataLabels, 4, "Belt Pitch", "Pitch Diameter"},
      {"V-belt", &DataTableLabels::BeltPulleyDataLabels, 5, "Belt Type", "Pulley OD"},
      {"worm", &DataTableLabels::WormDataLabels, 20, "Gear Number of Teeth", "Worm gear lead"},
      {"internal spline", &DataTableLabels::SplineInternalDataLabels, 18, "Type of Fit", "Quality Class"},
      {"internal spline, major fit", &DataTableLabels::SplineInternalMajorFitDataLabels, 18, "Type of Fit",
       "Quality Class"},
      {"external spline", &DataTableLabels::SplineExternalDataLabels, 18, "Type of Fit", "Quality Class"},
  };
  testing::TestProgram program;
  LoadDataTableLabels(*program);
  for (const LabelList& l : lists) {
    // The member pointer picks the list out of this program's labels, so l.list has to name a
    // member of DataTableLabels.
    const std::vector<std::string>& labels = program->labels.*l.list;
    // Stops the test on a wrong length, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(labels.size(), l.length) << l.name;
    EXPECT_EQ(labels.front(), l.first) << l.name;
    EXPECT_EQ(labels.back(), l.last) << l.name;
    // Each label names one property and one setting, so none may repeat.
    EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), labels.size()) << l.name;
  }
}

// The labels are property and setting names: spelling, case and spacing are
// part of the name.
TEST(DataTableLabels, TextsAreExact) {
  testing::TestProgram program;
  LoadDataTableLabels(*program);
  const DataTableLabels& labels = program->labels;
  // Indexes count from 0, so 26 is the 27th row. A label inserted above it would shift this text
  // and fail the check even if every spelling stayed right.
  EXPECT_EQ(labels.SpurDataLabels[26], "Back Lash");
  EXPECT_EQ(labels.SpurDataLabels[28], "Center distance");
  EXPECT_EQ(labels.HelicalDataLabels[5], "Helical Angle - Ref");
  EXPECT_EQ(labels.HelicalDataLabels[12], "Actl Circ Tooth THK - Norm at Pitch Dia");
  EXPECT_EQ(labels.WormDataLabels[1], "Number of worm threads");
  EXPECT_EQ(labels.SplineExternalDataLabels[9], "Circular Tooth Thickness");
  // The leading hyphen belongs to the text.
  EXPECT_EQ(labels.SplineExternalDataLabels[10], "-Max Effective");
  EXPECT_EQ(labels.SplineInternalDataLabels[9], "Circular Space Width");
  EXPECT_EQ(labels.SplineInternalDataLabels[11], "-Min Effective");
  EXPECT_EQ(labels.SplineFitTypes,
            (std::vector<std::string>{"FILLET ROOT SIDE FIT", "FLAT ROOT SIDE FIT", "FLAT ROOT MAJOR DIAMETER FIT"}));
}

TEST(DataTableLabels, MajorDiameterFitDiffersAtTheMajorDiameterRowOnly) {
  testing::TestProgram program;
  LoadDataTableLabels(*program);
  const DataTableLabels& labels = program->labels;
  for (std::size_t i = 0; i < labels.SplineInternalDataLabels.size(); ++i) {
    // Index 6 is the seventh row. Every other row must be the same in both lists, so a change to
    // one list has to be made in the other too.
    if (i == 6) {
      EXPECT_EQ(labels.SplineInternalDataLabels[i], "Major Diameter (Max)");
      EXPECT_EQ(labels.SplineInternalMajorFitDataLabels[i], "Major Diameter");
    } else {
      EXPECT_EQ(labels.SplineInternalDataLabels[i], labels.SplineInternalMajorFitDataLabels[i]) << "row " << i;
    }
  }
}

// Loading the window again rebuilds the same lists (not appended to) and
// clears every list flag, also those that were set.
TEST(DataTableLabels, ReloadGivesTheSameListsAndClearsEveryListFlag) {
  testing::TestProgram program;
  Program& p = *program;
  LoadDataTableLabels(p);
  // This must be a copy. A reference would follow the reload, and the lists would then be compared
  // with themselves.
  const DataTableLabels first = p.labels;
  PitchListState& flags = p.design.pitchLists;
  // Pointers are used so that the loop sets the program's own flags. A flag added to
  // PitchListState needs an entry both here and in the check below, or its reset goes untested.
  for (bool* flag : {&flags.blnSpurDPListLoaded, &flags.blnSpurModuleListLoaded, &flags.blnBevelDPListLoaded,
                     &flags.blnBevelModuleListLoaded, &flags.blnChainListLoaded, &flags.blnWormDPListLoaded,
                     &flags.blnWormModuleListLoaded, &flags.blnSpline30ListLoaded, &flags.blnSpline375ListLoaded,
                     &flags.blnSpline45ListLoaded, &flags.blnSplineNonStandardListLoaded,
                     &flags.blnMountingPageLoaded}) {
    *flag = true;
  }
  LoadDataTableLabels(p);
  // A reload that appended would give 60 spur labels instead of 30 and fail here.
  EXPECT_EQ(p.labels.SpurDataLabels, first.SpurDataLabels);
  EXPECT_EQ(p.labels.SplineExternalDataLabels, first.SplineExternalDataLabels);
  EXPECT_EQ(p.labels.SplineFitTypes, first.SplineFitTypes);
  // Plain values are enough this time, as they are read after the reload and only compared.
  for (bool flag : {flags.blnSpurDPListLoaded, flags.blnSpurModuleListLoaded, flags.blnBevelDPListLoaded,
                    flags.blnBevelModuleListLoaded, flags.blnChainListLoaded, flags.blnWormDPListLoaded,
                    flags.blnWormModuleListLoaded, flags.blnSpline30ListLoaded, flags.blnSpline375ListLoaded,
                    flags.blnSpline45ListLoaded, flags.blnSplineNonStandardListLoaded, flags.blnMountingPageLoaded}) {
    EXPECT_FALSE(flag);
  }
}

}  // namespace
}  // namespace rovindel
