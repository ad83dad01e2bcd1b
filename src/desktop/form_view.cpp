#include "desktop/form_view.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "desktop/form_layouts.h"
#include "desktop/part_drawing.h"
#include "desktop/picture_view.h"
#include "platform/forms/message_boxes.h"
#include "platform/forms/picture_box.h"

namespace rovindel::desktop {

namespace {

using forms::Control;
using forms::ControlKind;
using forms::Property;

// Every property a widget mirrors, in the order a fresh widget takes them:
// a list's items before the choice among them.
constexpr Property kMirrored[] = {Property::Items,     Property::ListIndex, Property::Text,      Property::Value,
                                  Property::Tab,       Property::BackColor, Property::ForeColor, Property::Enabled,
                                  Property::Visible,   Property::Locked,    Property::TabStop,   Property::ToolTipText,
                                  Property::Geometry,  Property::Checked,   Property::Picture};

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The toolkit's KeyPress carries ASCII characters only.
std::optional<int16_t> KeyAscii(const QKeyEvent& key) {
  const QString text = key.text();
  if (text.size() != 1 || text[0].unicode() == 0 || text[0].unicode() > 127) return std::nullopt;
  return static_cast<int16_t>(text[0].unicode());
}

// Captions break their lines with a carriage return.
QString CaptionText(const std::string& text) {
  QString out = ToQString(text);
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  out.replace(QChar('\r'), QChar('\n'));
  return out;
}

QColor ToQColor(int32_t color) { return QColor(ToQString(forms::CssColor(color))); }

int Pixels(double twips) { return static_cast<int>(std::lround(twips / forms::kTwipsPerPixel)); }

bool TakesText(ControlKind kind) {
  return kind == ControlKind::TextBox || kind == ControlKind::ComboBox || kind == ControlKind::ListBox;
}

// The widest value the formulas put in a box: a diameter as large as the
// largest part the program builds (10 m) in millimetres, with the most
// decimals a value shows.
constexpr const char* kWidestValue = "00000.00000mm";

// The width a line edit needs to show `text` whole, as the style frames it.
int WidthToShow(const QLineEdit& edit, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QMargins margins = edit.textMargins() + edit.contentsMargins();
  // The line edit keeps two pixels clear either side of its text.
  const QSize contents(edit.fontMetrics().horizontalAdvance(text) + 2 * 2 + margins.left() + margins.right(),
                       edit.fontMetrics().height());
  return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, &edit).width();
}

// A box is never narrower than it must be to show `text` whole; it never
// narrows either, so the page does not shift under the designer's eyes.
void WidenFor(QWidget& box, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(&box)) {
    edit->setMinimumWidth(std::max(edit->minimumWidth(), WidthToShow(*edit, text)));
  } else if (auto* combo = qobject_cast<QComboBox*>(&box); combo != nullptr && combo->lineEdit() != nullptr) {
    // The list's text shows in its line edit, beside the arrow.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    option.frame = combo->hasFrame();
    const QSize contents(WidthToShow(*combo->lineEdit(), text), combo->lineEdit()->sizeHint().height());
    combo->setMinimumWidth(std::max(
        combo->minimumWidth(), combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, combo).width()));
  }
}

// Kinds whose click the toolkit reported on the button's release; the
// buttons and boxes report theirs through their own signals.
bool ClickedOnRelease(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::PictureBox ||
         kind == ControlKind::Frame;
}

int ToolkitButtons(Qt::MouseButtons buttons) {
  int out = 0;
  if (buttons & Qt::LeftButton) out |= forms::kLeftButton;
  if (buttons & Qt::RightButton) out |= forms::kRightButton;
  if (buttons & Qt::MiddleButton) out |= 4;
  return out;
}

int ToolkitShift(Qt::KeyboardModifiers modifiers) {
  int out = 0;
  if (modifiers & Qt::ShiftModifier) out |= 1;
  if (modifiers & Qt::ControlModifier) out |= 2;
  if (modifiers & Qt::AltModifier) out |= 4;
  return out;
}

// A mouse position in the units the program reads: the picture's own scale
// on a picture box, twips elsewhere.
std::pair<double, double> ModelPoint(const Control& control, QPointF pixel) {
  const double x = pixel.x() * forms::kTwipsPerPixel, y = pixel.y() * forms::kTwipsPerPixel;
  const auto* picture = dynamic_cast<const forms::PictureBox*>(&control);
  if (picture == nullptr || picture->Width <= 0 || picture->Height <= 0) return {x, y};
  return {picture->ScaleLeft() + x / picture->Width * picture->ScaleWidth(),
          picture->ScaleTop() + y / picture->Height * picture->ScaleHeight()};
}

// An image the program gives no picture but the table gives words: an
// arrow pointing back at what it marks, and the words beside it. Its click
// is the image's, reported on the release as the toolkit reported it.
QPushButton* MarkerButton() {
  constexpr int kSide = 16;
  QPixmap arrow(kSide, kSide);
  arrow.fill(Qt::transparent);
  {
    QPainter painter(&arrow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QApplication::palette().color(QPalette::Highlight));
    painter.drawPolygon(QPolygonF{QPointF(1, kSide / 2.0), QPointF(kSide - 2, 2), QPointF(kSide - 2, kSide - 2)});
  }
  auto* button = new QPushButton;
  button->setIcon(QIcon(arrow));
  button->setFlat(true);
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  button->setCursor(Qt::PointingHandCursor);
  // No taller than the box it stands beside, so that its row is no taller.
  button->setFixedHeight(QLineEdit().sizeHint().height());
  return button;
}

// A combo box that tells the model before its list opens: the program's
// DropDown handler fills or unlocks the list for the choice.
class ComboWidget : public QComboBox {
 public:
  explicit ComboWidget(std::function<void()> opening) : opening_(std::move(opening)) {}
  void showPopup() override {
    opening_();
    QComboBox::showPopup();
  }

 private:
  std::function<void()> opening_;
};

}  // namespace

class FormView::Impl : public QObject {
 public:
  explicit Impl(forms::Form& model);
  ~Impl() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

  struct Binding {
    Control* control = nullptr;
    QWidget* widget = nullptr;  // the control's own widget
    QWidget* holder = nullptr;  // what shows and hides with it in its row
    QWidget* rowLabel = nullptr;
    QWidget* unitLabel = nullptr;
    std::string caption;        // shown while the program leaves the control without one
    std::string tip;            // shown while the program gives the control no tip of its own
    QAction* action = nullptr;  // menu items
    QMenu* menu = nullptr;      // menu items that hold others
    const Control* alongEdgeOf = nullptr;  // the picture whose bottom edge it stands on
    bool omitted = false;                  // the layout does not show it
    QWidget* legend = nullptr;             // a preview's: the line below it of what it reads out
    const Control* coveredFrame = nullptr;  // a preview's: the drawing frame it takes the place of
    const Control* preview = nullptr;       // a drawing frame's: the preview that takes its place
    int subscription = 0;
  };

  // A marker the program moves level with one row of a group: the grid and
  // column it stands in, and the rows it may stand beside, by their first
  // field.
  struct MarkerPlace {
    struct Spot {
      const Control* field;
      int row, column;
    };
    QGridLayout* grid = nullptr;
    std::vector<Spot> spots;
    const Control* beside = nullptr;  // the field of the row it stands in
  };

  forms::Form& form;
  const FormLayout* layout = nullptr;
  std::unique_ptr<QWidget> window;
  std::vector<Binding> bindings;  // in the form's creation order
  std::set<const Control*> emptyFrames;  // frames that hold nothing and say nothing
  std::map<const Control*, size_t> bindingOf;
  std::map<const QObject*, Control*> controlOf;
  std::map<const Control*, MarkerPlace> markers;
  Control* tabControl = nullptr;
  std::vector<QWidget*> pages;
  bool byGeometry = false;  // placed by the controls' own geometry, not in rows
  bool sized = false;
  bool closing = false;
  bool applyingFocus = false;
  bool inUserFocus = false;
  int formSubscription = 0;

  Binding* Find(const Control& control) {
    auto it = bindingOf.find(&control);
    return it == bindingOf.end() ? nullptr : &bindings[it->second];
  }

