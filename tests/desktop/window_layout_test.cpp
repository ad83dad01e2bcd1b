// Every window of the program as a designer first sees it: every page of
// every window is read as a person would, and kept as a picture. The windows
// are found in the sources, so a new window is looked at too, or named here
// as missing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controls/add_mod_coef_window_controls.h"
#include "controls/annotations_window_controls.h"
#include "controls/backlash_window_controls.h"
#include "controls/main_window_controls.h"
#include "controls/more_bevel_information_controls.h"
#include "controls/more_information_controls.h"
#include "controls/more_spur_information_controls.h"
#include "controls/options_window_controls.h"
#include "controls/small_windows_controls.h"
#include "desktop/desktop_host.h"
#include "desktop/form_layouts.h"
#include "desktop/form_view.h"
#include "desktop/part_drawing.h"
#include "desktop/picture_view.h"
#include "desktop/qt_environment.h"
#include "platform/cad/solid.h"
#include "platform/settings/settings_store.h"
#include "support/temp_dir.h"
#include "ui/dialogs/options_window.h"
#include "ui/main/main_window_load.h"
#include "ui/main/main_window_settings.h"

namespace rovindel::desktop {
namespace {

// Every window model of the program, by its form name.
const std::map<std::string, std::function<std::unique_ptr<forms::Form>()>>& Windows() {
  static const std::map<std::string, std::function<std::unique_ptr<forms::Form>()>> windows{
      {"frmRovindel2000", [] { return std::make_unique<MainWindowControls>(); }},
      {"frmOptions", [] { return std::make_unique<OptionsWindowControls>(); }},
      {"frmAnnotations", [] { return std::make_unique<AnnotationsWindowControls>(); }},
      {"AbtTessivane", [] { return std::make_unique<AboutWindowControls>(); }},
      {"frmTip", [] { return std::make_unique<TipWindowControls>(); }},
      {"frmUpdateAvailable", [] { return std::make_unique<UpdateAvailableWindowControls>(); }},
      {"frmSplash", [] { return std::make_unique<SplashWindowControls>(); }},
      {"frmBacklash", [] { return std::make_unique<BacklashWindowControls>(); }},
      {"frmAddModCoef", [] { return std::make_unique<AddModCoefWindowControls>(); }},
      {"frmMoreSpurInformation", [] { return std::make_unique<MoreSpurInformationControls>(); }},
      {"frmMoreBevelInformation", [] { return std::make_unique<MoreBevelInformationControls>(); }},
      {"frmMoreInformation", [] { return std::make_unique<MoreInformationControls>(); }},
  };
  return windows;
}

// A folder of the project, found from the test data's; empty when the
// test data is not named.
std::filesystem::path ProjectFolder(const std::string& name) {
  const char* data = std::getenv("ROVINDEL_TEST_DATA");
  if (data == nullptr) return {};
  return std::filesystem::path(data).parent_path().parent_path() / name;
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The form names the sources give their windows.
std::set<std::string> WindowsInTheSources() {
  std::set<std::string> names;
  const std::filesystem::path src = ProjectFolder("src");
  if (src.empty()) return names;
  const std::regex window(R"re(forms::Form\("(\w+)")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string source = FileText(entry.path());
    for (auto it = std::sregex_iterator(source.begin(), source.end(), window); it != std::sregex_iterator(); ++it)
      names.insert((*it)[1]);
  }
  return names;
}

TEST(EveryWindow, IsKnownToThisTest) {
  const std::set<std::string> found = WindowsInTheSources();
  ASSERT_FALSE(found.empty()) << "no window found under the sources";
  for (const std::string& name : found)
    EXPECT_EQ(Windows().count(name), 1u) << "window " << name
                                         << " is in the sources but not in this test's list of windows";
}

// A table that names a control its window does not have would leave that
// control to the default rows without a word; every name must be found.
TEST(EveryWindow, LayoutTablesNameOnlyControlsOfTheirWindow) {
  for (const auto& [name, make] : Windows()) {
    const FormLayout* layout = FindFormLayout(name);
    if (layout == nullptr) continue;
    const std::unique_ptr<forms::Form> form = make();
    std::vector<std::string_view> named(layout->bottom.begin(), layout->bottom.end());
    for (const LayoutCaption& caption : layout->captions) named.push_back(caption.control);
    for (const LayoutMenu& menu : layout->menus) named.insert(named.end(), menu.items.begin(), menu.items.end());
    named.insert(named.end(), layout->omitted.begin(), layout->omitted.end());
    for (const PageLayout& page : layout->pages) {
      named.insert(named.end(), page.beside.begin(), page.beside.end());
      if (!page.pictureFrame.empty()) named.push_back(page.pictureFrame);
      for (const auto& drawing : page.drawings) named.push_back(drawing.first);
      for (const PictureSpot& spot : page.spots) named.push_back(spot.control);
      for (const LayoutGroup& group : page.groups) {
        if (!group.frame.empty()) named.push_back(group.frame);
        for (const LayoutRow& row : group.rows) {
          named.insert(named.end(), row.fields.begin(), row.fields.end());
          if (!row.labelControl.empty()) named.push_back(row.labelControl);
        }
      }
    }
    for (std::string_view control : named)
      EXPECT_NE(form->FindByFullName(control), nullptr) << name << " has no control " << control;
    // Every box placed on a picture lies wholly on it.
    for (const PageLayout& page : layout->pages) {
      QSize drawing(0, 0);
      for (const auto& shown : page.drawings) drawing = drawing.expandedTo(DrawingSize(shown.second));
      for (const PictureSpot& spot : page.spots) {
        const forms::Control* box = form->FindByFullName(spot.control);
        const forms::Control* holder = box != nullptr ? form->FindByFullName(box->Container()) : nullptr;
        ASSERT_NE(holder, nullptr) << spot.control;
        const QSize room = holder->Kind() == forms::ControlKind::PictureBox
                               ? QSize(static_cast<int>(holder->Width / forms::kTwipsPerPixel),
                                       static_cast<int>(holder->Height / forms::kTwipsPerPixel))
                               : drawing;
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(QRect(static_cast<int>(spot.x), static_cast<int>(spot.y),
                                                             kPictureBox.width(), kPictureBox.height())))
            << name << ": " << spot.control << " leaves its picture";
      }
    }
  }
}

TEST(EveryWindow, ControlsWithoutWordsOfTheirOwnAreNamedInPlainWords) {
  const struct {
    const char* name;
    int index;
    const char* words;
  } cases[] = {
      {"txtGearWholeDepth", -1, "Gear whole depth"},
      {"cmdSpline", 3, "Spline 3"},
      {"chkMultiStrand", -1, "Multi strand"},
      {"txtPinDiameter", 1, "Pin diameter 1"},
      {"Options", -1, "Options"},
      {"file1", 0, "File 1 0"},
  };
  for (const auto& c : cases) {
    const forms::Control control(c.name, forms::ControlKind::TextBox, c.index);
    EXPECT_EQ(PlainWords(control), c.words) << "case: " << c.name;
  }
}

// A text the program changes asks its layout for room, and that layout its
// own: the requests are handled a level at a time.
void SettleLayouts() {
  for (int level = 0; level < 4; ++level) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::processEvents();
}

// Widgets that stand on a picture: the boxes of a part drawing, what a
// preview reads out below it, and the preview that takes the drawing's place.
bool OnAPicture(const QWidget* parent) {
  return parent != nullptr && (dynamic_cast<const PictureView*>(parent) != nullptr ||
                               parent->objectName() == "picture canvas" || parent->objectName() == "picture area" ||
                               parent->objectName() == "picture legend");
}

// One line for each two of the widgets that cover each other.
void AddOverlaps(const std::vector<QWidget*>& shown, const std::string& where, std::vector<std::string>& faults) {
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        faults.push_back(where + ": " + shown[i]->objectName().toStdString() + " overlaps " +
                         shown[j]->objectName().toStdString());
}

// A widget of the picture area the program has hidden: hidden itself, or a
// picture frame all of whose drawings are hidden, so that it shows nothing
// under what takes its place.
bool HiddenByTheModel(const forms::Form& form, const QWidget& w) {
  const forms::Control* c = form.FindByFullName(w.objectName().toStdString());
  if (c == nullptr) return false;
  if (!c->Visible) return true;
  if (c->Kind() != forms::ControlKind::Frame) return false;
  bool drawings = false;
  for (const forms::Control* inside : form.Controls()) {
    if (inside->Kind() != forms::ControlKind::Image || inside->Container() != c->FullName()) continue;
    if (inside->Visible) return false;
    drawings = true;
  }
  return drawings;
}

// The whole digits of the largest part the program builds, in millimetres:
// a diameter as wide as a designer can see one.
int LargestLengthDigits() {
  return static_cast<int>(QString::number(static_cast<qlonglong>(cad::kLargestPartExtent * 1000)).size());
}

// The widest text a box may show, in the form of what it shows now: a
// length, in either unit, as long as the largest part, in millimetres; any
// other number, an angle too, with at least three whole digits; the sign
// and the decimals as shown. A text that is no number stays as it is.
QString WidestOfItsForm(const QString& shown) {
  static const QRegularExpression number(R"(^(-?)(\d+)(?:\.(\d+))?([a-z]*)$)");
  const QRegularExpressionMatch m = number.match(shown.trimmed());
  if (!m.hasMatch()) return shown;
  const QString unit = m.captured(4);
  const bool length = unit == "mm" || unit == "in";
  if (!unit.isEmpty() && !length && unit != "deg") return shown;
  const qsizetype whole = length ? LargestLengthDigits() : std::max<qsizetype>(m.captured(2).size(), 3);
  QString widest = m.captured(1) + QString(whole, '8');
  if (m.capturedLength(3) > 0) widest += '.' + QString(m.capturedLength(3), '8');
  return widest + (length ? QStringLiteral("mm") : unit);
}

// The width a line edit paints its text in: inside its frame and its
// margins, and the two pixels it keeps either side of the text.
int TextRoom(const QLineEdit& edit) {
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.rect = edit.contentsRect();
  frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit) : 0;
  const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
  return contents.marginsRemoved(edit.textMargins()).width() - 2 * 2;
}

// One line for each text of the widget a designer would see cut: a value
// or list item wider than its box, a caption wider or taller than its label
// or button.
void AddCutTexts(QWidget& w, const std::string& where, std::vector<std::string>& faults) {
  const auto cut = [&](const QString& text, int room, int needs) {
    faults.push_back(where + ": \"" + text.toStdString() + "\" is cut, " + std::to_string(needs) + " px in " +
                     std::to_string(room));
  };
  const auto fits = [&](const QLineEdit& edit, const QString& text) {
    const int needs = edit.fontMetrics().horizontalAdvance(text);
    if (needs > TextRoom(edit)) cut(text, TextRoom(edit), needs);
  };
  // Any item of a list may be chosen, and then shows.
  const auto widestOf = [&](const QStringList& items) {
    QString widest;
    for (const QString& item : items)
      if (w.fontMetrics().horizontalAdvance(item) > w.fontMetrics().horizontalAdvance(widest)) widest = item;
    return widest;
  };
  if (auto* box = qobject_cast<QComboBox*>(&w)) {
    if (box->lineEdit() == nullptr) return;
    QStringList items{box->currentText()};
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    fits(*box->lineEdit(), widestOf(items));
  } else if (auto* edit = qobject_cast<QLineEdit*>(&w)) {
    if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) return;  // its box's items are checked
    fits(*edit, edit->text());
    if (WidestOfItsForm(edit->text()) != edit->text()) fits(*edit, WidestOfItsForm(edit->text()));
  } else if (auto* list = qobject_cast<QListWidget*>(&w)) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    if (list->sizeHintForColumn(0) > list->viewport()->width())
      cut(widestOf(items), list->viewport()->width(), list->sizeHintForColumn(0));
  } else if (auto* label = qobject_cast<QLabel*>(&w)) {
    if (label->text().isEmpty()) return;
    // A line that does not wrap shows whole or not at all.
    if (!label->wordWrap())
      for (const QString& line : label->text().split('\n'))
        if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width())
          return cut(line, label->contentsRect().width(), label->fontMetrics().horizontalAdvance(line));
    const QSize needs(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    if (label->width() < needs.width()) cut(label->text(), label->width(), needs.width());
    else if (label->height() < needs.height()) cut(label->text(), label->height(), needs.height());
  } else if (qobject_cast<QCheckBox*>(&w) != nullptr || qobject_cast<QRadioButton*>(&w) != nullptr) {
    const auto* button = static_cast<QAbstractButton*>(&w);
    if (button->width() < button->sizeHint().width()) cut(button->text(), button->width(), button->sizeHint().width());
  } else if (auto* push = qobject_cast<QPushButton*>(&w)) {
    QStyleOptionButton option;
    option.initFrom(push);
    option.text = push->text();
    const int room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
    const int needs = push->fontMetrics().horizontalAdvance(QString(push->text()).remove('&'));
    if (needs > room) cut(push->text(), room, needs);
  } else if (auto* tabs = qobject_cast<QTabBar*>(&w)) {
    int needs = 0;
    for (int i = 0; i < tabs->count(); ++i) needs += tabs->tabRect(i).width();
    if (needs > tabs->width()) cut(tabs->tabText(tabs->count() - 1), tabs->width(), needs);
  }
}

