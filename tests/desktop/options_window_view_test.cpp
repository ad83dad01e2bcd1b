// The options window through the generic binding: every page renders with
// its controls, and each page is kept as a picture for a person to look at.
#include <QCheckBox>
#include <QImage>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "controls/options_window_controls.h"
#include "desktop/form_view.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

TEST(OptionsWindowView, EveryPageRendersWithItsControlsAndIsGrabbed) {
  OptionsWindowControls form;
  FormView view{form};
  form.Show();
  ASSERT_TRUE(view.Window().isVisible());
  auto* tabs = qobject_cast<QTabWidget*>(view.WidgetOf(form.SSTab1));
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 12);
  // Kept under $ROVINDEL_TEST_ARTEFACTS when that is set, else removed with the test.
  const rovindel::testing::ArtefactDir folder("options_window");
  for (int page = 0; page < tabs->count(); ++page) {
    form.SSTab1.SetTab(page);
    ASSERT_EQ(tabs->currentIndex(), page);
    QWidget* content = view.PageContent(page);
    ASSERT_NE(content, nullptr) << page;
    const auto png = folder / ("options-page-" + std::to_string(page) + ".png");
    const QImage image = content->grab().toImage();
    ASSERT_FALSE(image.isNull()) << page;
    ASSERT_TRUE(image.save(QString::fromStdString(png.string()))) << png;
    std::cout << "options page " << page << ": " << png.string() << "\n";
  }
  // A page's boxes show on their page, with their captions, and the hidden
  // spline rows stay hidden.
  form.SSTab1.SetTab(options_page::kSplines);
  auto* maxActual = qobject_cast<QCheckBox*>(view.WidgetOf(form.chkSplineInternal(11)));
  ASSERT_NE(maxActual, nullptr);
  EXPECT_TRUE(maxActual->isVisible());
  EXPECT_EQ(maxActual->text().toStdString(), "Max actual");
  EXPECT_FALSE(view.WidgetOf(form.chkSplineInternal(10))->isVisible());
  EXPECT_FALSE(view.WidgetOf(form.chkSpur(1))->isVisible());
}

}  // namespace
}  // namespace rovindel::desktop