  // Runs a user action on the model. An error that ends the program's
  // handler ends the action and is shown; it must not unwind through Qt.
  template <typename F>
  void Act(F&& action) {
    try {
      action();
    } catch (const std::exception& error) {
      QMessageBox::critical(window.get(), QString::fromUtf8(forms::kApplicationTitle),
                            QString::fromStdString(error.what()));
    }
  }

  void CreateWidget(Binding& b);
  void BuildMenus(QVBoxLayout& outer);
  QWidget* BuildPlaced();
  QWidget* BuildRows();
  QWidget* BuildPage(const PageLayout& page, std::set<const Control*>& placed,
                     std::map<const Control*, QFormLayout*>& frameRows,
                     const std::map<const Control*, QWidget*>& arrowsOf);
  QWidget* Field(Binding& b, const std::map<const Control*, QWidget*>& arrowsOf, std::set<const Control*>& placed);
  Binding* Named(std::string_view fullName);
  std::pair<const Control*, int> RowParent(const Control& control) const;
  void AddRow(QFormLayout& rows, Binding& b, QWidget* arrows);
  void Arrange(QWidget& area, QWidget* loose, const std::vector<QWidget*>& blocks);
  void StackAlongEdge(const Control& picture);
  void PlaceMarker(Binding& b);
  void ShowMarker(Binding& b);

  void Sync(Binding& b, Property what);
  void SharePicturePlace(const Binding& preview);
  void SyncAction(Binding& b, Property what);
  void SyncText(Binding& b);
  void SyncValue(Binding& b);
  void SyncList(Binding& b);
  void SyncColors(Binding& b);
  void SyncForm(Property what);
  void ApplyModelFocus();
  void FitToContent();
  void KeepOnScreen();
  QWidget* Opener() const;
  void PlaceOver(QWidget* opener);
  void EscapeCancels();

  void UserFocus(Control& control);
  bool UserKey(Control& control, QKeyEvent& key);
  bool WindowKey(QKeyEvent& key);
};

FormView::Impl::Impl(forms::Form& model)
    : form(model), layout(FindFormLayout(model.Name())), window(std::make_unique<QWidget>()) {
  window->setObjectName(ToQString(form.Name()));
  window->installEventFilter(this);

  bindings.reserve(form.Controls().size());
  for (Control* c : form.Controls()) {
    bindingOf[c] = bindings.size();
    Binding binding;
    binding.control = c;
    bindings.push_back(std::move(binding));
    if (tabControl == nullptr && c->Kind() == ControlKind::TabControl) tabControl = c;
  }
  for (Binding& b : bindings)
    if (b.control->Kind() == ControlKind::Frame && b.control->Caption().empty() &&
        std::none_of(bindings.begin(), bindings.end(),
                     [&](const Binding& inside) { return inside.control->Container() == b.control->FullName(); }))
      emptyFrames.insert(b.control);
  for (Binding& b : bindings) {
    const Control& c = *b.control;
    // A button or box the program leaves without a caption still says what
    // it does: the table's words, or the plain words of its name.
    if (c.Kind() == ControlKind::CommandButton || c.Kind() == ControlKind::CheckBox ||
        c.Kind() == ControlKind::OptionButton || c.Kind() == ControlKind::MenuItem)
      b.caption = c.Kind() == ControlKind::CommandButton && !c.ToolTipText.Get().empty() ? "?" : PlainWords(c);
    if (layout != nullptr)
      for (const LayoutCaption& named : layout->captions)
        if (named.control == c.FullName()) {
          b.caption = named.caption;
          b.tip = named.tip;
        }
    CreateWidget(b);
  }

  // A form is placed by geometry when it has no layout table and every
  // control it shows carries a size.
  byGeometry = layout == nullptr &&
               std::any_of(bindings.begin(), bindings.end(), [](const Binding& b) { return b.widget != nullptr; }) &&
               std::all_of(bindings.begin(), bindings.end(), [](const Binding& b) {
                 return b.widget == nullptr || (b.control->Width > 0 && b.control->Height > 0);
               });

  auto* outer = new QVBoxLayout(window.get());
  BuildMenus(*outer);
  outer->addWidget(byGeometry ? BuildPlaced() : BuildRows());

  for (Binding& b : bindings) {
    for (Property p : kMirrored) Sync(b, p);
    b.subscription = b.control->Subscribe([this](Control& c, Property what) {
      if (Binding* bound = Find(c)) Sync(*bound, what);
    });
  }
  // The captions came after the layouts measured the widgets.
  for (QWidget* inside : window->findChildren<QWidget*>()) inside->updateGeometry();
  for (QLayout* built : window->findChildren<QLayout*>()) built->invalidate();
  formSubscription = form.Subscribe([this](forms::Form&, Property what) { SyncForm(what); });
  for (Property p : {Property::Caption, Property::Geometry, Property::MousePointer, Property::TopMost, Property::Shown})
    SyncForm(p);
}

FormView::Impl::~Impl() {
  closing = true;
  form.Unsubscribe(formSubscription);
  for (Binding& b : bindings) b.control->Unsubscribe(b.subscription);
  window.reset();
}

void FormView::Impl::CreateWidget(Binding& b) {
  Control* c = b.control;
  QWidget* w = nullptr;
  switch (c->Kind()) {
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit;
      connect(edit, &QLineEdit::textEdited, this, [this, c](const QString& text) {
        Act([&] { c->UserTypes(text.toStdString()); });
      });
      w = edit;
      break;
    }
    case ControlKind::ComboBox: {
      auto* box = new ComboWidget([this, c] { Act([&] { c->UserOpensList(); }); });
      // Always editable, so that a text apart from the items can show; the
      // line is read-only while the model refuses typing.
      box->setEditable(true);
      box->setInsertPolicy(QComboBox::NoInsert);
      box->setCompleter(nullptr);
      connect(box, &QComboBox::activated, this, [this, c](int index) {
        Act([&] { c->UserChooses(index); });
        if (Binding* bound = Find(*c)) SyncList(*bound);
      });
      connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, c](const QString& text) {
        Act([&] { c->UserTypes(text.toStdString()); });
      });
      w = box;
      break;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget;
      connect(list, &QListWidget::itemClicked, this, [this, c, list](QListWidgetItem* item) {
        Act([&] { c->UserChooses(list->row(item)); });
        if (Binding* bound = Find(*c)) SyncList(*bound);
      });
      w = list;
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::CommandButton: {
      QAbstractButton* button;
      if (c->Kind() == ControlKind::CheckBox) {
        button = new QCheckBox;
      } else if (c->Kind() == ControlKind::OptionButton) {
        auto* option = new QRadioButton;
        // The model clears the other options of the group itself.
        option->setAutoExclusive(false);
        button = option;
      } else {
        auto* push = new QPushButton;
        push->setAutoDefault(false);
        button = push;
      }
      connect(button, &QAbstractButton::clicked, this, [this, c] {
        Act([&] { c->UserClicks(); });
        // Qt has already toggled the box; the model decides what it shows.
        if (Binding* bound = Find(*c)) SyncValue(*bound);
      });
      w = button;
      break;
    }
    case ControlKind::Label:
    case ControlKind::Image: {
      if (layout != nullptr && c->Kind() == ControlKind::Image) {
        PartDrawing drawing = PartDrawing::None;
        for (const PageLayout& page : layout->pages)
          for (const auto& [image, shown] : page.drawings)
            if (image == c->FullName()) drawing = shown;
        if (drawing != PartDrawing::None) {
          w = new PartDrawingView(drawing);
          break;
        }
      }
      if (c->Kind() == ControlKind::Image && !b.caption.empty()) {
        w = MarkerButton();
        break;
      }
      auto* label = new QLabel;
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(c->Kind() == ControlKind::Label);
      w = label;
      break;
    }
    case ControlKind::Frame:
      w = new QGroupBox;
      break;
    case ControlKind::TabControl: {
      auto* tabs = new QTabWidget;
      connect(tabs, &QTabWidget::currentChanged, this, [this, c, tabs](int index) {
        Act([&] { c->UserSelectsTab(index); });
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(c->Tab());
      });
      w = tabs;
      break;
    }
    case ControlKind::UpDown: {
      auto* arrows = new QWidget;
      auto* column = new QVBoxLayout(arrows);
      column->setContentsMargins(0, 0, 0, 0);
      column->setSpacing(0);
      for (bool up : {true, false}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(18, 11);
        arrow->setObjectName(up ? QStringLiteral("up") : QStringLiteral("down"));
        connect(arrow, &QToolButton::clicked, this, [this, c, up] { Act([&] { c->UserSpins(up); }); });
        column->addWidget(arrow);
      }
      w = arrows;
      break;
    }
    case ControlKind::PictureBox:
      if (const auto* picture = dynamic_cast<const forms::PictureBox*>(c)) w = new PictureView(*picture);
      else w = new QWidget;
      break;
    default:
      return;
  }
  w->setObjectName(ToQString(c->FullName()));
  w->installEventFilter(this);
  controlOf[w] = c;
  b.widget = w;
  b.holder = w;
}

