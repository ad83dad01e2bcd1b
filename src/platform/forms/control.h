// One control of a window: the properties the program reads and sets, and the
// events it handles. Setting Text, Value, ListIndex or Tab from code fires
// the control's Change or Click at once, as the original toolkit did; the
// window logic depends on that. The designer's own actions come in through
// the User... slots, which the desktop front-end and the tests call.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/forms/property.h"

namespace rovindel::forms {

class Form;

enum class ControlKind {
  TextBox,
  ComboBox,
  ListBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Label,
  Frame,
  TabControl,
  UpDown,
  Image,
  ImageList,
  PictureBox,
  MenuItem,
  Animation,
  CommonDialog,
};

const char* KindName(ControlKind kind);

// Thrown where a control is read or written while a ControlAccessRefusal
// lives; it names the control and the access.
class ControlAccessRefused : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// While one lives, every read or write of a control of a loaded window
// throws ControlAccessRefused, but while a window loads, activates or
// unloads: a command meant to run on the design alone shows the first
// control it touches. One thread's commands at a time.
class ControlAccessRefusal {
 public:
  ControlAccessRefusal();
  ~ControlAccessRefusal();
  ControlAccessRefusal(const ControlAccessRefusal&) = delete;
  ControlAccessRefusal& operator=(const ControlAccessRefusal&) = delete;
};

// Colours are the toolkit's 0x00BBGGRR values; system colours carry the high bit.
inline constexpr int32_t kColorWhite = 16777215;
inline constexpr int32_t kColorYellow = 65535;
inline constexpr int32_t kColorReadOnly = 16119280;  // RGB(240, 245, 245)
inline constexpr int32_t kColorHubOff = 14737632;    // RGB(224, 224, 224)
inline constexpr int32_t kColorWindowBackground = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t kColorButtonFace = static_cast<int32_t>(0x8000000Fu);
inline constexpr int32_t kColorWindowText = static_cast<int32_t>(0x80000008u);

// Check box values.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kGrayed = 2;

// Key codes the handlers look at.
inline constexpr int16_t kKeyReturn = 13;

// Mouse buttons of the mouse events.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

// How a control looks when its window is created. Fields left alone keep
// the toolkit's defaults for the kind.
struct Design {
  int page = -1;          // page of the window's tab control; -1 outside the pages
  std::string container{};  // the frame or picture box that holds it, e.g. "fraTab1(1)"
  std::string label{};      // the caption of the label that names it on screen, where known
  std::string text{};       // Text or Caption
  int value = 0;
  std::vector<std::string> items{};  // list items; the page captions of a tab control
  int listIndex = -1;
  bool readOnly = false;  // a display field: locked, read-only colour, no tab stop
  bool locked = false;
  bool enabled = true;
  bool visible = true;
  std::optional<bool> tabStop{};
  std::optional<int32_t> backColor{};
  std::string toolTip{};
  int min = 0, max = 10, increment = 1;
  std::string buddy{};      // up-down: the box it steps, e.g. "txtWorm(0)"
  bool listOnly = false;  // combo box that takes no text other than its items
  std::string picture{};
  double left = 0, top = 0, width = 0, height = 0;  // twips, inside the container
};

class Control : public PropertyOwner {
 public:
  // A control on its own, outside any window (tests of one control).
  Control(std::string name, ControlKind kind, int index = -1);
  // A control of `form`, added to its control collection.
  Control(Form& form, std::string name, ControlKind kind, const Design& design = {}, int index = -1);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  int Index() const { return index_; }  // -1 outside a control array
  std::string FullName() const;         // "txtWorm(3)", or the name
  Form* Parent() const { return form_; }
  int Page() const { return page_; }
  const std::string& Container() const { return container_; }
  const std::string& LabelText() const { return label_; }
  bool ListOnly() const { return listOnly_; }
  const std::string& BuddyName() const { return buddy_; }