// A page larger than its window at the window's own size: the designer has
// to scroll to see what the page was laid out to show at once. The scroll
// bars' range says so as soon as the page is laid out; the bars themselves
// may show only later.
void AddScrolling(const FormView& view, int page, std::vector<std::string>& faults) {
  QWidget* content = view.PageContent(page);
  QWidget* viewport = content != nullptr ? content->parentWidget() : nullptr;
  auto* scroll = viewport != nullptr ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
  if (scroll == nullptr) return;
  const QSize needs = content->minimumSizeHint();
  if (scroll->horizontalScrollBar()->maximum() > 0)
    faults.push_back("the page is wider than its window, " + std::to_string(needs.width()) + " px in " +
                     std::to_string(viewport->width()));
  if (scroll->verticalScrollBar()->maximum() > 0)
    faults.push_back("the page is taller than its window, " + std::to_string(needs.height()) + " px in " +
                     std::to_string(viewport->height()));
}

// The faults a designer would meet on the window as it stands, one line each.
std::vector<std::string> Faults(const forms::Form& form, const FormView& view) {
  std::vector<std::string> faults;
  std::set<QString> names;
  for (const forms::Control* c : form.Controls()) {
    names.insert(QString::fromStdString(c->Name()));
    names.insert(QString::fromStdString(c->FullName()));
  }
  QWidget& window = view.Window();
  const auto kindOf = [&](const QObject* o) -> const forms::Control* {
    return form.FindByFullName(o->objectName().toStdString());
  };
  const auto says = [&](const QString& text, const std::string& where) {
    const QString plain = text.trimmed();
    if (plain.isEmpty()) faults.push_back(where + ": empty");
    else if (names.count(plain) != 0) faults.push_back(where + ": shows the control name " + plain.toStdString());
  };
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const forms::Control* control = kindOf(w);
    const std::string where = w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                                        : w->objectName().toStdString();
    AddCutTexts(*w, where, faults);
    // A widget partly outside its container is cut by it; only a page's
    // content may be larger than the scrolled view that shows it.
    if (QWidget* holder = w->parentWidget(); holder != nullptr && holder != &window && !w->geometry().isEmpty() &&
                                             holder->objectName() != "qt_scrollarea_viewport" &&
                                             !holder->rect().contains(w->geometry()))
      faults.push_back(where + ": runs off " + holder->objectName().toStdString());
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (control == nullptr || control->Kind() == forms::ControlKind::Label) says(label->text(), where);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && qobject_cast<QToolButton*>(w) == nullptr) {
      if (control != nullptr) says(button->text(), where);
    } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
      says(box->title(), where);
    }
    const bool input = control != nullptr && (control->Kind() == forms::ControlKind::TextBox ||
                                              control->Kind() == forms::ControlKind::ComboBox ||
                                              control->Kind() == forms::ControlKind::ListBox);
    if (input && !OnAPicture(w->parentWidget())) {
      auto* label = qobject_cast<QWidget*>(w->property(kLabelledBy).value<QObject*>());
      if (label == nullptr || !label->isVisibleTo(&window)) faults.push_back(where + ": input without a visible label");
    }
    // Siblings in one container must not cover each other; on a picture,
    // what stands over the drawing must not cover each other either.
    if (w->objectName() == "picture area" || qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QTabWidget*>(w) || qobject_cast<QTabBar*>(w))
      continue;
    std::vector<QWidget*> shown;
    for (QObject* child : w->children())
      if (auto* cw = qobject_cast<QWidget*>(child); cw && !cw->isWindow() && cw->isVisibleTo(&window) &&
                                                    dynamic_cast<PartDrawingView*>(cw) == nullptr)
        shown.push_back(cw);
    AddOverlaps(shown, where, faults);
  }
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->isSeparator() || !action->isVisible() || kindOf(action) == nullptr) continue;
    says(action->text(), "menu " + action->objectName().toStdString());
  }
  if (window.windowTitle().toStdString() != form.Caption()) faults.push_back("title is not the caption");
  return faults;
}

