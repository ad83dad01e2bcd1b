#include "desktop/host_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <string>

#include "desktop/document_view.h"
#include "desktop/qt_services.h"
#include "desktop/solid_export.h"
#include "platform/cad/document_json.h"
#include "support/runtime_error.h"
#include "support/scope_guard.h"

namespace rovindel::desktop {

namespace {

constexpr const char* kDocumentFilter = "CAD documents (*.json)|*.json|All files (*.*)|*.*";
constexpr const char* kDocumentExtension = "json";
// The menus of the host with no document open.
constexpr int32_t kNoDocument = 0;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// "item@menu": the item's caption and its menu.
std::string CaptionOfItem(const std::string& item) { return item.substr(0, item.rfind('@')); }
std::string MenuOfItem(const std::string& item) {
  const size_t at = item.rfind('@');
  return at == std::string::npos ? std::string() : item.substr(at + 1);
}

// Positions count from the left; -1 puts the entry last.
size_t InsertionIndex(int32_t position, size_t count) {
  return position < 0 ? count : std::min(static_cast<size_t>(position), count);
}

class MainWindow : public QMainWindow {
 public:
  explicit MainWindow(std::function<bool()> canClose) : canClose_(std::move(canClose)) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (canClose_()) event->accept();
    else event->ignore();
  }

 private:
  std::function<bool()> canClose_;
};

}  // namespace

class HostWindow::Impl : public QObject {
 public:
  Impl(HostWindow& owner, cad::Application& cad, forms::CommonDialogs& dialogs, forms::MessageBoxes& messages);
  ~Impl() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

  void Sync();
  void SyncMenus();
  void ShowDocument(cad::Document& document);
  QString TitleOf(const cad::Document& document) const;
  DocumentView* Active() const;
  cad::Document* Editable(const DocumentView& view) const;
  void RunItem(int32_t kind, const std::string& item);
  void Open();
  void Save(bool askForName);
  void SaveSolid(SolidFormat format);
  bool OpenPath(const std::filesystem::path& path);
  bool SavePath(DocumentView& view, const std::filesystem::path& path);
  bool SaveView(DocumentView& view, bool askForName);
  void Report(const std::string& text);
  void ForgetReport();
  void Written(const cad::Document& document);
  bool Unsaved(const cad::Document& document) const;
  bool MayClose(DocumentView& view);
  bool MayCloseAll();
  void SyncWindowMenu();
  void ComeToFront();

  HostWindow& owner;
  cad::Application& cad;
  forms::CommonDialogs& dialogs;
  forms::MessageBoxes& messages;
  std::unique_ptr<MainWindow> window;
  QMdiArea* area = nullptr;
  QAction* save = nullptr;
  QAction* saveAs = nullptr;
  QAction* saveStep = nullptr;
  QAction* saveStl = nullptr;
  QMenu* windowMenu = nullptr;
  QActionGroup* windowList = nullptr;
  std::string windowListKey;  // what the Window menu's list was built from
  bool toFront = false;        // a new document's window waits to come to the front
  std::vector<QPointer<QMenu>> addinMenus;
  std::string menuKey;  // what the add-in menus were built from
  bool syncing = false;
  // Every document that got a window; one the designer closed stays closed.
  std::set<const cad::Document*> shown;
  std::vector<std::pair<const cad::Document*, QPointer<QMdiSubWindow>>> documentWindows;
  // What each document's file holds, as the layer writes it, so that any
  // change since the last open or save counts as unsaved work.
  std::map<const cad::Document*, std::string> writtenText;
  const cad::Document* reportedFor = nullptr;  // the document the status bar's message is about
};