void FormView::Impl::BuildMenus(QVBoxLayout& outer) {
  // A menu item that others name as their container is a menu of its own.
  std::set<std::string> parents;
  for (const Binding& b : bindings)
    if (b.control->Kind() == ControlKind::MenuItem && !b.control->Container().empty())
      parents.insert(b.control->Container());

  QMenuBar* bar = nullptr;
  for (Binding& b : bindings) {
    Control* c = b.control;
    if (c->Kind() != ControlKind::MenuItem) continue;
    if (parents.count(c->FullName()) != 0) {
      b.menu = new QMenu(window.get());
      b.action = b.menu->menuAction();
      // The toolkit reported a click on a menu as it opened, so that the
      // program could set the check marks of its items.
      connect(b.menu, &QMenu::aboutToShow, this, [this, c] { Act([&] { c->UserClicks(); }); });
    } else {
      b.action = new QAction(window.get());
      connect(b.action, &QAction::triggered, this, [this, c] {
        Act([&] { c->UserClicks(); });
        if (Binding* bound = Find(*c)) SyncAction(*bound, Property::Checked);
      });
    }
    b.action->setObjectName(ToQString(c->FullName()));
  }
  // The table's menus gather the items that stand on the bar itself.
  std::map<std::string, QMenu*> tableMenuOf;
  if (layout != nullptr)
    for (const LayoutMenu& menu : layout->menus) {
      if (bar == nullptr) {
        bar = new QMenuBar;
        outer.setMenuBar(bar);
      }
      QMenu* shown = bar->addMenu(ToQString(std::string(menu.title)));
      for (std::string_view item : menu.items) tableMenuOf[std::string(item)] = shown;
    }
  for (Binding& b : bindings) {
    if (b.action == nullptr) continue;
    if (tableMenuOf.count(b.control->FullName()) != 0) continue;  // added below, in the table's order
    const Control* parent = form.FindByFullName(b.control->Container());
    Binding* holder = parent != nullptr ? Find(*parent) : nullptr;
    if (holder != nullptr && holder->menu != nullptr) {
      holder->menu->addAction(b.action);
      continue;
    }
    if (bar == nullptr) {
      bar = new QMenuBar;
      outer.setMenuBar(bar);
    }
    bar->addAction(b.action);
  }
  if (layout != nullptr)
    for (const LayoutMenu& menu : layout->menus)
      for (std::string_view item : menu.items)
        if (const Control* c = form.FindByFullName(item))
          if (Binding* b = Find(*c); b != nullptr && b->action != nullptr)
            tableMenuOf.at(std::string(item))->addAction(b->action);
}

QWidget* FormView::Impl::BuildPlaced() {
  auto* body = new QWidget;
  if (tabControl != nullptr) {
    auto* tabs = static_cast<QTabWidget*>(Find(*tabControl)->widget);
    const QSignalBlocker block(tabs);
    for (int i = 0; i < tabControl->Tabs(); ++i) {
      pages.push_back(new QWidget);
      tabs->addTab(pages.back(), CaptionText(tabControl->TabCaption(i)));
    }
  }
  double right = 0, bottom = 0;
  for (Binding& b : bindings) {
    if (b.widget == nullptr) continue;
    const Control& c = *b.control;
    QWidget* parent = body;
    const Control* container = form.FindByFullName(c.Container());
    if (const Binding* holder = container != nullptr ? Find(*container) : nullptr; holder && holder->widget) {
      parent = holder->widget;
    } else if (&c != tabControl && c.Page() >= 0 && c.Page() < static_cast<int>(pages.size())) {
      parent = pages[static_cast<size_t>(c.Page())];
    } else {
      right = std::max(right, c.Left + c.Width);
      bottom = std::max(bottom, c.Top + c.Height);
    }
    b.widget->setParent(parent);
  }
  body->setMinimumSize(Pixels(right), Pixels(bottom));
  return body;
}

std::pair<const Control*, int> FormView::Impl::RowParent(const Control& control) const {
  // The nearest frame among the containers; a picture box's controls go with
  // the picture. Without a frame, the first page named along the way.
  const Control* at = &control;
  int page = control.Page();
  for (size_t depth = 0; depth < bindings.size(); ++depth) {
    if (page < 0) page = at->Page();
    const Control* holder = form.FindByFullName(at->Container());
    if (holder == nullptr || holder == at) break;
    if (holder->Kind() == ControlKind::Frame) return {holder, page};
    at = holder;
  }
  return {nullptr, page};
}

void FormView::Impl::AddRow(QFormLayout& rows, Binding& b, QWidget* arrows) {
  const Control& c = *b.control;
  if (!TakesText(c.Kind())) {
    rows.addRow(b.widget);
    return;
  }
  if (c.Kind() == ControlKind::TextBox) WidenFor(*b.widget, kWidestValue);
  QWidget* field = b.widget;
  if (arrows != nullptr) {
    field = new QWidget;
    auto* line = new QHBoxLayout(field);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    line->addWidget(b.widget);
    line->addWidget(arrows);
  }
  // Fields the model gives no label text are named in plain words.
  b.rowLabel = new QLabel(ToQString(c.LabelText().empty() ? PlainWords(c) : c.LabelText()));
  b.widget->setProperty(kLabelledBy, QVariant::fromValue<QObject*>(b.rowLabel));
  b.holder = field;
  rows.addRow(b.rowLabel, field);
}