// What a picture area shows together must not cover each other; a preview
// may take the place of a drawing the program hides, and then stands over
// it, boxes and all.
std::vector<std::string> PictureAreaFaults(const forms::Form& form, const FormView& view) {
  std::vector<std::string> faults;
  QWidget& window = view.Window();
  for (QWidget* area : window.findChildren<QWidget*>("picture area")) {
    if (!area->isVisibleTo(&window)) continue;
    std::vector<QWidget*> stacked, shown;  // lowest first
    for (QObject* child : area->children())
      if (auto* cw = qobject_cast<QWidget*>(child); cw && cw->isVisibleTo(&window)) stacked.push_back(cw);
    for (QWidget* w : stacked)
      if (!HiddenByTheModel(form, *w)) shown.push_back(w);
    AddOverlaps(shown, "picture area", faults);
    for (size_t below = 0; below < stacked.size(); ++below)
      for (size_t above = below + 1; above < stacked.size(); ++above)
        if (HiddenByTheModel(form, *stacked[above]) && !HiddenByTheModel(form, *stacked[below]) &&
            stacked[above]->geometry().intersects(stacked[below]->geometry()))
          faults.push_back("picture area: " + stacked[above]->objectName().toStdString() +
                           ", which the program hid, stands over " + stacked[below]->objectName().toStdString());
  }
  return faults;
}

