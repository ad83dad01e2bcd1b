// One control of a window: the properties the program reads and sets, and the
// events it handles. Setting Text, Value, ListIndex or Tab from code fires
// the control's Change or Click at once, as the original toolkit did; the
// window logic depends on that.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rovindel::forms {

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
  PictureBox,
  MenuItem,
  Animation,
  CommonDialog,
};

// Colours are the toolkit's 0x00BBGGRR values; system colours carry the high bit.
inline constexpr int32_t kColorWhite = 16777215;
inline constexpr int32_t kColorYellow = 65535;
inline constexpr int32_t kColorReadOnly = 16119280;  // RGB(240, 245, 245)
inline constexpr int32_t kColorWindowBackground = static_cast<int32_t>(0x80000005u);
inline constexpr int32_t kColorButtonFace = static_cast<int32_t>(0x8000000Fu);

class Control {
 public:
  Control(std::string name, ControlKind kind, int index = -1);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  int Index() const { return index_; }  // -1 outside a control array

  // Text of text boxes and combo boxes, caption of the other kinds (one
  // property: the original's code used whichever name the kind offered).
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);  // fires Change when the text changes
  const std::string& Caption() const { return text_; }
  void SetCaption(std::string_view caption) { SetText(caption); }

  // Check box 0/1/2, option button 0/1 (True), up-down position.
  int Value() const { return value_; }
  void SetValue(int value);  // fires Click (check box, option button) or Change (up-down) when it changes

  // Lists of combo and list boxes.
  void AddItem(std::string item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const;  // "" outside the list, as the toolkit gave
  const std::vector<std::string>& Items() const { return items_; }
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);  // -1 clears the choice; a choice sets Text and fires Click

  // Tab control: the current page; a change fires TabClick with the previous page.
  int Tab() const { return tab_; }
  void SetTab(int tab);

  // Passive properties: setting them fires nothing.
  int32_t BackColor = kColorWindowBackground;
  int32_t ForeColor = 0;
  bool Enabled = true;
  bool Visible = true;
  bool Locked = false;
  bool TabStop = true;
  std::string Tag;
  std::string ToolTipText;
  int Min = 0;  // up-down range and step
  int Max = 10;
  int Increment = 1;
  double Left = 0, Top = 0, Width = 0, Height = 0;

  // Handlers, attached by the window that owns the control.
  std::function<void()> Click;
  std::function<void()> Change;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;
  std::function<void()> DropDown;
  std::function<void()> DblClick;
  std::function<void(int previousTab)> TabClick;
  std::function<void(int16_t& keyAscii)> KeyPress;
  std::function<void()> UpClick;    // up-down arrows
  std::function<void()> DownClick;

  // Runs a handler as the toolkit would on the designer's action.
  void FireClick();
  void FireChange();
  void FireKeyPress(int16_t& keyAscii);

  // Puts the control back to its design-time state and drops its handlers;
  // used when its window is unloaded.
  void Reset();
  // Records the current properties as the design-time state.
  void CaptureDesignState();

 private:
  struct DesignState {
    std::string text;
    int value = 0;
    std::vector<std::string> items;
    int listIndex = -1;
    int tab = 0;
    int32_t backColor = kColorWindowBackground, foreColor = 0;
    bool enabled = true, visible = true, locked = false, tabStop = true;
    std::string tag, toolTip;
    int min = 0, max = 10, increment = 1;
  };

  std::string name_;
  ControlKind kind_;
  int index_;
  std::string text_;
  int value_ = 0;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  int tab_ = 0;
  DesignState design_;
};

// A control array: controls of one name told apart by index.
class ControlArray {
 public:
  ControlArray(std::string name, ControlKind kind, std::initializer_list<int> indices);

  Control& operator()(int index);
  const Control& operator()(int index) const;
  bool Has(int index) const { return controls_.count(index) != 0; }
  const std::string& Name() const { return name_; }
  std::vector<int> Indices() const;

  template <typename F>
  void ForEach(F&& f) {
    for (auto& [i, c] : controls_) f(*c);
  }

 private:
  std::string name_;
  std::map<int, std::unique_ptr<Control>> controls_;
};

}  // namespace rovindel::forms