QWidget* FormView::Impl::BuildRows() {
  struct Area {
    QWidget* content = nullptr;
    QWidget* loose = nullptr;  // the rows outside any frame
    QFormLayout* looseRows = nullptr;
    std::vector<QWidget*> blocks;  // frames, pictures
  };
  std::map<int, Area> areas;
  auto* body = new QWidget;
  areas[-1].content = body;
  if (tabControl != nullptr) {
    auto* tabs = static_cast<QTabWidget*>(Find(*tabControl)->widget);
    const QSignalBlocker block(tabs);
    for (int i = 0; i < tabControl->Tabs(); ++i) {
      auto* scroll = new QScrollArea;
      scroll->setWidgetResizable(true);
      scroll->setFrameShape(QFrame::NoFrame);
      auto* content = new QWidget;
      content->setObjectName(ToQString(tabControl->FullName() + " page " + std::to_string(i)));
      scroll->setWidget(content);
      tabs->addTab(scroll, CaptionText(tabControl->TabCaption(i)));
      areas[i].content = content;
      pages.push_back(content);
    }
  }

  std::map<const Control*, QFormLayout*> frameRows;
  std::map<const Control*, QWidget*> arrowsOf;  // a field's up-down
  for (Binding& b : bindings) {
    if (b.control->Kind() == ControlKind::UpDown) {
      const Control* buddy = form.FindByFullName(b.control->BuddyName());
      const Binding* field = buddy != nullptr ? Find(*buddy) : nullptr;
      if (field != nullptr && field->widget != nullptr && TakesText(buddy->Kind())) arrowsOf[buddy] = b.widget;
    }
  }
  // Pages with a designed layout; what their table leaves out is added below
  // the designed columns, in the default rows.
  std::set<const Control*> placed;
  std::map<int, QVBoxLayout*> leftovers;
  QWidget* bodyPage = nullptr;
  if (layout != nullptr)
    for (const PageLayout& page : layout->pages) {
      if (areas.count(page.page) == 0) continue;
      QWidget* built = BuildPage(page, placed, frameRows, arrowsOf);
      // The window's own body gets its column below, with the tab control.
      QWidget* holder = page.page >= 0 ? areas[page.page].content : new QWidget;
      auto* column = new QVBoxLayout(holder);
      column->setContentsMargins(0, 0, 0, 0);
      column->addWidget(built);
      leftovers[page.page] = column;
      if (page.page < 0) bodyPage = holder;
    }
  for (Binding& b : bindings)
    if (b.control->Kind() == ControlKind::Frame && frameRows.count(b.control) == 0)
      frameRows[b.control] = new QFormLayout(b.widget);
  // What stands outside the pages, in one line below them.
  QWidget* bottomLine = nullptr;
  if (layout != nullptr && !layout->bottom.empty()) {
    bottomLine = new QWidget;
    auto* line = new QHBoxLayout(bottomLine);
    line->setContentsMargins(0, 0, 0, 0);
    for (std::string_view name : layout->bottom)
      if (Binding* b = Named(name)) {
        // A lone button stands at the right; the first of several at the left.
        if (layout->bottom.size() == 1) line->addStretch(1);
        line->addWidget(Field(*b, arrowsOf, placed));
        if (name == layout->bottom.front() && layout->bottom.size() > 1) line->addStretch(1);
      }
  }

  if (layout != nullptr)
    for (std::string_view name : layout->omitted)
      if (Binding* b = Named(name)) {
        placed.insert(b->control);
        b->omitted = true;
        b->widget->setParent(body);
        b->widget->hide();
      }
  for (Binding& b : bindings) {
    const Control& c = *b.control;
    if (b.widget == nullptr || &c == tabControl || placed.count(&c) != 0) continue;
    if (c.Kind() == ControlKind::UpDown && form.FindByFullName(c.BuddyName()) != nullptr &&
        arrowsOf.count(form.FindByFullName(c.BuddyName())) != 0)
      continue;  // it sits beside its field
    const auto [frame, page] = RowParent(c);
    const auto arrows = arrowsOf.find(&c);
    QWidget* beside = arrows == arrowsOf.end() ? nullptr : arrows->second;
    if (frame != nullptr) {
      AddRow(*frameRows.at(frame), b, beside);
      continue;
    }
    Area& area = areas.count(page) != 0 ? areas[page] : areas[-1];
    if (c.Kind() == ControlKind::Frame || c.Kind() == ControlKind::PictureBox) {
      area.blocks.push_back(b.widget);
      continue;
    }
    if (area.looseRows == nullptr) {
      area.loose = new QWidget;
      area.looseRows = new QFormLayout(area.loose);
      area.looseRows->setContentsMargins(0, 0, 0, 0);
    }
    AddRow(*area.looseRows, b, beside);
  }

  for (auto& [page, area] : areas) {
    if (page < 0 && bodyPage == nullptr) continue;
    if (leftovers.count(page) == 0) {
      Arrange(*area.content, area.loose, area.blocks);
      continue;
    }
    auto* more = new QWidget;
    Arrange(*more, area.loose, area.blocks);
    leftovers[page]->addWidget(more);
    leftovers[page]->addStretch(1);
  }

  // The window itself: the tab control across the top, the rest below.
  auto* bodyColumns = new QWidget;
  if (bodyPage == nullptr) Arrange(*bodyColumns, areas[-1].loose, areas[-1].blocks);
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  if (tabControl != nullptr) column->addWidget(Find(*tabControl)->widget, 1);
  if (bodyPage != nullptr) column->addWidget(bodyPage, 1);
  if (bottomLine != nullptr) column->addWidget(bottomLine);
  column->addWidget(bodyColumns);
  return body;
}

FormView::Impl::Binding* FormView::Impl::Named(std::string_view fullName) {
  const Control* control = form.FindByFullName(fullName);
  Binding* b = control != nullptr ? Find(*control) : nullptr;
  return b != nullptr && b->widget != nullptr ? b : nullptr;
}

// A field as a row shows it: with its up-down beside it.
QWidget* FormView::Impl::Field(Binding& b, const std::map<const Control*, QWidget*>& arrowsOf,
                               std::set<const Control*>& placed) {
  placed.insert(b.control);
  const Control& c = *b.control;
  if (c.Kind() == ControlKind::TextBox) WidenFor(*b.widget, kWidestValue);
  // A text that wraps needs room for a few words a line, not one.
  if (c.Kind() == ControlKind::Label) b.widget->setMinimumWidth(b.widget->fontMetrics().averageCharWidth() * 36);
  const std::string& caption = c.Caption().empty() ? b.caption : c.Caption();
  if (c.Kind() == ControlKind::CommandButton &&
      std::none_of(caption.begin(), caption.end(),
                   [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0; })) {
    // A small button beside a field is no taller than the field.
    b.widget->setFixedWidth(std::max(24, b.widget->fontMetrics().horizontalAdvance(ToQString(caption)) + 14));
    b.widget->setFixedHeight(QLineEdit().sizeHint().height());
  }
  const auto arrows = arrowsOf.find(&c);
  if (arrows == arrowsOf.end()) return b.widget;
  auto* field = new QWidget;
  auto* line = new QHBoxLayout(field);
  line->setContentsMargins(0, 0, 0, 0);
  line->setSpacing(2);
  line->addWidget(b.widget);
  line->addWidget(arrows->second);
  if (const Control* updown = controlOf.count(arrows->second) ? controlOf.at(arrows->second) : nullptr)
    placed.insert(updown);
  b.holder = field;
  return field;
}

