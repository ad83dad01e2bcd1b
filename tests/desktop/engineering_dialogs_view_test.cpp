// The backlash and addendum modification windows through the generic
// binding: their boxes sit in their frames with their texts, and each window
// is grabbed for a person to look at.
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "controls/add_mod_coef_window_controls.h"
#include "controls/backlash_window_controls.h"
#include "desktop/form_view.h"
#include "support/temp_dir.h"

namespace rovindel::desktop {
namespace {

void ExpectShownAndGrabbed(forms::Form& form, FormView& view, const std::string& name) {
  form.Show();
  ASSERT_TRUE(view.Window().isVisible()) << name;
  const QImage image = view.Window().grab().toImage();
  ASSERT_FALSE(image.isNull()) << name;
  const testing::ArtefactDir grabs("desktop");
  EXPECT_TRUE(image.save(QString::fromStdString((grabs / (name + ".png")).string()))) << name;
}

TEST(EngineeringDialogsView, BacklashAndCoefficientWindowsRenderTheirControls) {
  BacklashWindowControls backlash;
  FormView backlashView{backlash};
  ExpectShownAndGrabbed(backlash, backlashView, "backlash");
  QWidget* designation = backlashView.WidgetOf(backlash.txtBacklashDesignation);
  ASSERT_NE(designation, nullptr);
  EXPECT_TRUE(designation->isVisible());
  ASSERT_NE(backlashView.WidgetOf(backlash.udGearBacklash), nullptr);

  AddModCoefWindowControls coefficients;
  FormView coefficientsView{coefficients};
  ExpectShownAndGrabbed(coefficients, coefficientsView, "addendum-modification");
  QWidget* sum = coefficientsView.WidgetOf(coefficients.txtSumAddModCoef);
  ASSERT_NE(sum, nullptr);
  EXPECT_TRUE(sum->isVisible());
  EXPECT_NE(coefficientsView.WidgetOf(coefficients.txtSumConvLimit(1)), nullptr);
}

}  // namespace
}  // namespace rovindel::desktop