TEST(EveryWindow, EveryPageReadsAsWordsAndFitsTheScreen) {
  ASSERT_EQ(QGuiApplication::primaryScreen()->availableSize(), kDesignerScreen) << "the screen was not set up";
  const testing::ArtefactDir folder("windows");
  for (const auto& [name, make] : Windows()) {
    std::unique_ptr<forms::Form> form = make();
    FormView view(*form);
    form->Show();
    // At the size the window gives itself on the designer's screen.
    QWidget& window = view.Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)) << name;
    EXPECT_LE(window.width(), kDesignerScreen.width()) << name;
    EXPECT_LE(window.height(), kDesignerScreen.height()) << name;
    forms::Control* tabs = nullptr;
    for (forms::Control* c : form->Controls())
      if (c->Kind() == forms::ControlKind::TabControl) tabs = c;
    const int pages = tabs != nullptr ? tabs->Tabs() : 1;
    for (int page = 0; page < pages; ++page) {
      if (tabs != nullptr) tabs->SetTab(page);
      QCoreApplication::processEvents();
      const std::string where = name + (tabs != nullptr ? " page " + std::to_string(page) : std::string());
      std::vector<std::string> faults = Faults(*form, view);
      AddScrolling(view, page, faults);
      for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
      EXPECT_LE(window.minimumSizeHint().width(), kDesignerScreen.width()) << where;
      EXPECT_LE(window.minimumSizeHint().height(), kDesignerScreen.height()) << where;
      const auto png = folder / (where + ".png");
      ASSERT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
      std::cout << "window: " << png.string() << "\n";
    }
    form->Hide();
  }
}