QWidget* FormView::Impl::BuildPage(const PageLayout& page, std::set<const Control*>& placed,
                                   std::map<const Control*, QFormLayout*>& frameRows,
                                   const std::map<const Control*, QWidget*>& arrowsOf) {
  auto* content = new QWidget;
  auto* columns = new QHBoxLayout(content);
  columns->setContentsMargins(0, 0, 0, 0);
  std::vector<QVBoxLayout*> stacks;
  for (int i = 0; i < 3; ++i) {
    stacks.push_back(new QVBoxLayout);
    columns->addLayout(stacks.back(), i == 2 ? 1 : 0);
  }

  // The pictures first, so that the groups' fields never take their boxes.
  auto* area = new QWidget;
  area->setObjectName(QStringLiteral("picture area"));
  auto* cell = new QGridLayout(area);
  cell->setContentsMargins(0, 0, 0, 0);
  QWidget* preview = nullptr;
  Binding* previewBinding = nullptr;
  std::vector<QWidget*> besideItems;
  for (std::string_view name : page.beside) {
    Binding* b = Named(name);
    if (b == nullptr) continue;
    placed.insert(b->control);
    if (b->control->Kind() == ControlKind::PictureBox && preview == nullptr) {
      // The preview takes the place of the part drawing, in one area.
      cell->addWidget(b->widget, 0, 0);
      preview = b->widget;
      previewBinding = b;
    } else {
      besideItems.push_back(b->holder);
    }
  }
  if (Binding* frame = Named(page.pictureFrame)) {
    placed.insert(frame->control);
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("picture canvas"));
    QSize size(0, 0);
    for (const auto& [image, drawing] : page.drawings) {
      Binding* b = Named(image);
      if (b == nullptr) continue;
      placed.insert(b->control);
      b->widget->setParent(canvas);
      b->widget->move(0, 0);
      size = size.expandedTo(DrawingSize(drawing));
    }
    canvas->setFixedSize(size);
    for (const PictureSpot& spot : page.spots) {
      Binding* b = Named(spot.control);
      if (b == nullptr || form.FindByFullName(b->control->Container()) != frame->control) continue;
      placed.insert(b->control);
      b->widget->setParent(canvas);
      b->widget->setGeometry(static_cast<int>(spot.x), static_cast<int>(spot.y), kPictureBox.width(),
                             kPictureBox.height());
      b->widget->raise();
    }
    auto* inFrame = new QVBoxLayout(frame->widget);
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->addWidget(canvas, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* rest = new QFormLayout;
    inFrame->addLayout(rest);
    frameRows[frame->control] = rest;
    cell->addWidget(frame->widget, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // Shown, the preview stands in place of the drawing's frame and its
    // boxes, which hide while it shows.
    if (previewBinding != nullptr) {
      preview->raise();
      previewBinding->coveredFrame = frame->control;
      frame->preview = previewBinding->control;
    }
  }
  stacks[2]->addWidget(area);
  // What the preview reads out (the members' names, the method and contact
  // of the mesh, the pointer's place) stands in a line below it, clear of
  // what it draws, and shows with it.
  QHBoxLayout* legendLine = nullptr;
  if (previewBinding != nullptr) {
    auto* legend = new QWidget;
    legend->setObjectName(QStringLiteral("picture legend"));
    legendLine = new QHBoxLayout(legend);
    legendLine->setContentsMargins(0, 0, 0, 0);
    previewBinding->legend = legend;
    stacks[2]->addWidget(legend);
  }
  for (QWidget* item : besideItems) stacks[2]->addWidget(item);

  // Boxes on a picture box sit on the picture at their spot; a group's rows
  // may name them to show them labelled instead. The rest go below the
  // preview, or along the picture's bottom edge.
  std::set<std::string_view> inRows;
  for (const LayoutGroup& group : page.groups)
    for (const LayoutRow& row : group.rows) inRows.insert(row.fields.begin(), row.fields.end());
  std::set<const Control*> edges;
  for (Binding& b : bindings) {
    const Control* holder = form.FindByFullName(b.control->Container());
    if (b.widget == nullptr || holder == nullptr || holder->Kind() != ControlKind::PictureBox) continue;
    if (holder->Page() != page.page || inRows.count(b.control->FullName()) != 0) continue;
    const Binding* picture = Find(*holder);
    if (picture == nullptr || picture->widget == nullptr) continue;
    placed.insert(b.control);
    const auto spot = std::find_if(page.spots.begin(), page.spots.end(),
                                   [&](const PictureSpot& s) { return s.control == b.control->FullName(); });
    if (spot != page.spots.end()) {
      b.widget->setParent(picture->widget);
      b.widget->setGeometry(static_cast<int>(spot->x), static_cast<int>(spot->y), kPictureBox.width(),
                           kPictureBox.height());
      b.widget->raise();
    } else if (picture == previewBinding) {
      if (b.control->Kind() == ControlKind::TextBox) WidenFor(*b.widget, ToQString(b.control->Text()));
      // Its lines are the program's, each shown whole.
      if (auto* words = qobject_cast<QLabel*>(b.widget)) words->setWordWrap(false);
      legendLine->addWidget(b.widget, 0, Qt::AlignTop);
    } else {
      b.widget->setParent(picture->widget);
      b.alongEdgeOf = holder;
      edges.insert(holder);
      b.widget->raise();
    }
  }
  if (legendLine != nullptr) legendLine->addStretch(1);
  for (const Control* picture : edges) StackAlongEdge(*picture);

  for (const LayoutGroup& group : page.groups) {
    Binding* frame = Named(group.frame);
    QWidget* box = frame != nullptr ? qobject_cast<QGroupBox*>(frame->widget) : nullptr;
    if (box != nullptr) {
      placed.insert(frame->control);
    } else if (group.title.empty()) {
      box = new QWidget;  // a line of its own, no frame around it
    } else {
      box = new QGroupBox(ToQString(std::string(group.title)));
    }
    auto* inBox = new QVBoxLayout(box);
    if (group.title.empty() && frame == nullptr) inBox->setContentsMargins(0, 0, 0, 0);
    auto* gridHolder = new QWidget;
    auto* grid = new QGridLayout(gridHolder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    inBox->addWidget(gridHolder);
    if (frame != nullptr) {
      auto* rest = new QFormLayout;
      inBox->addLayout(rest);
      frameRows[frame->control] = rest;
    }
    // A labelled row of boxes or options that speak for themselves lists
    // them one under the other beside the label, unless the group's headings
    // stand over its columns; it sets no column count of its own.
    const auto listed = [&](const LayoutRow& row) {
      return group.heads.empty() && row.fields.size() > 1 &&
             std::all_of(row.fields.begin(), row.fields.end(), [&](std::string_view name) {
               const Control* c = form.FindByFullName(name);
               return c != nullptr && (c->Kind() == ControlKind::CheckBox || c->Kind() == ControlKind::OptionButton);
             });
    };
    size_t widest = 1;
    for (const LayoutRow& row : group.rows)
      if (!listed(row)) widest = std::max(widest, row.fields.size());
    // A marker has a column of its own, right after the first field's.
    Binding* marker = Named(group.marker);
    const int markerColumns = marker != nullptr ? 1 : 0;
    const auto fieldColumn = [&](size_t at) { return 1 + static_cast<int>(at) + (at >= 1 ? markerColumns : 0); };
    MarkerPlace markerPlace{grid, {}};
    const int blockColumns = static_cast<int>(widest) + 2 + markerColumns;
    const int split = std::max(1, group.split);
    const int perBlock = (static_cast<int>(group.rows.size()) + split - 1) / split;
    const int top = group.heads.empty() ? 0 : 1;
    for (int block = 0; block < split && top == 1; ++block)
      for (size_t h = 0; h < group.heads.size(); ++h) {
        auto* head = new QLabel(ToQString(std::string(group.heads[h])));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, block * blockColumns + fieldColumn(h));
      }
    for (size_t r = 0; r < group.rows.size(); ++r) {
      const LayoutRow& row = group.rows[r];
      const int y = top + static_cast<int>(r) % perBlock, x0 = static_cast<int>(r) / perBlock * blockColumns;
      std::vector<Binding*> fields;
      for (std::string_view name : row.fields)
        if (Binding* b = Named(name)) fields.push_back(b);
      if (fields.empty()) continue;
      Binding& first = *fields.front();
      markerPlace.spots.push_back({first.control, y, x0 + 1 + markerColumns});
      // A row without words of its own is named by the program's label, or
      // by the field's own label text; a box or button speaks for itself.
      QWidget* label = nullptr;
      if (Binding* named = Named(row.labelControl)) {
        placed.insert(named->control);
        label = named->widget;
        // The program's words for a row show whole on their line; the
        // column widens for them.
        if (auto* words = qobject_cast<QLabel*>(label)) words->setWordWrap(false);
      } else if (!row.label.empty()) {
        label = new QLabel(ToQString(std::string(row.label)));
      } else if (TakesText(first.control->Kind())) {
        label = new QLabel(ToQString(first.control->LabelText().empty() ? PlainWords(*first.control)
                                                                         : first.control->LabelText()));
      }
      if (label != nullptr) {
        if (!row.tip.empty()) label->setToolTip(ToQString(std::string(row.tip)));
        grid->addWidget(label, y, x0);
        if (label != (Named(row.labelControl) ? Named(row.labelControl)->widget : nullptr)) first.rowLabel = label;
      }
      // Buttons and boxes that speak for themselves share one line.
      QBoxLayout* line = nullptr;
      if (label == nullptr) {
        line = new QHBoxLayout;
        grid->addLayout(line, y, x0, 1, blockColumns);
      } else if (listed(row)) {
        line = new QVBoxLayout;
        line->setSpacing(grid->verticalSpacing());
        grid->addLayout(line, y, x0 + 1, 1, blockColumns - 1);
        // The label names the list from its first line.
        if (auto* words = qobject_cast<QLabel*>(label)) words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      }
      for (size_t f = 0, at = 0; f < fields.size(); ++f, ++at) {
        Binding& b = *fields[f];
        if (label != nullptr) b.widget->setProperty(kLabelledBy, QVariant::fromValue<QObject*>(label));
        if (b.tip.empty()) b.tip = row.tip;
        QWidget* shown = Field(b, arrowsOf, placed);
        // Arrows named after a field step it, so they stand right beside it.
        if (f + 1 < fields.size() && fields[f + 1]->control->Kind() == ControlKind::UpDown) {
          auto* pair = new QWidget;
          auto* beside = new QHBoxLayout(pair);
          beside->setContentsMargins(0, 0, 0, 0);
          beside->setSpacing(2);
          beside->addWidget(shown);
          beside->addWidget(Field(*fields[++f], arrowsOf, placed));
          shown = pair;
        }
        if (line != nullptr) line->addWidget(shown);
        else grid->addWidget(shown, y, x0 + fieldColumn(at));
      }
      if (line != nullptr && label == nullptr) line->addStretch(1);
      if (!row.unit.empty()) {
        auto* unit = new QLabel(ToQString(std::string(row.unit)));
        grid->addWidget(unit, y, x0 + 1 + static_cast<int>(widest) + markerColumns);
        first.unitLabel = unit;
      }
    }
    if (marker != nullptr && !markerPlace.spots.empty()) {
      placed.insert(marker->control);
      const MarkerPlace::Spot& first = markerPlace.spots.front();
      grid->addWidget(marker->widget, first.row, first.column, Qt::AlignLeft | Qt::AlignVCenter);
      markers[marker->control] = std::move(markerPlace);
    }
    stacks[static_cast<size_t>(std::clamp(group.column, 0, 2))]->addWidget(box);
  }
  for (QVBoxLayout* stack : stacks) stack->addStretch(1);
  return content;
}

// What stands along a picture's bottom edge, the first lowest, each as large
// as what it shows, so that a caption of several lines stays on the picture.
void FormView::Impl::StackAlongEdge(const Control& picture) {
  int top = Pixels(picture.Height) - 4;
  for (Binding& b : bindings) {
    if (b.alongEdgeOf != &picture) continue;
    b.widget->adjustSize();
    top -= b.widget->height() + 4;
    b.widget->move(4, top);
  }
}

// The marker stands beside the row its place in the program is level with.
void FormView::Impl::PlaceMarker(Binding& b) {
  const auto place = markers.find(b.control);
  if (place == markers.end()) return;
  const Control& c = *b.control;
  const auto middle = [](const Control& control) { return control.Top + control.Height / 2; };
  const auto level = std::min_element(
      place->second.spots.begin(), place->second.spots.end(), [&](const auto& one, const auto& other) {
        return std::abs(middle(*one.field) - middle(c)) < std::abs(middle(*other.field) - middle(c));
      });
  place->second.beside = level->field;
  ShowMarker(b);
  QGridLayout& grid = *place->second.grid;
  int row = 0, column = 0, rows = 0, columns = 0;
  const int at = grid.indexOf(b.widget);
  if (at >= 0) grid.getItemPosition(at, &row, &column, &rows, &columns);
  if (at >= 0 && row == level->row && column == level->column) return;
  grid.removeWidget(b.widget);
  grid.addWidget(b.widget, level->row, level->column, Qt::AlignLeft | Qt::AlignVCenter);
}

// A marker beside a row the program has hidden marks nothing, and does not show.
void FormView::Impl::ShowMarker(Binding& b) {
  const auto place = markers.find(b.control);
  if (place == markers.end()) return;
  const Control* beside = place->second.beside;
  b.holder->setVisible(b.control->Visible && (beside == nullptr || beside->Visible));
}

void FormView::Impl::Arrange(QWidget& area, QWidget* loose, const std::vector<QWidget*>& blocks) {
  std::vector<QWidget*> items;
  if (loose != nullptr) items.push_back(loose);
  items.insert(items.end(), blocks.begin(), blocks.end());
  auto* columns = new QHBoxLayout(&area);
  if (items.empty()) {
    columns->setContentsMargins(0, 0, 0, 0);
    return;
  }
  // Up to three columns, each block going to the shortest so far.
  const size_t count = std::min<size_t>(3, items.size());
  std::vector<QVBoxLayout*> stacks;
  std::vector<int> heights(count, 0);
  for (size_t i = 0; i < count; ++i) {
    stacks.push_back(new QVBoxLayout);
    columns->addLayout(stacks.back());
  }
  for (QWidget* item : items) {
    const auto shortest = static_cast<size_t>(std::min_element(heights.begin(), heights.end()) - heights.begin());
    stacks[shortest]->addWidget(item);
    heights[shortest] += item->sizeHint().height();
  }
  for (QVBoxLayout* stack : stacks) stack->addStretch(1);
  columns->addStretch(1);
}

void FormView::Impl::Sync(Binding& b, Property what) {
  if (b.action != nullptr) {
    SyncAction(b, what);
    return;
  }
  QWidget* w = b.widget;
  if (w == nullptr) return;
  const Control& c = *b.control;
  switch (what) {
    case Property::Text:
      SyncText(b);
      break;
    case Property::Value:
      SyncValue(b);
      break;
    case Property::Items:
    case Property::ListIndex:
      SyncList(b);
      break;
    case Property::Tab:
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(c.Tab());
      }
      break;
    case Property::BackColor:
    case Property::ForeColor:
      SyncColors(b);
      break;
    case Property::Enabled:
      w->setEnabled(c.Enabled);
      for (QWidget* companion : {b.rowLabel, b.unitLabel})
        if (companion != nullptr) companion->setEnabled(c.Enabled);
      break;
    case Property::Visible:
      if (markers.count(&c) != 0) {
        ShowMarker(b);
        break;
      }
      // A label without a caption has nothing to say; it shows once the
      // program gives it one.
      b.holder->setVisible(!b.omitted && c.Visible && (c.Kind() != ControlKind::Label || !c.Caption().empty()) &&
                           emptyFrames.count(&c) == 0 && (b.preview == nullptr || !b.preview->Visible));
      if (b.legend != nullptr) b.legend->setVisible(c.Visible);
      if (b.coveredFrame != nullptr) Sync(bindings[bindingOf.at(b.coveredFrame)], Property::Visible);
      if (b.legend != nullptr) SharePicturePlace(b);
      if (b.preview != nullptr) SharePicturePlace(bindings[bindingOf.at(b.preview)]);
      for (QWidget* companion : {b.rowLabel, b.unitLabel})
        if (companion != nullptr) companion->setVisible(c.Visible);
      for (auto& [marker, place] : markers)
        if (place.beside == &c) ShowMarker(bindings[bindingOf.at(marker)]);
      break;
    case Property::Locked:
      if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setReadOnly(c.Locked);
      if (auto* box = qobject_cast<QComboBox*>(w)) box->lineEdit()->setReadOnly(c.Locked || c.ListOnly());
      break;
    case Property::TabStop:
      // Leaving the tab order still lets a click give the focus.
      if (c.HasTabStop()) w->setFocusPolicy(c.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
      break;
    case Property::ToolTipText:
      w->setToolTip(ToQString(c.ToolTipText.Get().empty() ? b.tip : c.ToolTipText.Get()));
      break;
    case Property::Geometry:
      if (byGeometry) {
        w->setGeometry(Pixels(c.Left), Pixels(c.Top), Pixels(c.Width), Pixels(c.Height));
      } else if (markers.count(&c) != 0) {
        PlaceMarker(b);
      } else if (c.Kind() == ControlKind::PictureBox) {
        // The picture may grow with the window; its drawing keeps the
        // scale of the box's own size.
        w->setMinimumSize(std::max(Pixels(c.Width), 16), std::max(Pixels(c.Height), 16));
        w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      }
      break;
    case Property::Picture:
      // A part drawing is painted, in the form the picture named asks.
      if (auto* drawing = dynamic_cast<PartDrawingView*>(w)) drawing->ShowPicture(c.Picture.Get());
      if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && c.Kind() == ControlKind::Image) {
        const QPixmap pixmap(ToQString(c.Picture));
        if (pixmap.isNull()) label->clear();
        else label->setPixmap(pixmap);
      }
      break;
    case Property::Drawing:
      w->update();
      break;
    case Property::Repaint:
      w->repaint();
      break;
    case Property::Focus:
      ApplyModelFocus();
      break;
    default:
      break;
  }
}

