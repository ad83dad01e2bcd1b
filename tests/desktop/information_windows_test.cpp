// The information windows as the spur, bevel and spline pages open them on
// the desktop: the mark of the value the part is built from stands beside
// its row and explains itself, every term shows whole, and each opening is
// as tall as its rows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop_windows.h"
#include "desktop/form_view.h"
#include "desktop/modal_dialogs.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
#include "support/temp_dir.h"
#include "support/test_program.h"
#include "ui/dialogs/more_bevel_information.h"
#include "ui/dialogs/more_information.h"
#include "ui/dialogs/more_spur_information.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/main_window_handlers.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::desktop {
namespace {

// Where a widget stands in its window.
QRect InWindow(const QWidget& widget, const QWidget& window) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// The program with its main window open in inches, its windows on the
// desktop and its messages scripted.
class InformationWindows : public ::testing::Test {
 protected:
  InformationWindows() {
    SaveSetting(program(), "RV Units", " 3");
    AttachOptionsWindow(program());
    LoadMainWindow(program());
  }
  // The views go before the forms they show.
  ~InformationWindows() override { windows_.reset(); }

  Program& program() { return *t_; }
  MainWindowControls& main() { return t_->main; }
  testing::ScriptedMessageBoxes& messages() { return t_.messageBoxes(); }
  FormView& View(forms::Form& form) { return windows_->ViewOf(form); }
  QWidget* Widget(forms::Form& form, const std::string& control) {
    const forms::Control* c = form.FindByFullName(control);
    EXPECT_NE(c, nullptr) << control;
    return c != nullptr ? View(form).WidgetOf(*c) : nullptr;
  }
  static void Enter(forms::Control& box, const std::string& text) {
    box.UserTypes(text);
    box.UserPressesKey(forms::kKeyReturn);
  }

  // Opens a window with `open`; `inside` looks at it while it shows, and the
  // window is then cancelled as a designer cancels it.
  void WhileShown(forms::Form& form, const std::function<void()>& open, const std::function<void()>& inside) {
    testing::ModalAnswerer answer([&](QWidget&) {
      QCoreApplication::processEvents();
      inside();
      QTest::mouseClick(Widget(form, "cmdCancel"), Qt::LeftButton);
    });
    open();
    EXPECT_TRUE(answer.Answered());
    EXPECT_FALSE(form.IsLoaded());
  }