// The information windows as their groups fill them, one after another in
// one window as a session opens them: the largest group of each, then the
// smallest, with the longest terms and values a group gives and the mark of
// the model's value on its last row. Every term shows whole each time, and
// the window is as tall as the group's rows.
template <typename Window>
void ExpectInformationWindowReads(const std::string& name, std::vector<std::vector<const char*>> groups) {
  const testing::ArtefactDir folder("windows");
  Window form;
  FormView view(form);
  QWidget& window = view.Window();
  int firstRows = 0, firstHeight = 0;
  for (const std::vector<const char*>& terms : groups) {
    const int rows = static_cast<int>(terms.size());
    form.Load();
    for (int i = 0; i < rows; ++i) {
      form.lblTerm(i).SetCaption(terms[i]);
      form.txtMoreInfo(i).Visible = true;
      form.txtMoreInfo(i).SetText(i == 4 ? "1.58" : "0.01000in");
      form.lblSymbol(i).SetCaption(i == 0 ? "DTIF" : "MA");
    }
    const forms::Control& marked = form.txtMoreInfo(rows - 1);
    form.imgUseValue.Move(3700, marked.Top + 62, form.imgUseValue.Width, form.imgUseValue.Height);
    form.SetCaption(rows == 1 ? "Center distance" : "Pitch apex to crown");
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const std::string where = name + " with " + std::to_string(rows) + " rows";
    std::vector<std::string> faults = Faults(form, view);
    AddScrolling(view, 0, faults);
    for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
    EXPECT_LE(window.minimumSizeHint().height(), kDesignerScreen.height()) << where;
    if (firstRows == 0) {
      firstRows = rows;
      firstHeight = window.height();
    } else {
      const int pitch =
          view.WidgetOf(form.txtMoreInfo(1))->geometry().top() - view.WidgetOf(form.txtMoreInfo(0))->geometry().top();
      EXPECT_EQ(window.height() - firstHeight, (rows - firstRows) * pitch) << where;
    }
    const auto png = folder / (where + ".png");
    ASSERT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
    form.Unload();
  }
}

TEST(EveryWindow, InformationWindowsReadAsWordsWithTheirMostRowsAndThenTheirFewest) {
  ExpectInformationWindowReads<MoreSpurInformationControls>(
      "frmMoreSpurInformation",
      {{"Addendum Modification, Gear", "Addendum Modification, Pinion", "Approach Length", "Recess Length",
        "Contact Ratio"},
       {"Major Diameter, Gear", "Major Diameter, Pinion", "Topping Adjustment, Gear", "Topping Adjustment, Pinion"},
       {"True Involute Form Dia., Pinion"}});
  ExpectInformationWindowReads<MoreBevelInformationControls>(
      "frmMoreBevelInformation",
      {{"Pitch Apex to Hub Surface, Gear", "    Minimum, Gear", "    Maximum, Gear",
        "Pitch Apex to Hub Surface, Pinion", "    Minimum, Pinion", "    Maximum, Pinion"},
       {"Web thickness, gear"}});
  ExpectInformationWindowReads<MoreInformationControls>(
      "frmMoreInformation",
      {{"Max Actual Space Width", "Min Actual Space Width", "Max Effective Space Width",
        "Min Effective Space Width", "Tooth Clearance"},
       {"Pitch Diameter"}});
}

// The main window as the program loads it, with its values, its caption and
// its part pictures shown: every page still reads as words and fits.
TEST(EveryWindow, MainWindowAsTheProgramLoadsItReadsAsWordsOnEveryPage) {
  MemorySettingsStore settings;
  DesktopHost host(settings);
  SaveSetting(host.program(), "Show Picture", "True");
  host.Show();
  QAction* item = host.Window().Window().findChild<QAction*>("Rovindel@Tessivane");
  ASSERT_NE(item, nullptr);
  item->trigger();
  MainWindowControls& form = host.program().main;
  ASSERT_TRUE(form.IsLoaded());
  FormView& view = host.Windows().ViewOf(form);
  QWidget& window = view.Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle().toStdString(), MainWindowCaption(ProgramMajorVersion()));
  // The commands come in three menus, not in one long bar.
  auto* bar = window.findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QStringList menus;
  for (QAction* top : bar->actions()) menus << top->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Tools", "&Help"}));
  const testing::ArtefactDir folder("windows");
  for (int page = 0; page < form.SSTab1.Tabs(); ++page) {
    form.SSTab1.SetTab(page);
    QCoreApplication::processEvents();
    const std::string where = "loaded main window page " + std::to_string(page);
    std::vector<std::string> faults = Faults(form, view);
    const std::vector<std::string> pictures = PictureAreaFaults(form, view);
    faults.insert(faults.end(), pictures.begin(), pictures.end());
    AddScrolling(view, page, faults);
    for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
    const auto png = folder / (where + ".png");
    ASSERT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
    std::cout << "window: " << png.string() << "\n";
  }
  // With "Show mesh" ticked the spur page's mesh preview takes the place of
  // its drawing, which the program hides: they share the area.
  form.SSTab1.SetTab(0);
  form.chkShowMesh.SetValue(forms::kChecked);
  SettleLayouts();
  ASSERT_TRUE(view.WidgetOf(form.picTooth)->isVisibleTo(&window));
  for (const std::string& fault : Faults(form, view)) ADD_FAILURE() << "mesh shown: " << fault;
  for (const std::string& fault : PictureAreaFaults(form, view)) ADD_FAILURE() << "mesh shown: " << fault;
  const auto png = folder / "loaded main window page 0 with mesh.png";
  ASSERT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
  window.close();
}