// The drawing and the preview that takes its place share one place, as
// large as the larger with the preview's legend line below, while either
// shows: a tick between them moves nothing below or beside them, where the
// designer's next click goes. With neither shown the place closes.
void FormView::Impl::SharePicturePlace(const Binding& preview) {
  if (preview.coveredFrame == nullptr || preview.legend == nullptr) return;
  const Binding& frame = bindings[bindingOf.at(preview.coveredFrame)];
  const bool either = preview.control->Visible || frame.control->Visible;
  for (QWidget* w : {preview.widget, frame.holder, preview.legend}) {
    if (w == nullptr) continue;
    QSizePolicy policy = w->sizePolicy();
    if (policy.retainSizeWhenHidden() == either) continue;
    policy.setRetainSizeWhenHidden(either);
    w->setSizePolicy(policy);
  }
  // A hidden widget lends the layout its size but not its least size: the
  // place holds the larger of both as its least.
  if (QWidget* area = preview.widget->parentWidget(); area != nullptr && frame.holder != nullptr) {
    const auto least = [](const QWidget* w) { return w->minimumSize().expandedTo(w->sizeHint()); };
    area->setMinimumSize(either ? least(preview.widget).expandedTo(least(frame.holder)) : QSize(0, 0));
  }
}

void FormView::Impl::SyncAction(Binding& b, Property what) {
  const Control& c = *b.control;
  switch (what) {
    case Property::Text:
      b.action->setText(ToQString(c.Caption().empty() ? b.caption : c.Caption()));
      break;
    case Property::Enabled:
      b.action->setEnabled(c.Enabled);
      break;
    case Property::Visible:
      b.action->setVisible(c.Visible);
      break;
    case Property::Checked:
      // Only a checked item shows the mark; Qt then unticks it on a click,
      // and the program's handler says what stays.
      b.action->setCheckable(c.Checked);
      b.action->setChecked(c.Checked);
      break;
    default:
      break;
  }
}