 private:
  std::unique_ptr<DesktopWindows> windows_ = std::make_unique<DesktopWindows>();
  testing::TestProgram t_{[this](ProgramServices& services) { services.windows = windows_.get(); }};
};

TEST_F(InformationWindows, TheModelValueMarkStandsBesideItsRowAndExplainsItselfWhenClicked) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    forms::Form& form;
    std::function<void()> open;
    int row;
  };
  const Case cases[] = {
      {"spur pitch diameter, the gear active", [] {}, program().moreSpurInfo, [&] { cmdSpur_Click(program(), 1); }, 0},
      {"spur pitch diameter, the pinion active", [&] { main().cmdGearActive.UserClicks(); }, program().moreSpurInfo,
       [&] { cmdSpur_Click(program(), 1); }, 1},
      {"bevel pitch diameter", [&] { main().SSTab1.UserSelectsTab(kBevelPage); }, program().moreBevelInfo,
       [&] { cmdBevel_Click(program(), 1); }, 0},
      {"spline internal minor diameter",
       [&] {
         main().SSTab1.UserSelectsTab(kSplinePage);
         testing::Choose(main().cmbSplineDP, "12/24 Diametral Pitch");
         Enter(main().txtSplineNumberofTeeth, "30");
       },
       program().moreInfo, [&] { cmdSpline_Click(program(), 9); }, 0},
      {"spline external minor diameter, marked at its maximum", [] {}, program().moreInfo,
       [&] { cmdSpline_Click(program(), 10); }, 1},
  };
  for (const Case& c : cases) {
    c.setUp();
    WhileShown(c.form, c.open, [&] {
      QWidget& window = View(c.form).Window();
      auto* marker = qobject_cast<QAbstractButton*>(Widget(c.form, "imgUseValue"));
      ASSERT_NE(marker, nullptr) << c.name;
      ASSERT_TRUE(marker->isVisibleTo(&window)) << c.name;
      EXPECT_EQ(marker->text(), "Model value") << c.name;
      EXPECT_FALSE(marker->icon().isNull()) << c.name;
      // Level with its row's value, right of it.
      const QRect mark = InWindow(*marker, window);
      const QRect value = InWindow(*Widget(c.form, "txtMoreInfo(" + std::to_string(c.row) + ")"), window);
      EXPECT_GE(mark.center().y(), value.top()) << c.name;
      EXPECT_LE(mark.center().y(), value.bottom()) << c.name;
      EXPECT_GE(mark.left(), value.right()) << c.name;
      messages().Expect(program().messages.strMsgModelValueIcon);
      QTest::mouseClick(marker, Qt::LeftButton);
      EXPECT_TRUE(messages().AllShown()) << c.name << ": the click did not explain the mark";
    });
  }
  // A helical set's centre distance is one row: the pinion's mark would
  // stand beside a row the group does not have, and marks nothing there.
  main().SSTab1.UserSelectsTab(kSpurPage);
  testing::Choose(main().cmbGearType, "Helical R.H.");
  Enter(main().txtHelicalAngle, "20");
  ASSERT_FALSE(program().design.active.blnGearActive);
  WhileShown(program().moreSpurInfo, [&] { cmdSpur_Click(program(), 17); }, [&] {
    QWidget& window = View(program().moreSpurInfo).Window();
    EXPECT_TRUE(Widget(program().moreSpurInfo, "txtMoreInfo(0)")->isVisibleTo(&window));
    EXPECT_FALSE(Widget(program().moreSpurInfo, "txtMoreInfo(1)")->isVisibleTo(&window));
    EXPECT_FALSE(Widget(program().moreSpurInfo, "imgUseValue")->isVisibleTo(&window));
  });
}

// Escape cancels the window: what was typed is dropped.
TEST_F(InformationWindows, EscapeDropsWhatWasTyped) {
  const double before = program().design.spur.FaceWidth[2];
  testing::ModalAnswerer answer([&](QWidget&) {
    auto* width = qobject_cast<QLineEdit*>(Widget(program().moreSpurInfo, "txtMoreInfo(0)"));
    ASSERT_NE(width, nullptr);
    QTest::mouseClick(width, Qt::LeftButton);
    width->selectAll();
    QTest::keyClicks(width, "2");
    QTest::keyClick(width, Qt::Key_Escape);
  });
  cmdSpur_Click(program(), 15);
  EXPECT_FALSE(program().moreSpurInfo.IsLoaded());
  EXPECT_EQ(program().design.spur.FaceWidth[2], before);
}