HostWindow::Impl::Impl(HostWindow& host, cad::Application& application, forms::CommonDialogs& fileDialogs,
                       forms::MessageBoxes& messageBoxes)
    : owner(host), cad(application), dialogs(fileDialogs), messages(messageBoxes) {
  window = std::make_unique<MainWindow>([this] { return MayCloseAll() && (!owner.CanClose || owner.CanClose()); });
  window->setObjectName(QStringLiteral("host"));
  window->setWindowTitle(QString::fromUtf8(forms::kApplicationTitle));
  window->resize(1100, 760);

  area = new QMdiArea;
  area->setObjectName(QStringLiteral("documents"));
  window->setCentralWidget(area);
  connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    // The add-in's commands work on the session's active document, which is
    // the one whose window the designer chose last.
    if (auto* view = sub != nullptr ? dynamic_cast<DocumentView*>(sub->widget()) : nullptr)
      if (cad::Document* document = Editable(*view); document != nullptr && cad.ActiveDoc() != document)
        cad.ActivateDoc(document);
    Sync();
  });

  QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File"));
  QAction* openAction = file->addAction(QStringLiteral("&Open..."), this, [this] { Open(); });
  openAction->setObjectName(QStringLiteral("open"));
  openAction->setShortcut(QKeySequence::Open);
  save = file->addAction(QStringLiteral("&Save"), this, [this] { Save(false); });
  save->setObjectName(QStringLiteral("save"));
  save->setShortcut(QKeySequence::Save);
  saveAs = file->addAction(QStringLiteral("Save &As..."), this, [this] { Save(true); });
  saveAs->setObjectName(QStringLiteral("saveAs"));
  saveStep = file->addAction(QStringLiteral("Save As S&TEP..."), this, [this] { SaveSolid(SolidFormat::Step); });
  saveStep->setObjectName(QStringLiteral("saveAsStep"));
  saveStl = file->addAction(QStringLiteral("Save As ST&L..."), this, [this] { SaveSolid(SolidFormat::Stl); });
  saveStl->setObjectName(QStringLiteral("saveAsStl"));
  file->addSeparator();
  file->addAction(QStringLiteral("E&xit"), window.get(), &QWidget::close);

  // The open documents, however many, are one choice away.
  windowMenu = window->menuBar()->addMenu(QStringLiteral("&Window"));
  windowMenu->setObjectName(QStringLiteral("Window"));
  windowMenu->addAction(QStringLiteral("&Cascade"), area, &QMdiArea::cascadeSubWindows)
      ->setObjectName(QStringLiteral("cascade"));
  windowMenu->addAction(QStringLiteral("&Tile"), area, &QMdiArea::tileSubWindows)->setObjectName(QStringLiteral("tile"));
  windowMenu->addSeparator();
  windowList = new QActionGroup(windowMenu);

  window->statusBar()->showMessage(QStringLiteral("Ready"));

  // The session changes under the add-in's commands, which know nothing of
  // this window; catching up whenever the event loop runs dry shows every
  // change as soon as the designer could see it.
  if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance())
    connect(events, &QAbstractEventDispatcher::aboutToBlock, this, [this] { Sync(); });
}

// The area's windows go with the window; the area must not call back into
// what is being taken apart.
HostWindow::Impl::~Impl() { disconnect(area, nullptr, this, nullptr); }

void HostWindow::Impl::Sync() {
  // Showing a document activates its window, which asks for a sync again.
  if (syncing) return;
  syncing = true;
  const ScopeGuard done([this] { syncing = false; });
  // A document window that shows brings the host forward with it, over any
  // dialog that is up; new documents wait for the dialog to close.
  if (QApplication::activeModalWidget() == nullptr)
    for (const auto& document : cad.Documents())
      if (shown.count(document.get()) == 0) ShowDocument(*document);
  std::erase_if(documentWindows, [](const auto& entry) { return entry.second.isNull(); });
  for (const auto& [document, sub] : documentWindows) {
    static_cast<DocumentView*>(sub->widget())->Refresh();
    const QString title = TitleOf(*document);
    if (sub->windowTitle() != title) sub->setWindowTitle(title);
  }
  const bool hasDocument = Active() != nullptr;
  save->setEnabled(hasDocument);
  saveAs->setEnabled(hasDocument);
  // A part has a solid of its own to write; an assembly with components
  // writes its placed parts as STEP.
  const int type = hasDocument ? Active()->Document().GetType() : 0;
  const bool part = type == static_cast<int>(cad::DocumentType::Part);
  const bool assembly = type == static_cast<int>(cad::DocumentType::Assembly) && !Active()->Document().Components().empty();
  saveStep->setEnabled(part || assembly);
  saveStl->setEnabled(part);
  ForgetReport();
  SyncMenus();
  SyncWindowMenu();
  ComeToFront();
}