void FormView::Impl::SyncText(Binding& b) {
  const Control& c = *b.control;
  QWidget* w = b.widget;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    // Only a real change: setting the same text would move the caret.
    if (edit->text() != ToQString(c.Text())) edit->setText(ToQString(c.Text()));
  } else if (qobject_cast<QComboBox*>(w) != nullptr) {
    SyncList(b);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(CaptionText(c.Caption().empty() ? b.caption : c.Caption()));
  } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
    frame->setTitle(CaptionText(c.Caption()));
  } else if (auto* label = qobject_cast<QLabel*>(w); label && c.Kind() == ControlKind::Label) {
    label->setText(CaptionText(c.Caption()));
    if (b.alongEdgeOf != nullptr) StackAlongEdge(*b.alongEdgeOf);
    Sync(b, Property::Visible);
  }
}

void FormView::Impl::SyncValue(Binding& b) {
  const Control& c = *b.control;
  if (auto* box = qobject_cast<QCheckBox*>(b.widget)) {
    const QSignalBlocker block(box);
    if (c.Value() == forms::kGrayed) box->setTristate(true);
    box->setCheckState(c.Value() == forms::kChecked  ? Qt::Checked
                       : c.Value() == forms::kGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
  } else if (auto* option = qobject_cast<QRadioButton*>(b.widget)) {
    const QSignalBlocker block(option);
    option->setChecked(c.Value() != 0);
  }
}

void FormView::Impl::SyncList(Binding& b) {
  const Control& c = *b.control;
  QStringList items;
  for (const std::string& item : c.Items()) items << ToQString(item);
  if (auto* box = qobject_cast<QComboBox*>(b.widget)) {
    const QSignalBlocker block(box);
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    if (shown != items) {
      box->clear();
      box->addItems(items);
      // Any item may be chosen and must then show whole.
      const QFontMetrics metrics = box->fontMetrics();
      const auto widest = std::max_element(items.begin(), items.end(), [&](const QString& one, const QString& other) {
        return metrics.horizontalAdvance(one) < metrics.horizontalAdvance(other);
      });
      if (widest != items.end()) WidenFor(*box, *widest);
    }
    box->setCurrentIndex(c.ListIndex());
    if (box->currentText() != ToQString(c.Text())) box->setEditText(ToQString(c.Text()));
  } else if (auto* list = qobject_cast<QListWidget*>(b.widget)) {
    const QSignalBlocker block(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    if (shown != items) {
      list->clear();
      list->addItems(items);
    }
    list->setCurrentRow(c.ListIndex());
  } else if (auto* tabs = qobject_cast<QTabWidget*>(b.widget)) {
    for (int i = 0; i < tabs->count() && i < c.Tabs(); ++i) tabs->setTabText(i, CaptionText(c.TabCaption(i)));
  }
}

void FormView::Impl::SyncColors(Binding& b) {
  const Control& c = *b.control;
  QWidget* w = b.widget;
  if (c.Kind() == ControlKind::PictureBox) {
    w->update();  // painted with the display list
    return;
  }
  // System colours follow the desktop's theme; set colours are the model's.
  const QPalette theme = QApplication::palette(w);
  QPalette palette = w->palette();
  const bool ownBack = c.BackColor >= 0, ownFore = c.ForeColor >= 0;
  if (TakesText(c.Kind())) {
    palette.setColor(QPalette::Base, ToQColor(c.BackColor));
  } else {
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button})
      palette.setColor(role, ownBack ? ToQColor(c.BackColor) : theme.color(role));
    w->setAutoFillBackground(ownBack);
  }
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, ownFore ? ToQColor(c.ForeColor) : theme.color(role));
  w->setPalette(palette);
}

void FormView::Impl::SyncForm(Property what) {
  switch (what) {
    case Property::Caption:
      window->setWindowTitle(ToQString(form.Caption()));
      break;
    case Property::Geometry:
      if (form.Width > 0 && form.Height > 0) {
        window->move(Pixels(form.Left), Pixels(form.Top));
        window->resize(Pixels(form.Width), Pixels(form.Height));
        sized = true;
      }
      break;
    case Property::MousePointer:
      if (form.MousePointer == forms::kPointerHourglass) window->setCursor(Qt::WaitCursor);
      else window->unsetCursor();
      break;
    case Property::TopMost: {
      const bool wasVisible = window->isVisible();
      window->setWindowFlag(Qt::WindowStaysOnTopHint, form.TopMost);
      if (wasVisible) window->show();  // changing a window flag hides the window
      break;
    }
    case Property::Shown:
    case Property::Loaded:
      if (form.IsLoaded() && form.IsVisible()) {
        if (!window->isVisible()) {
          window->setWindowModality(form.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
          FitToContent();
          // Placed again once shown, when the window's frame is known.
          QWidget* opener = form.IsModal() ? Opener() : nullptr;
          if (form.IsModal()) PlaceOver(opener);
          window->show();
          if (form.IsModal()) PlaceOver(opener);
        }
        ApplyModelFocus();
      } else {
        window->hide();
        // What the program shows differs from one loading to the next (an
        // information window's rows), so the next loading fits it afresh.
        if (!form.IsLoaded()) sized = false;
      }
      break;
    default:
      break;
  }
}

void FormView::Impl::FitToContent() {
  if (sized) return;
  sized = true;
  // A box shows whole what the program put in it before the window first
  // shows (a name, a list's text apart from its items), up to a short
  // path's length; a longer text scrolls in its box rather than the page.
  constexpr qsizetype kLongestShownWhole = 40;
  for (Binding& b : bindings)
    if (!byGeometry && b.widget != nullptr && TakesText(b.control->Kind()))
      WidenFor(*b.widget, ToQString(b.control->Text()).left(kLongestShownWhole));
  // What the program showed and hid while the window was hidden is laid out
  // before it is measured; a hidden window's layouts wait for it to show.
  for (QWidget* inside : window->findChildren<QWidget*>()) inside->updateGeometry();
  for (QLayout* built : window->findChildren<QLayout*>()) built->invalidate();
  if (QLayout* outer = window->layout()) outer->activate();
  // A scrolled page asks for no more room than a scroll area offers any
  // widget; give the window what its largest page needs beyond that, and
  // every tab of the tab bar, within the screen.
  QSize wanted = window->sizeHint();
  if (tabControl != nullptr)
    if (auto* tabs = qobject_cast<QTabWidget*>(Find(*tabControl)->widget))
      wanted.setWidth(std::max(wanted.width(), tabs->tabBar()->sizeHint().width() + 48));
  QSize shortOf(0, 0);
  for (QWidget* page : pages)
    if (auto* scroll = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget()))
      shortOf = shortOf.expandedTo(page->sizeHint() - scroll->sizeHint());
  window->resize(wanted + shortOf);
  KeepOnScreen();
}

