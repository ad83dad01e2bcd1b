// The Qt window of one form of the forms layer. Every control kind is bound
// to a widget once, here, so no form needs Qt code of its own: the widget
// mirrors the model, and the designer's actions on the widget go to the
// model's User... slots, which fire the form's handlers. A form whose
// controls carry their size and position is laid out by that geometry; any
// other form (the main window) gets one column of label and field rows per
// frame, grouped by the pages of its tab control.
#pragma once

#include <memory>

#include "platform/forms/form.h"

class QAction;
class QWidget;

namespace rovindel::desktop {

// The dynamic property of a field's widget that holds the label naming it
// on screen (a QObject*), where a row gives it one.
inline constexpr const char* kLabelledBy = "rovindelLabelledBy";

class FormView {
 public:
  // The view follows the form from now on; it must not outlive it.
  explicit FormView(forms::Form& form);
  FormView(const FormView&) = delete;
  FormView& operator=(const FormView&) = delete;
  ~FormView();

  forms::Form& Model() const;
  QWidget& Window() const;
  // The widget that shows `control`, nullptr for kinds with nothing to show
  // (menu items, common dialogs, image lists). Its object name is the
  // control's full name, "txtWorm(3)".
  QWidget* WidgetOf(const forms::Control& control) const;
  // The action of a menu item, nullptr for other kinds.
  QAction* ActionOf(const forms::Control& control) const;
  // What one page of the form's tab control shows (for the main window, the
  // scrolled content of the page); nullptr when there is no such page.
  QWidget* PageContent(int page) const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rovindel::desktop