void HostWindow::Impl::SyncWindowMenu() {
  std::string key;
  for (const auto& [document, sub] : documentWindows)
    key += (sub == area->currentSubWindow() ? "\n* " : "\n  ") + sub->windowTitle().toStdString();
  if (key == windowListKey) return;
  windowListKey = key;
  for (QAction* listed : windowList->actions()) delete listed;
  int number = 0;
  for (const auto& [document, sub] : documentWindows) {
    ++number;
    // The first nine are chosen by their digit, as the menus of desktops do.
    const QString caption = number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(sub->windowTitle())
                                        : QStringLiteral("%1 %2").arg(number).arg(sub->windowTitle());
    QAction* choice = windowMenu->addAction(caption);
    choice->setCheckable(true);
    choice->setChecked(sub == area->currentSubWindow());
    windowList->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, target = sub] {
      if (!target.isNull()) area->setActiveSubWindow(target);
    });
  }
}

// A document the session opened comes to the front with the host, once no
// dialog is up that it would hide.
void HostWindow::Impl::ComeToFront() {
  if (!toFront || QApplication::activeModalWidget() != nullptr || !window->isVisible()) return;
  toFront = false;
  window->raise();
  window->activateWindow();
}

void HostWindow::Impl::ShowDocument(cad::Document& document) {
  shown.insert(&document);
  // A document that comes with a file (opened, by the host or an add-in) is
  // saved work until it changes.
  if (!document.GetPathName().empty() && writtenText.count(&document) == 0) Written(document);
  auto* view = new DocumentView(document);
  QMdiSubWindow* sub = area->addSubWindow(view);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->installEventFilter(this);
  sub->setWindowTitle(TitleOf(document));
  documentWindows.emplace_back(&document, sub);
  // A new or opened document comes to the front, filling the area.
  sub->showMaximized();
  area->setActiveSubWindow(sub);
  toFront = true;
}

QString HostWindow::Impl::TitleOf(const cad::Document& document) const {
  if (!document.GetPathName().empty()) return ToQString(document.GetPathName().filename().string());
  // An unsaved document is named by its kind and its place among the
  // session's documents of that kind.
  int number = 0;
  for (const auto& d : cad.Documents()) {
    if (d->GetType() == document.GetType()) ++number;
    if (d.get() == &document) break;
  }
  const char* kind = document.GetType() == static_cast<int>(cad::DocumentType::Assembly) ? "Assembly"
                     : document.GetType() == static_cast<int>(cad::DocumentType::Drawing) ? "Drawing"
                                                                                         : "Part";
  return QStringLiteral("%1%2").arg(QString::fromUtf8(kind)).arg(number);
}

DocumentView* HostWindow::Impl::Active() const {
  QMdiSubWindow* sub = area->currentSubWindow();
  return sub != nullptr ? dynamic_cast<DocumentView*>(sub->widget()) : nullptr;
}

cad::Document* HostWindow::Impl::Editable(const DocumentView& view) const {
  for (const auto& document : cad.Documents())
    if (document.get() == &view.Document()) return document.get();
  return nullptr;
}

void HostWindow::Impl::SyncMenus() {
  const DocumentView* active = Active();
  const int32_t kind = active != nullptr ? active->Document().GetType() : kNoDocument;
  std::vector<const cad::MenuEntry*> entries;
  std::string key = std::to_string(kind);
  for (const cad::MenuEntry& e : cad.Menus()) {
    if (e.documentKind != kind) continue;
    entries.push_back(&e);
    key += '\n' + e.text + '|' + e.callback + '|' + e.hint + '|' + std::to_string(e.position) + '|' +
           std::to_string(e.isItem);
  }
  if (key == menuKey) return;
  menuKey = key;

  // A menu may be going while one of its own items runs, so it is left to
  // the event loop to delete.
  for (const QPointer<QMenu>& menu : addinMenus) {
    if (menu.isNull()) continue;
    window->menuBar()->removeAction(menu->menuAction());
    menu->deleteLater();
  }
  addinMenus.clear();

  std::vector<const cad::MenuEntry*> tops;
  for (const cad::MenuEntry* e : entries)
    if (!e->isItem) tops.insert(tops.begin() + static_cast<long>(InsertionIndex(e->position, tops.size())), e);
  for (const cad::MenuEntry* top : tops) {
    auto* menu = new QMenu(ToQString(top->text), window.get());
    menu->setObjectName(ToQString(top->text));
    std::vector<QAction*> items;
    for (const cad::MenuEntry* e : entries) {
      if (!e->isItem || MenuOfItem(e->text) != top->text) continue;
      auto* action = new QAction(ToQString(CaptionOfItem(e->text)), menu);
      action->setObjectName(ToQString(e->text));
      action->setStatusTip(ToQString(e->hint));
      connect(action, &QAction::triggered, this, [this, kind, item = e->text] { RunItem(kind, item); });
      items.insert(items.begin() + static_cast<long>(InsertionIndex(e->position, items.size())), action);
    }
    menu->addActions(QList<QAction*>(items.begin(), items.end()));
    window->menuBar()->insertMenu(windowMenu->menuAction(), menu);
    addinMenus.emplace_back(menu);
  }
}