// The window with its frame stays on its screen: a window sized to the
// screen's room would otherwise stand its title bar's height below it. The
// frame is known once the window system has framed the window, so this runs
// again when it shows and when it is moved.
void FormView::Impl::KeepOnScreen() {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QMargins frame = window->windowHandle() != nullptr ? window->windowHandle()->frameMargins() : QMargins();
  const QSize most = room.size().shrunkBy(frame);
  if (window->width() > most.width() || window->height() > most.height())
    window->resize(window->size().boundedTo(most));
  if (!window->isVisible()) return;
  QRect framed = window->frameGeometry();
  framed.moveLeft(std::clamp(framed.left(), room.left(), std::max(room.left(), room.right() + 1 - framed.width())));
  framed.moveTop(std::clamp(framed.top(), room.top(), std::max(room.top(), room.bottom() + 1 - framed.height())));
  if (framed.topLeft() != window->frameGeometry().topLeft()) window->move(framed.topLeft());
}

// The window a dialog is opened from: the active one, if any.
QWidget* FormView::Impl::Opener() const {
  QWidget* opener = QApplication::activeWindow();
  return opener == window.get() || (opener != nullptr && !opener->isVisible()) ? nullptr : opener;
}

// A dialog opens centred over the window it was opened from, wholly on
// that window's screen, and stays above it.
void FormView::Impl::PlaceOver(QWidget* opener) {
  const QScreen* screen = opener != nullptr ? opener->screen() : window->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  QRect frame = window->frameGeometry();
  frame.moveCenter(opener != nullptr ? opener->frameGeometry().center() : room.center());
  frame.moveLeft(std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())));
  frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
  window->move(frame.topLeft());
  if (opener != nullptr) {
    window->winId();
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(opener->windowHandle());
  }
}

// Escape is a dialog's Cancel: its Cancel button where it shows one, else
// its close box.
void FormView::Impl::EscapeCancels() {
  for (Binding& b : bindings) {
    const Control& c = *b.control;
    if (c.Kind() != ControlKind::CommandButton || b.widget == nullptr || !b.widget->isVisible() ||
        !b.widget->isEnabled())
      continue;
    std::string words = c.Caption().empty() ? b.caption : c.Caption();
    std::erase(words, '&');
    if (words == "Cancel") {
      Act([&] { b.control->UserClicks(); });
      return;
    }
  }
  window->close();
}

void FormView::Impl::ApplyModelFocus() {
  const Control* active = form.ActiveControl();
  const Binding* b = active != nullptr ? Find(*active) : nullptr;
  if (b == nullptr || b->widget == nullptr || b->widget->hasFocus()) return;
  applyingFocus = true;
  b->widget->setFocus(Qt::OtherFocusReason);
  applyingFocus = false;
}

void FormView::Impl::UserFocus(Control& control) {
  // Focus moves that the program's own handlers cause (a message box, a
  // field taking the focus back) are the model's business, not the user's.
  if (applyingFocus || inUserFocus) return;
  inUserFocus = true;
  Act([&] { control.UserMovesFocusHere(); });
  inUserFocus = false;
  ApplyModelFocus();
}

bool FormView::Impl::UserKey(Control& control, QKeyEvent& key) {
  if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
      !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    // The model keeps the tab order, so that LostFocus runs in its order.
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    inUserFocus = true;
    Act([&] { form.UserTabs(forward); });
    inUserFocus = false;
    ApplyModelFocus();
    return true;
  }
  const std::optional<int16_t> typed = KeyAscii(key);
  if (!typed) return false;
  const int16_t ascii = *typed;
  int16_t left = ascii;
  Act([&] { left = control.UserPressesKey(ascii); });
  if (left == ascii) return false;
  // The handler swallowed the key, or put another in its place.
  if (left > 31 && left < 127) {
    QWidget* w = Find(control)->widget;
    auto* box = qobject_cast<QComboBox*>(w);
    if (auto* edit = box != nullptr ? box->lineEdit() : qobject_cast<QLineEdit*>(w)) {
      edit->insert(QString(QChar(left)));
      Act([&] { control.UserTypes(edit->text().toStdString()); });
    }
  }
  return true;
}

bool FormView::Impl::WindowKey(QKeyEvent& key) {
  // Keys that a control let through reach the window too; only a window with
  // no control that has the focus takes them as its own.
  if (form.ActiveControl() != nullptr) return false;
  const std::optional<int16_t> typed = KeyAscii(key);
  if (!typed) return false;
  int16_t left = *typed;
  Act([&] { left = form.UserPressesKey(*typed); });
  return left != *typed;
}

bool FormView::Impl::eventFilter(QObject* watched, QEvent* event) {
  if (closing) return false;
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      form.IsModal() && (watched == window.get() || controlOf.count(watched) != 0)) {
    EscapeCancels();
    return true;
  }
  if (watched == window.get()) {
    if (event->type() == QEvent::KeyPress) return WindowKey(static_cast<QKeyEvent&>(*event));
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) KeepOnScreen();
    if (event->type() != QEvent::Close) return false;
    // Closing the window is unloading the form, which its handlers may refuse.
    Act([&] { form.Unload(); });
    if (!form.IsLoaded()) return false;
    event->ignore();
    return true;
  }
  const auto it = controlOf.find(watched);
  if (it == controlOf.end()) return false;
  Control& c = *it->second;
  switch (event->type()) {
    case QEvent::FocusIn:
      UserFocus(c);
      return false;
    case QEvent::KeyPress:
      return UserKey(c, static_cast<QKeyEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      const auto& mouse = static_cast<QMouseEvent&>(*event);
      // Plain names rather than a structured binding: lambdas capture these,
      // which clang before 16 refuses for bindings.
      const std::pair<double, double> at = ModelPoint(c, mouse.position());
      const double x = at.first, y = at.second;
      const int shift = ToolkitShift(mouse.modifiers());
      if (event->type() == QEvent::MouseMove) {
        Act([&] { c.UserMouseMove(ToolkitButtons(mouse.buttons()), shift, x, y); });
      } else if (event->type() == QEvent::MouseButtonPress) {
        Act([&] { c.UserMouseDown(ToolkitButtons(mouse.button()), shift, x, y); });
        // Qt hands an ignored press to the parent, and the release with it;
        // these kinds keep both, to report the click.
        return ClickedOnRelease(c.Kind());
      } else {
        Act([&] { c.UserMouseUp(ToolkitButtons(mouse.button()), shift, x, y); });
        const auto* w = static_cast<QWidget*>(watched);
        if (ClickedOnRelease(c.Kind()) && mouse.button() == Qt::LeftButton &&
            w->rect().contains(mouse.position().toPoint()))
          Act([&] { c.UserClicks(); });
      }
      return false;
    }
    case QEvent::MouseButtonDblClick:
      Act([&] { c.UserDoubleClicks(); });
      return ClickedOnRelease(c.Kind());
    default:
      return false;
  }
}

FormView::FormView(forms::Form& form) : impl_(std::make_unique<Impl>(form)) {}

FormView::~FormView() = default;

forms::Form& FormView::Model() const { return impl_->form; }

QWidget& FormView::Window() const { return *impl_->window; }

QWidget* FormView::WidgetOf(const forms::Control& control) const {
  const Impl::Binding* b = impl_->Find(control);
  return b != nullptr ? b->widget : nullptr;
}

QAction* FormView::ActionOf(const forms::Control& control) const {
  const Impl::Binding* b = impl_->Find(control);
  return b != nullptr ? b->action : nullptr;
}

QWidget* FormView::PageContent(int page) const {
  if (page < 0 || page >= static_cast<int>(impl_->pages.size())) return nullptr;
  return impl_->pages[static_cast<size_t>(page)];
}

}  // namespace rovindel::desktop
