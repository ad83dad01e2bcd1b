// The controls of the annotation options dialog frmAnnotations: how data
// notes are written, the kind of note to insert and the property prefix of an
// inserted tooth cut.
#pragma once

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace rovindel {

class AnnotationsWindowControls : public forms::Form {
  using enum forms::ControlKind;
  using Control = forms::Control;

 public:
  AnnotationsWindowControls();

  Control fraOptions{*this, "fraOptions", Frame, {.text = "Annotation Options"}};
  Control chkUpperCase{*this, "chkUpperCase", CheckBox,
                       {.container = "fraOptions", .text = "Use upper case when creating annotations.",
                        .value = forms::kChecked}};
  Control chkUseExcel{*this, "chkUseExcel", CheckBox,
                      {.container = "fraOptions", .text = "Use Excel when adding annotations to parts.",
                       .toolTip = "Excel sheet will not update if part changes."}};
  Control fraInsert{*this, "fraInsert", Frame, {.text = "Insert Annotations"}};
  // The list index is the kind of the note (DataNoteKind).
  Control cmbAvailableParts{*this, "cmbAvailableParts", ComboBox,
                            {.container = "fraInsert", .label = "Annotation type:", .text = "Spur Gear",
                             .items = {"Spur Gear", "Helical Gear", "Bevel Gear", "Chain Sprocket",
                                       "Gear Belt Pulley", "V Belt Pulley", "Worm Gear", "Internal Spline",
                                       "External Spline"},
                             .locked = true, .listOnly = true}};
  Control chkPreString{*this, "chkPreString", CheckBox,
                       {.container = "fraInsert", .text = "Use Pre-string (for annotating inserted tooth cuts)"}};
  Control txtPreString{*this, "txtPreString", TextBox, {.container = "fraInsert", .label = "Inserted tooth pre-string"}};
  // Steps the letter through its own handlers; the range only keeps the
  // arrows from ever stopping.
  Control udPreString{*this, "udPreString", UpDown, {.container = "fraInsert", .min = -1000000, .max = 1000000}};
  Control cmdDelete{*this, "cmdDelete", CommandButton,
                    {.container = "fraInsert", .text = "&Delete",
                     .toolTip = "This deletes custom propeties with pre-strings from the part file."}};
  Control cmdFinish{*this, "cmdFinish", CommandButton, {.container = "fraInsert", .text = "&Insert"}};
  Control cmdCancel{*this, "cmdCancel", CommandButton, {.text = "&OK"}};
};

}  // namespace rovindel