void HostWindow::Impl::RunItem(int32_t kind, const std::string& item) {
  try {
    cad.RunMenuItem(kind, item);
  } catch (const std::exception& error) {
    // The add-in's failure ends its call; the host carries on.
    messages.MsgBox(error.what(), forms::msgbox::Critical);
  }
}

void HostWindow::Impl::Open() {
  forms::FileDialogRequest request;
  request.title = "Open";
  request.filter = kDocumentFilter;
  request.defaultExtension = kDocumentExtension;
  request.flags = kFileMustExist;
  if (const auto path = dialogs.ShowOpen(request)) OpenPath(*path);
}

void HostWindow::Impl::Save(bool askForName) {
  if (DocumentView* view = Active()) SaveView(*view, askForName);
}

bool HostWindow::Impl::SaveView(DocumentView& view, bool askForName) {
  std::filesystem::path path = view.Document().GetPathName();
  if (askForName || path.empty()) {
    forms::FileDialogRequest request;
    request.title = "Save As";
    request.filter = kDocumentFilter;
    request.defaultExtension = kDocumentExtension;
    request.fileName = path.empty() ? TitleOf(view.Document()).toStdString() + "." + kDocumentExtension : path.string();
    request.flags = kOverwritePrompt;
    const auto chosen = dialogs.ShowSave(request);
    if (!chosen) return false;
    path = *chosen;
  }
  return SavePath(view, path);
}

void HostWindow::Impl::SaveSolid(SolidFormat format) {
  const DocumentView* view = Active();
  if (view == nullptr) return;
  const cad::Document& part = view->Document();
  const std::string name =
      part.GetPathName().empty() ? TitleOf(part).toStdString() : part.GetPathName().stem().string();
  if (const auto path = SaveSolidAs(part, name, format, dialogs, messages)) Report("Saved " + path->string());
}

bool HostWindow::Impl::OpenPath(const std::filesystem::path& path) {
  try {
    Written(*cad.OpenDoc(path));
  } catch (const RuntimeError& error) {
    messages.MsgBox("Cannot open " + path.string() + ":\r" + error.description(), forms::msgbox::Critical);
    return false;
  }
  Sync();
  Report("Opened " + path.string());
  return true;
}

bool HostWindow::Impl::SavePath(DocumentView& view, const std::filesystem::path& path) {
  cad::Document* document = Editable(view);
  if (document == nullptr) return false;
  try {
    document->SaveAs(path);
    Written(*document);
  } catch (const RuntimeError& error) {
    messages.MsgBox("Cannot save " + path.string() + ":\r" + error.description(), forms::msgbox::Critical);
    return false;
  }
  Sync();
  Report("Saved " + path.string());
  return true;
}

void HostWindow::Impl::Report(const std::string& text) {
  window->statusBar()->showMessage(ToQString(text));
  reportedFor = Active() != nullptr ? &Active()->Document() : nullptr;
}