// ---- Every page as captured on a tall screen ----

// The colour most of an image is painted in: a picture's background.
QRgb MostUsedColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

bool Differs(QRgb one, QRgb other) {
  return std::abs(qRed(one) - qRed(other)) > 24 || std::abs(qGreen(one) - qGreen(other)) > 24 ||
         std::abs(qBlue(one) - qBlue(other)) > 24;
}

// The outline of a part in a drawing: near black, unlike its section's
// fill, its dimension lines and its centre lines.
bool Outline(QRgb pixel) { return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

// Whether `image` holds a pixel `counts` within `area`, less its edge.
bool Holds(const QImage& image, QRect area, const std::function<bool(QRgb)>& counts) {
  area = area.adjusted(1, 1, -1, -1) & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (counts(image.pixel(x, y))) return true;
  return false;
}

// What stands over a drawing hides none of it: a box over a part drawing
// covers none of the part's outline, and nothing stands over what a preview
// draws. Each is painted alone, without what stands over it.
std::vector<std::string> CoveredDrawings(QWidget& window) {
  std::vector<std::string> faults;
  const auto shown = [&](QWidget* w) { return w->isVisibleTo(&window) && !w->geometry().isEmpty(); };
  for (QWidget* w : window.findChildren<QWidget*>()) {
    auto* drawing = dynamic_cast<PartDrawingView*>(w);
    if (drawing == nullptr || !shown(drawing)) continue;
    QImage painted(drawing->size(), QImage::Format_RGB32);
    drawing->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    for (QObject* sibling : drawing->parentWidget()->children()) {
      auto* box = qobject_cast<QWidget*>(sibling);
      if (box == nullptr || box == drawing || dynamic_cast<PartDrawingView*>(box) != nullptr || !shown(box)) continue;
      const QRect over = box->geometry().translated(-drawing->pos());
      if (Holds(painted, over, Outline))
        faults.push_back(box->objectName().toStdString() + " covers the outline of " + drawing->objectName().toStdString());
    }
  }
  for (QWidget* w : window.findChildren<QWidget*>()) {
    auto* preview = dynamic_cast<PictureView*>(w);
    if (preview == nullptr || !shown(preview)) continue;
    QImage painted(preview->size(), QImage::Format_RGB32);
    preview->render(&painted, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRgb background = MostUsedColour(painted);
    for (QObject* child : preview->children()) {
      auto* over = qobject_cast<QWidget*>(child);
      if (over == nullptr || !shown(over)) continue;
      if (Holds(painted, over->geometry(), [&](QRgb pixel) { return Differs(pixel, background); }))
        faults.push_back(over->objectName().toStdString() + " stands over what " + preview->objectName().toStdString() +
                         " draws");
    }
  }
  return faults;
}

// A box the designer types into that shows nothing, or a list or a choice
// of options with nothing chosen, although the design holds a value for it;
// a read-only box left empty has nothing to say for this design.
std::vector<std::string> EmptyValues(const forms::Form& form, QWidget& window) {
  std::vector<std::string> faults;
  std::map<std::string, bool> groups;  // option groups: any chosen
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const forms::Control* c = form.FindByFullName(w->objectName().toStdString());
    if (c == nullptr) continue;
    const std::string name = w->objectName().toStdString();
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      groups[c->Name()] |= radio->isChecked();
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
      if (box->currentText().trimmed().isEmpty()) faults.push_back(name + " shows no choice");
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
      if (edit->isEnabled() && !edit->isReadOnly() && edit->text().trimmed().isEmpty())
        faults.push_back(name + " is empty");
    }
  }
  for (const auto& [group, chosen] : groups)
    if (!chosen) faults.push_back(group + ": none of its options is chosen");
  return faults;
}

// The lowest point of what a page shows, in the page's own coordinates.
int ShownBottom(QWidget& page) {
  int bottom = 0;
  for (QWidget* w : page.findChildren<QWidget*>())
    if (w->isVisibleTo(&page) && !w->geometry().isEmpty())
      bottom = std::max(bottom, w->mapTo(&page, QPoint(0, w->height())).y());
  return bottom;
}

