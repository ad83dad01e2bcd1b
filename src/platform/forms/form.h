// A window of the program: its controls in creation order (the control
// collection), the focus, and the life cycle the window logic relies on. A
// form loads on first use, shows modeless or modal, hides and unloads; a
// modal form runs until it is hidden or unloaded. Unloading puts every
// control back to its design-time state and drops the handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/property.h"

namespace rovindel::forms {

class Form;

// The surface the forms appear on: the desktop front-end in the program, a
// modal driver in the tests.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Runs `form`, just shown modal, until it is hidden or unloaded.
  virtual void RunModal(Form& form) = 0;
  // Lets pending input and repaints through (the toolkit's DoEvents).
  virtual void DoEvents() = 0;
};

enum class ShowMode { Modeless, Modal };

// Mouse pointers the program sets.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;

class Form : public PropertyOwner {
 public:
  Form(std::string name, std::string caption);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& Name() const { return name_; }

  // The control collection, in creation order; menu items included.
  const std::vector<Control*>& Controls() const { return controls_; }
  // The control of that name (and index, for an array element); nullptr if none.
  Control* Find(std::string_view name, int index = -1) const;
  // The same, from "txtWorm(3)" or "txtBacklash".
  Control* FindByFullName(std::string_view fullName) const;

  // Life cycle.
  void AttachWindowSystem(WindowSystem& windows) { windows_ = &windows; }
  bool IsLoaded() const { return loaded_; }
  bool IsVisible() const { return visible_; }
  bool IsModal() const { return modal_; }
  void Load();    // runs Form_Load once per loading
  void Show(ShowMode mode = ShowMode::Modeless);
  void Hide();
  void Unload();  // Form_Unload may cancel; otherwise the controls go back to design time
  void Activate();  // the window became the active one: Form_Activate

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  Prop<int> MousePointer{*this, Property::MousePointer, kPointerDefault};
  Prop<bool> TopMost{*this, Property::TopMost, false};
  Prop<double> Left{*this, Property::Geometry, 0};
  Prop<double> Top{*this, Property::Geometry, 0};
  Prop<double> Width{*this, Property::Geometry, 0};
  Prop<double> Height{*this, Property::Geometry, 0};

  // Focus: the control that has it, or nullptr.
  Control* ActiveControl() const { return focused_; }
  // Moves the focus as the toolkit did: LostFocus of the control that had
  // it, then GotFocus of the new one. A LostFocus handler that sets the focus
  // elsewhere (or back to itself) redirects the move.
  void MoveFocus(Control& target);
  // The designer pressed Tab (or Shift+Tab): the next tab stop in TabIndex order.
  void UserTabs(bool forward = true);

  // Keys. A window with no control that has the focus gets the keys itself
  // (Form_KeyPress); with KeyPreview it also sees each key before the control
  // that has the focus, and a handler that sets the key to 0 swallows it.
  bool KeyPreview = false;  // design-time
  // The designer pressed a key in the window; returns the key the handlers left.
  int16_t UserPressesKey(int16_t keyAscii);

  // Handlers of the window itself.
  std::function<void()> Form_Initialize;
  std::function<void()> Form_Load;
  std::function<void()> Form_Activate;
  std::function<void(int16_t& cancel)> Form_QueryUnload;
  std::function<void(int16_t& cancel)> Form_Unload;
  std::function<void(int16_t& keyAscii)> Form_KeyPress;

  // Views subscribe to changes of the window's own state (shown, caption,
  // pointer...); controls have their own subscriptions.
  using Observer = std::function<void(Form&, Property)>;
  int Subscribe(Observer observer);
  void Unsubscribe(int subscription);
  void Notify(Property what) override;

  // Records every control's current state as its design-time state; a window
  // calls it once its controls carry their starting values.
  void CaptureDesignState();

 private:
  friend class Control;
  void Register(Control& control);
  void FocusRequested(Control& target);
  // Runs Form_KeyPress ahead of `control`'s own handler when the window
  // previews keys; false when the key was swallowed.
  bool PreviewKey(int16_t& keyAscii);
  void FireKeyPress(int16_t& keyAscii);

  std::string name_;
  std::string caption_;
  std::string designCaption_;
  std::vector<Control*> controls_;
  WindowSystem* windows_ = nullptr;
  bool initialized_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  Control* focused_ = nullptr;
  Control* leaving_ = nullptr;     // the control whose LostFocus is running
  Control* redirect_ = nullptr;    // where its handler sent the focus
  std::vector<std::pair<int, Observer>> observers_;
  int nextSubscription_ = 1;
};

}  // namespace rovindel::forms
