#include <gtest/gtest.h>

#include <algorithm>

#include "core/part_kinds.h"
#include "main_window_fixture.h"
#include "ui/main/page_rows.h"

namespace rovindel {
namespace {

using PageRowsTest = testing::MainWindowTest;

// A page the window's steps find no row for would keep the picture, tab
// stops and refresh of the page left; a kind whose page shows nothing would
// open on the page last shown.
TEST_F(PageRowsTest, EveryPageHasOneRowAndEveryKindsPageShowsTheDesign) {
  Open();
  EXPECT_EQ(static_cast<int>(MainPageRows().size()), window().SSTab1.Tabs());
  for (int page = 0; page < window().SSTab1.Tabs(); ++page) {
    EXPECT_EQ(std::ranges::count(MainPageRows(), page, &MainPageRow::page), 1) << "page " << page;
    const MainPageRow* row = FindMainPageRow(page);
    ASSERT_NE(row, nullptr) << "page " << page;
    EXPECT_NE(row->refresh, nullptr) << "page " << page;
    EXPECT_NE(row->tabStops, nullptr) << "page " << page;
  }
  for (const PartKindRow& kind : BuiltInPartKinds()) {
    const MainPageRow* row = FindMainPageRow(kind.page);
    ASSERT_NE(row, nullptr) << kind.productType;
    EXPECT_NE(row->show, nullptr) << kind.productType;
  }
}

}  // namespace
}  // namespace rovindel