// A window opened on a screen 1000 pixels high stands on it with its frame,
// is no taller than its tallest page needs, and on every page shows each
// value, none over another or over a drawing, none off the window.
void ExpectEveryPageShownWhole(forms::Form& form, FormView& view, const std::string& name, bool values) {
  const testing::ArtefactDir folder("pages");
  QWidget& window = view.Window();
  const QScreen* tall = window.screen();
  ASSERT_EQ(tall->name().toStdString(), kTallScreenName) << name;
  EXPECT_TRUE(tall->availableGeometry().contains(window.frameGeometry()))
      << name << " stands at " << window.frameGeometry().top() << " to " << window.frameGeometry().bottom()
      << " on a screen of " << tall->availableGeometry().height() << " pixels";
  forms::Control* tabs = nullptr;
  for (forms::Control* c : form.Controls())
    if (c->Kind() == forms::ControlKind::TabControl) tabs = c;
  ASSERT_NE(tabs, nullptr) << name;
  int tallest = 0, room = 0;
  for (int page = 0; page < tabs->Tabs(); ++page) {
    tabs->SetTab(page);
    QCoreApplication::processEvents();
    const std::string where = name + " page " + std::to_string(page) + " (" + tabs->TabCaption(page) + ")";
    std::vector<std::string> faults = Faults(form, view);
    for (const std::string& fault : PictureAreaFaults(form, view)) faults.push_back(fault);
    for (const std::string& fault : CoveredDrawings(window)) faults.push_back(fault);
    if (values)
      for (const std::string& fault : EmptyValues(form, window)) faults.push_back(fault);
    AddScrolling(view, page, faults);
    const QRect inside = window.rect();
    for (QWidget* w : window.findChildren<QWidget*>())
      if (w->isVisibleTo(&window) && !w->isWindow() && !w->geometry().isEmpty() &&
          !inside.contains(QRect(w->mapTo(&window, QPoint(0, 0)), w->size())))
        faults.push_back(w->objectName().toStdString() + " lies off the window");
    for (const std::string& fault : faults) ADD_FAILURE() << where << ": " << fault;
    QWidget* content = view.PageContent(page);
    tallest = std::max(tallest, ShownBottom(*content));
    room = content->parentWidget()->height();
    const auto png = folder / (name + " page " + std::to_string(page) + ".png");
    EXPECT_TRUE(window.grab().save(QString::fromStdString(png.string()))) << png;
    std::cout << "page: " << png.string() << "\n";
  }
  // Room for the tallest page and a little more, not a window of blank.
  EXPECT_LE(room - tallest, 60) << name << ": its pages fill " << tallest << " of " << room << " pixels";
}

TEST(EveryWindow, EveryPageAsLoadedOnATallScreenShowsItsValuesUncoveredAndFits) {
  QScreen* tall = nullptr;
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == kTallScreenName) tall = screen;
  ASSERT_NE(tall, nullptr) << "the tall screen was not set up";
  ASSERT_EQ(tall->availableSize(), kTallScreen);
  MemorySettingsStore settings;
  DesktopHost host(settings);
  SaveSetting(host.program(), "Show Picture", "True");
  FormView& main = host.Windows().ViewOf(host.program().main);
  FormView& options = host.Windows().ViewOf(host.program().options);
  main.Window().setScreen(tall);
  options.Window().setScreen(tall);
  main.Window().move(tall->geometry().topLeft());
  options.Window().move(tall->geometry().topLeft());
  host.Show();
  host.Window().Window().findChild<QAction*>("Rovindel@Tessivane")->trigger();
  ASSERT_TRUE(host.program().main.IsLoaded());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main.Window()));
  ExpectEveryPageShownWhole(host.program().main, main, "main window", true);
  // The mesh preview's readout stands clear of the teeth it reads, each
  // length with its unit.
  MainWindowControls& form = host.program().main;
  form.SSTab1.SetTab(0);
  form.chkShowMesh.SetValue(forms::kChecked);
  SettleLayouts();
  for (const std::string& fault : CoveredDrawings(main.Window())) ADD_FAILURE() << "mesh shown: " << fault;
  for (const std::string& fault : Faults(form, main)) ADD_FAILURE() << "mesh shown: " << fault;
  auto* label = qobject_cast<QLabel*>(main.WidgetOf(form.lblPicMFG));
  ASSERT_NE(label, nullptr);
  const QString readout = label->text();
  for (const char* length : {"Approach Length", "Recess Length"})
    EXPECT_TRUE(QRegularExpression(QString(length) + R"(: \d+\.\d{3}mm)").match(readout).hasMatch())
        << readout.toStdString();
  const testing::ArtefactDir folder("pages");
  const auto png = folder / "main window page 0 with mesh.png";
  EXPECT_TRUE(main.Window().grab().save(QString::fromStdString(png.string()))) << png;
  host.program().options.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&options.Window()));
  ExpectEveryPageShownWhole(host.program().options, options, "options window", false);
  host.program().options.Hide();
  main.Window().close();
}

