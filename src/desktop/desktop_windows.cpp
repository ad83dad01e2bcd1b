/*
 * Keeps one Qt view for each form, found by the form's address, and holds the caller of a modal
 * form in a nested event loop until that form is hidden or unloaded.
 */
#include "desktop/desktop_windows.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "support/scope_guard.h"

namespace rovindel::desktop {

DesktopWindows::~DesktopWindows() = default;

FormView& DesktopWindows::ViewOf(forms::Form& form) {
  std::unique_ptr<FormView>& view = views_[&form];
  if (view == nullptr) view = std::make_unique<FormView>(form);
  return *view;
}

void DesktopWindows::RunModal(forms::Form& form) {
  // The view shows the window, modal, as soon as it exists.
  ViewOf(form);
  QEventLoop loop;
  const int subscription = form.Subscribe([&loop](forms::Form& shown, forms::Property what) {
    if ((what == forms::Property::Shown || what == forms::Property::Loaded) &&
        (!shown.IsVisible() || !shown.IsLoaded()))
      loop.quit();
  });
  // The callback refers to the local loop, so it must be removed however this function is left.
  ScopeGuard unsubscribe([&] { form.Unsubscribe(subscription); });
  // A form already hidden or unloaded sends no later change to end the loop, so waiting for it
  // could hang.
  if (form.IsLoaded() && form.IsVisible()) loop.exec();
}

void DesktopWindows::DoEvents() { QCoreApplication::processEvents(); }

}  // namespace rovindel::desktop
