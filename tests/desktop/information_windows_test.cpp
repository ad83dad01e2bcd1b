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
#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop_windows.h"
#include "desktop/form_view.h"
#include "desktop/modal_dialogs.h"
#include "records/main_window_page.h"
#include "support/designer_input.h"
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

// A group of fewer rows after a taller one: the window shrinks to its rows,
// each term whole on its line.
TEST_F(InformationWindows, EachOpeningShowsEveryTermWholeInAWindowAsTallAsItsRows) {
  struct Opening {
    int group;
    int rows, height, pitch;
    int gap;  // from the last row to the buttons
  };
  std::vector<Opening> openings;
  MoreSpurInformationControls& form = program().moreSpurInfo;
  // Contact and modification (five rows), dedenda (two), major diameters
  // (four), centre distance (two).
  for (int group : {7, 5, 2, 17}) {
    WhileShown(form, [&] { cmdSpur_Click(program(), static_cast<int16_t>(group)); }, [&] {
      QWidget& window = View(form).Window();
      Opening shown{group, 0, window.height(), 0, 0};
      for (int row = 0; row < MoreSpurInformationControls::kRows; ++row) {
        QWidget* value = Widget(form, "txtMoreInfo(" + std::to_string(row) + ")");
        if (!value->isVisibleTo(&window)) continue;
        ++shown.rows;
        auto* term = qobject_cast<QLabel*>(Widget(form, "lblTerm(" + std::to_string(row) + ")"));
        ASSERT_NE(term, nullptr);
        const int needs = term->fontMetrics().horizontalAdvance(term->text());
        EXPECT_LE(needs, term->contentsRect().width())
            << "group " << group << ": \"" << term->text().toStdString() << "\" is cut";
        EXPECT_GE(term->height(), term->fontMetrics().height()) << "group " << group;
      }
      const QRect first = InWindow(*Widget(form, "txtMoreInfo(0)"), window);
      const QRect second = InWindow(*Widget(form, "txtMoreInfo(1)"), window);
      const QRect last = InWindow(*Widget(form, "txtMoreInfo(" + std::to_string(shown.rows - 1) + ")"), window);
      shown.pitch = second.top() - first.top();
      shown.gap = InWindow(*Widget(form, "cmdHelp"), window).top() - last.bottom();
      openings.push_back(shown);
    });
  }
  ASSERT_EQ(openings.size(), 4u);
  EXPECT_EQ(openings[0].rows, 5);
  EXPECT_EQ(openings[1].rows, 2);
  EXPECT_EQ(openings[2].rows, 4);
  // No room is left for rows a group does not have.
  for (const Opening& o : openings) {
    EXPECT_EQ(o.pitch, openings[0].pitch) << "group " << o.group;
    EXPECT_EQ(o.gap, openings[0].gap) << "group " << o.group;
    EXPECT_EQ(o.height - openings[0].height, (o.rows - openings[0].rows) * openings[0].pitch) << "group " << o.group;
  }
}

}  // namespace
}  // namespace rovindel::desktop