  // Text of text boxes and combo boxes, caption of the other kinds (one
  // property: the original's code used whichever name the kind offered).
  const std::string& Text() const {
    Access("Text read");
    return text_;
  }
  void SetText(std::string_view text);  // Change for text and combo boxes when the text changes
  // Writes `text` as showing `number`, which the text may round.
  void SetNumberText(std::string_view text, double number);
  // The number the text shows, whole, while the box still shows what the
  // program wrote with it; none once the text is typed or written again.
  std::optional<double> ShownNumber() const {
    if (Edited()) return std::nullopt;
    return shownNumber_;
  }
  // Writes a text the box offers the designer in place of one it refused:
  // it counts as typed, so leaving the box commits it.
  void ProposeText(std::string_view text);
  // Whether the text is no longer the one the program last wrote: the
  // designer typed into the box or stepped it with its arrows, or the box
  // shows a proposal.
  bool Edited() const {
    Access("Text read");
    return text_ != shownText_;
  }
  const std::string& Caption() const { return Text(); }
  void SetCaption(std::string_view caption) { SetText(caption); }

  // Check box 0/1/2, option button 0/1 (True), up-down position, command
  // button (setting it True presses the button).
  int Value() const {
    Access("Value read");
    return value_;
  }
  void SetValue(int value);

  // Lists of combo and list boxes.
  void AddItem(std::string item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(Items().size()); }
  const std::string& List(int index) const;  // "" outside the list, as the toolkit gave
  const std::vector<std::string>& Items() const {
    Access("list read");
    return items_;
  }
  int ListIndex() const {
    Access("ListIndex read");
    return listIndex_;
  }
  void SetListIndex(int index);  // -1 clears the choice; a choice sets Text and fires Click
  int NewIndex() const {
    Access("NewIndex read");
    return newIndex_;
  }  // where the last AddItem put its item
  // A number kept with each item (0 for a new one); it moves with its item.
  // An index outside the list is error 381, as the toolkit gave.
  int32_t ItemData(int index) const;
  void SetItemData(int index, int32_t data);

  // Tab control: the current page; a change fires TabClick with the previous page.
  int Tab() const {
    Access("Tab read");
    return tab_;
  }
  void SetTab(int tab);
  int Tabs() const { return static_cast<int>(Items().size()); }
  const std::string& TabCaption(int tab) const { return List(tab); }

  // Passive properties: setting them fires no handler, only tells a view.
  Prop<int32_t> BackColor;
  Prop<int32_t> ForeColor{*this, Property::ForeColor, kColorWindowText};
  Prop<bool> Enabled{*this, Property::Enabled, true};
  Prop<bool> Visible{*this, Property::Visible, true};
  Prop<bool> Locked{*this, Property::Locked, false};
  Prop<bool> TabStop;
  Prop<int> TabIndex{*this, Property::TabIndex, 0};
  Prop<std::string> ToolTipText{*this, Property::ToolTipText};
  Prop<std::string> Picture{*this, Property::Picture};
  Prop<bool> Checked{*this, Property::Checked, false};  // menu items
  Prop<int> BorderStyle{*this, Property::BorderStyle, 1};
  Prop<int> Min{*this, Property::Range, 0};  // up-down range and step
  Prop<int> Max{*this, Property::Range, 10};
  Prop<int> Increment{*this, Property::Range, 1};
  Prop<double> Left{*this, Property::Geometry, 0};
  Prop<double> Top{*this, Property::Geometry, 0};
  Prop<double> Width{*this, Property::Geometry, 0};
  Prop<double> Height{*this, Property::Geometry, 0};
  std::string Tag;  // the program's own note; never shown

  void Move(double left, double top, double width, double height);
  // Repaints the control at once (the program does this before long work).
  void Refresh() { Notify(Property::Repaint); }
  // Whether the kind has a tab stop at all; assigning one to a label was an
  // error the tab-order code ignored.
  bool HasTabStop() const;
  bool CanTakeFocus() const;

  // Focus. From code: moves the focus here, or, called by the LostFocus
  // handler of the control that is losing the focus, keeps it there.
  void SetFocus();
  bool HasFocus() const;

  // Handlers, attached by the window that owns the control.
  std::function<void()> Click;
  std::function<void()> Change;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void()> DropDown;
  std::function<void()> DblClick;
  std::function<void(int previousTab)> TabClick;
  std::function<void(int16_t& keyAscii)> KeyPress;
  std::function<void()> UpClick;  // up-down arrows
  std::function<void()> DownClick;
  std::function<void(int button, int shift, double x, double y)> MouseDown;
  std::function<void(int button, int shift, double x, double y)> MouseUp;
  std::function<void(int button, int shift, double x, double y)> MouseMove;