// Each window through its groups as a session opens them, a taller group
// before shorter ones: the window shrinks to its rows, each term whole on its
// line. The grabs are kept for a person to look at.
TEST_F(InformationWindows, EachOpeningShowsEveryTermWholeInAWindowAsTallAsItsRows) {
  struct Opening {
    const char* window;
    std::function<void()> setUp;
    forms::Form& form;
    std::function<void(int16_t)> open;
    int group, rows;
  };
  const auto spur = [&](int16_t group) { cmdSpur_Click(program(), group); };
  const auto bevel = [&](int16_t group) { cmdBevel_Click(program(), group); };
  const auto spline = [&](int16_t group) { cmdSpline_Click(program(), group); };
  const auto none = [] {};
  const Opening openings[] = {
      // Contact and modification, dedenda, major diameters, centre distance.
      {"spur", none, program().moreSpurInfo, spur, 7, 5},
      {"spur", none, program().moreSpurInfo, spur, 5, 2},
      {"spur", none, program().moreSpurInfo, spur, 2, 4},
      {"spur", none, program().moreSpurInfo, spur, 17, 2},
      {"helical",
       [&] {
         testing::Choose(main().cmbGearType, "Helical R.H.");
         Enter(main().txtHelicalAngle, "20");
       },
       program().moreSpurInfo, spur, 17, 1},
      // Hub distances, outside diameters and crowns, pressure angle.
      {"bevel", [&] { main().SSTab1.UserSelectsTab(kBevelPage); }, program().moreBevelInfo, bevel, 18, 6},
      {"bevel", none, program().moreBevelInfo, bevel, 2, 4},
      {"bevel", none, program().moreBevelInfo, bevel, 7, 1},
      // An inch spline's clearances, space widths, pitch diameter.
      {"spline",
       [&] {
         main().SSTab1.UserSelectsTab(kSplinePage);
         testing::Choose(main().cmbSplineDP, "12/24 Diametral Pitch");
         Enter(main().txtSplineNumberofTeeth, "30");
       },
       program().moreInfo, spline, 14, 5},
      {"spline", none, program().moreInfo, spline, 6, 4},
      {"spline", none, program().moreInfo, spline, 3, 1},
  };
  const testing::ArtefactDir grabs("information_windows");
  struct Shown {
    int rows = 0, height = 0, pitch = 0;
    int gap = 0;  // from the last row to the buttons
  };
  std::map<const forms::Form*, Shown> tallest;
  for (const Opening& o : openings) {
    const std::string where = std::string(o.window) + " group " + std::to_string(o.group);
    o.setUp();
    WhileShown(o.form, [&] { o.open(static_cast<int16_t>(o.group)); }, [&] {
      QWidget& window = View(o.form).Window();
      Shown shown{0, window.height(), 0, 0};
      for (int row = 0; o.form.FindByFullName("txtMoreInfo(" + std::to_string(row) + ")") != nullptr; ++row) {
        if (!Widget(o.form, "txtMoreInfo(" + std::to_string(row) + ")")->isVisibleTo(&window)) continue;
        ++shown.rows;
        auto* term = qobject_cast<QLabel*>(Widget(o.form, "lblTerm(" + std::to_string(row) + ")"));
        ASSERT_NE(term, nullptr) << where;
        const int needs = term->fontMetrics().horizontalAdvance(term->text());
        EXPECT_LE(needs, term->contentsRect().width()) << where << ": \"" << term->text().toStdString() << "\" is cut";
        EXPECT_GE(term->height(), term->fontMetrics().height()) << where;
      }
      ASSERT_EQ(shown.rows, o.rows) << where;
      const QRect first = InWindow(*Widget(o.form, "txtMoreInfo(0)"), window);
      const QRect last = InWindow(*Widget(o.form, "txtMoreInfo(" + std::to_string(shown.rows - 1) + ")"), window);
      if (shown.rows > 1) shown.pitch = InWindow(*Widget(o.form, "txtMoreInfo(1)"), window).top() - first.top();
      shown.gap = InWindow(*Widget(o.form, "cmdHelp"), window).top() - last.bottom();
      const auto png = grabs / (where + ", " + std::to_string(shown.rows) + " rows.png");
      EXPECT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
      // No room is left for rows a group does not have.
      const auto [reference, inserted] = tallest.try_emplace(&o.form, shown);
      const Shown& t = reference->second;
      if (inserted) return;
      EXPECT_EQ(shown.gap, t.gap) << where;
      if (shown.rows > 1) {
        EXPECT_EQ(shown.pitch, t.pitch) << where;
      }
      EXPECT_EQ(shown.height - t.height, (shown.rows - t.rows) * t.pitch) << where;
    });
  }
}

}  // namespace
}  // namespace rovindel::desktop