// ---- Words of another platform ----
// The program once ran inside a commercial CAD program on another system,
// with that system's tools. Its captions, filters and messages name this
// system's own parts; only the names of settings that older settings files
// hold keep the host program's name, which gives it here.

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

bool NamesAnotherPlatform(const std::string& text) {
  const std::string setting = kPartTemplateSetting;
  const std::string host = Lower(setting.substr(0, setting.find(' ')));
  static const std::regex oldWorkbook(R"(\.xls(?!x))", std::regex::icase);
  const std::string lower = Lower(text);
  return lower.find(host) != std::string::npos || lower.find("ms paint") != std::string::npos ||
         std::regex_search(text, oldWorkbook);
}

// The names the settings files and the registry keep as they were.
bool StoredName(const std::string& literal) {
  return literal == kPartTemplateSetting || literal == kStartupVersionSetting ||
         Lower(literal).starts_with("software\\");
}

// The string literals of a C++ source, without its comments and character
// literals; a raw string whole.
std::vector<std::string> StringLiterals(const std::string& source) {
  std::vector<std::string> found;
  size_t i = 0;
  const auto at = [&](const char* text) { return source.compare(i, std::strlen(text), text) == 0; };
  while (i < source.size()) {
    if (at("//")) {
      i = source.find('\n', i);
    } else if (at("/*")) {
      i = source.find("*/", i);
      if (i != std::string::npos) i += 2;
    } else if (at("R\"")) {
      const size_t open = source.find('(', i);
      const std::string close = ")" + source.substr(i + 2, open - i - 2) + "\"";
      const size_t end = source.find(close, open);
      found.push_back(source.substr(open + 1, end - open - 1));
      i = end + close.size();
    } else if (source[i] == '"' || source[i] == '\'') {
      const char quote = source[i++];
      std::string text;
      while (i < source.size() && source[i] != quote) {
        if (source[i] == '\\') text += source[i++];
        text += source[i++];
      }
      ++i;
      if (quote == '"') found.push_back(text);
    } else {
      ++i;
    }
    if (i == std::string::npos) break;
  }
  return found;
}

TEST(EveryWindow, NoTextOfTheProgramNamesAnotherPlatformsProgramsOrTools) {
  const std::filesystem::path src = ProjectFolder("src");
  ASSERT_FALSE(src.empty()) << "the sources were not found";
  ASSERT_TRUE(NamesAnotherPlatform(std::string("Use ") + kPartTemplateSetting)) << "the check finds nothing";
  int literals = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
    for (const std::string& literal : StringLiterals(FileText(entry.path()))) {
      ++literals;
      if (NamesAnotherPlatform(literal) && !StoredName(literal))
        ADD_FAILURE() << entry.path().lexically_relative(src).string() << ": \"" << literal << "\"";
    }
  }
  EXPECT_GT(literals, 1000) << "the sources' texts were not read";
  for (const auto& page : std::filesystem::directory_iterator(ProjectFolder("docs") / "help"))
    EXPECT_FALSE(NamesAnotherPlatform(FileText(page.path()))) << page.path().filename().string();
}

// What a window shows in words: its title, captions, values, list items,
// tool tips and menus.
std::vector<std::string> ShownWords(QWidget& window) {
  std::vector<QString> words{window.windowTitle()};
  for (QWidget* w : window.findChildren<QWidget*>()) {
    words.push_back(w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) words.push_back(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) words.push_back(button->text());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) words.push_back(edit->text());
    if (auto* box = qobject_cast<QGroupBox*>(w)) words.push_back(box->title());
    if (auto* list = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) words.push_back(list->itemText(i));
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) words.push_back(tabs->tabText(i));
  }
  for (QAction* action : window.findChildren<QAction*>()) {
    words.push_back(action->text());
    words.push_back(action->toolTip());
    words.push_back(action->statusTip());
  }
  std::vector<std::string> out;
  for (const QString& word : words) out.push_back(word.toStdString());
  return out;
}

TEST(EveryWindow, NoWindowShowsWordsOfAnotherPlatform) {
  const auto expectNone = [](QWidget& window, const std::string& name) {
    for (const std::string& word : ShownWords(window))
      EXPECT_FALSE(NamesAnotherPlatform(word)) << name << ": \"" << word << "\"";
  };
  for (const auto& [name, make] : Windows()) {
    std::unique_ptr<forms::Form> form = make();
    FormView view(*form);
    expectNone(view.Window(), name);
  }
  MemorySettingsStore settings;
  DesktopHost host(settings);
  host.Show();
  host.Window().Window().findChild<QAction*>("Rovindel@Tessivane")->trigger();
  ASSERT_TRUE(host.program().main.IsLoaded());
  expectNone(host.Windows().ViewOf(host.program().main).Window(), "the main window as loaded");
  expectNone(host.Windows().ViewOf(host.program().options).Window(), "the options window as loaded");
  expectNone(host.Window().Window(), "the host window");
  host.Windows().ViewOf(host.program().main).Window().close();
}

}  // namespace
}  // namespace rovindel::desktop