  // Runs a handler as the toolkit would on the designer's action.
  void FireClick();
  void FireChange();
  void FireKeyPress(int16_t& keyAscii);

  // The designer's actions, as the toolkit turned them into events. A
  // disabled or invisible control takes none of them. Each action on a control
  // that takes the focus moves the focus there first, so the field that had
  // it commits (LostFocus) before the action is handled.
  void UserTypes(std::string_view text);      // edits the text; refused while Locked
  int16_t UserPressesKey(int16_t keyAscii);   // KeyPress; returns the key the handler left
  void UserClicks();                           // check, option, button, menu, label, picture
  void UserDoubleClicks();
  void UserOpensList();                        // DropDown, also while locked
  void UserChooses(int index);                 // a list item; refused while Locked
  void UserSpins(bool up);                     // an up-down arrow
  void UserSelectsTab(int tab);
  void UserMovesFocusHere();
  void UserMouseDown(int button, int shift, double x, double y);
  void UserMouseUp(int button, int shift, double x, double y);
  void UserMouseMove(int button, int shift, double x, double y);

  // Views subscribe to be told about every change of the control's state;
  // the handlers above stay the window's own.
  using Observer = std::function<void(Control&, Property)>;
  int Subscribe(Observer observer);
  void Unsubscribe(int subscription);
  void Notify(Property what) override;
  void Reading(Property what) const override;

  // Puts the control back to its design-time state and drops its handlers;
  // used when its window is unloaded.
  virtual void Reset();
  // Records the current properties as the design-time state.
  virtual void CaptureDesignState();

 private:
  struct DesignState {
    std::string text;
    int value = 0;
    std::vector<std::string> items;
    std::vector<int32_t> itemData;
    int listIndex = -1;
    int tab = 0;
    int32_t backColor = kColorWindowBackground, foreColor = kColorWindowText;
    bool enabled = true, visible = true, locked = false, tabStop = true, checked = false;
    std::string tag, toolTip, picture;
    int min = 0, max = 10, increment = 1, borderStyle = 1;
    double left = 0, top = 0, width = 0, height = 0;
  };

  void Apply(const Design& design);
  // Throws while a ControlAccessRefusal lives and no window is loading,
  // activating or unloading.
  void Access(const char* what) const;
  // `shown`: the program writes the text, rather than the designer.
  void SetTextFromCode(std::string_view text, bool fireChange, bool shown);
  int FindItem(std::string_view text) const;
  bool TakesUserInput() const { return Enabled && Visible; }
  bool FocusForUser();
  Control* Buddy() const;

  std::string name_;
  ControlKind kind_;
  int index_;
  Form* form_ = nullptr;
  int page_ = -1;
  std::string container_;
  std::string label_;
  std::string buddy_;
  bool listOnly_ = false;
  std::string text_;
  std::string shownText_;  // the text the program last wrote
  std::optional<double> shownNumber_;  // the number it wrote it for
  int value_ = 0;
  std::vector<std::string> items_;
  std::vector<int32_t> itemData_;  // one for each item
  int listIndex_ = -1;
  int newIndex_ = -1;
  int tab_ = 0;
  DesignState design_;
  std::vector<std::pair<int, Observer>> observers_;
  int nextSubscription_ = 1;
};

// A control array: controls of one name told apart by index.
class ControlArray {
 public:
  struct Element {
    int index;
    Design design;
  };

  ControlArray(std::string name, ControlKind kind, std::initializer_list<int> indices);
  ControlArray(Form& form, std::string name, ControlKind kind, std::initializer_list<Element> elements);
  // The same from a list built by code (long arrays of alike controls).
  ControlArray(Form& form, std::string name, ControlKind kind, const std::vector<Element>& elements);

  Control& operator()(int index);
  const Control& operator()(int index) const;
  bool Has(int index) const { return controls_.count(index) != 0; }
  const std::string& Name() const { return name_; }
  std::vector<int> Indices() const;
  int Count() const { return static_cast<int>(controls_.size()); }

  template <typename F>
  void ForEach(F&& f) {
    for (auto& [i, c] : controls_) f(*c);
  }

 private:
  std::string name_;
  std::map<int, std::unique_ptr<Control>> controls_;
};

}  // namespace rovindel::forms