// What the status bar says of one document ("Saved ...") is not said of the
// next: once another document's window is in front, or that document is
// closed, the bar is ready again.
void HostWindow::Impl::ForgetReport() {
  if (reportedFor == nullptr) return;
  const bool open = std::any_of(cad.Documents().begin(), cad.Documents().end(),
                                [this](const auto& document) { return document.get() == reportedFor; });
  const DocumentView* active = Active();
  if (open && (active == nullptr || &active->Document() == reportedFor)) return;
  reportedFor = nullptr;
  window->statusBar()->showMessage(QStringLiteral("Ready"));
}

void HostWindow::Impl::Written(const cad::Document& document) { writtenText[&document] = cad::DocumentToJson(document); }

bool HostWindow::Impl::Unsaved(const cad::Document& document) const {
  const auto written = writtenText.find(&document);
  return written == writtenText.end() || written->second != cad::DocumentToJson(document);
}

// Save, Discard or Cancel for a document with unsaved work: true when its
// window may go.
bool HostWindow::Impl::MayClose(DocumentView& view) {
  if (Editable(view) == nullptr || !Unsaved(view.Document())) return true;
  const std::string prompt = "Save changes to " + TitleOf(view.Document()).toStdString() + " before closing?";
  switch (messages.MsgBox(prompt, forms::msgbox::YesNoCancel | forms::msgbox::Exclamation)) {
    case forms::msgbox::Yes:
      return SaveView(view, false);
    case forms::msgbox::No:
      return true;
    default:
      return false;
  }
}

// Closing the host asks once for all the documents with unsaved work:
// Save writes each (naming a new one first), Discard drops them all.
bool HostWindow::Impl::MayCloseAll() {
  std::vector<QPointer<QMdiSubWindow>> unsaved;
  for (const auto& [document, sub] : documentWindows) {
    if (sub.isNull()) continue;
    const auto& view = *static_cast<DocumentView*>(sub->widget());
    if (Editable(view) != nullptr && Unsaved(view.Document())) unsaved.push_back(sub);
  }
  if (unsaved.empty()) return true;
  if (unsaved.size() == 1) {
    area->setActiveSubWindow(unsaved.front());
    return MayClose(*static_cast<DocumentView*>(unsaved.front()->widget()));
  }
  std::string prompt = "Save changes to these documents before closing?";
  for (const QPointer<QMdiSubWindow>& sub : unsaved)
    prompt += "\r    " + TitleOf(static_cast<DocumentView*>(sub->widget())->Document()).toStdString();
  switch (messages.MsgBox(prompt, forms::msgbox::YesNoCancel | forms::msgbox::Exclamation)) {
    case forms::msgbox::Yes:
      for (const QPointer<QMdiSubWindow>& sub : unsaved) {
        area->setActiveSubWindow(sub);
        if (!SaveView(*static_cast<DocumentView*>(sub->widget()), false)) return false;
      }
      return true;
    case forms::msgbox::No:
      return true;
    default:
      return false;
  }
}

bool HostWindow::Impl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Close) return false;
  auto* sub = qobject_cast<QMdiSubWindow*>(watched);
  auto* view = sub != nullptr ? dynamic_cast<DocumentView*>(sub->widget()) : nullptr;
  if (view == nullptr || MayClose(*view)) return false;
  event->ignore();
  return true;
}

HostWindow::HostWindow(cad::Application& cad, forms::CommonDialogs& dialogs, forms::MessageBoxes& messages)
    : impl_(std::make_unique<Impl>(*this, cad, dialogs, messages)) {
  impl_->Sync();
}

HostWindow::~HostWindow() = default;

QMainWindow& HostWindow::Window() const { return *impl_->window; }

void HostWindow::Show() { impl_->window->show(); }

void HostWindow::Sync() { impl_->Sync(); }

std::vector<DocumentView*> HostWindow::Documents() const {
  std::vector<DocumentView*> out;
  for (const auto& [document, sub] : impl_->documentWindows)
    if (!sub.isNull()) out.push_back(static_cast<DocumentView*>(sub->widget()));
  return out;
}

DocumentView* HostWindow::ActiveDocument() const { return impl_->Active(); }

bool HostWindow::OpenDocument(const std::filesystem::path& path) { return impl_->OpenPath(path); }

bool HostWindow::SaveDocument(DocumentView& view, const std::filesystem::path& path) {
  return impl_->SavePath(view, path);
}

}  // namespace rovindel::desktop
