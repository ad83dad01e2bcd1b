#include "ui/main/sprocket_page_inputs.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/chain_catalogue.h"
#include "core/number_entry.h"
#include "core/sprocket_limits.h"
#include "page_formulas/number_entry.h"
#include "page_formulas/mounting_services.h"
#include "page_formulas/page_text.h"
#include "page_formulas/sprocket_geometry.h"
#include "platform/forms/message_boxes.h"
#include "records/main_window_page.h"
#include "standards/standard_list_pages.h"
#include "support/int16.h"
#include "support/number_format.h"
#include "ui/main/field_commit.h"
#include "ui/main/main_window_refresh.h"
#include "ui/main/main_window_state.h"
#include "ui/main/teeth_to_draw.h"

namespace rovindel {

namespace {

int16_t StrandWidthClassFor(int16_t strands) {
  if (strands <= 1) return 1;
  return strands <= 3 ? 2 : 3;
}

// The chain's values and the pitch circle the part is built on, as the
// design holds them.
void ShowChainValues(Program& program) {
  MainWindowControls& w = program.main;
  ChainData& chain = program.design.chain;
  const UnitSystem& units = program.design.units;
  w.txtPitchDiameter(2).SetText(SprocketPitchDiameterText(chain, units));
  w.txtPitchDiameter(2).Refresh();
  w.dwgSprocketPitchDiameter.SetText(w.txtPitchDiameter(2).Text());
  w.txtSprocket(0).SetText(LengthText(chain.ChainPitch, "#0.0000", units));
  w.txtSprocket(2).SetText(LengthText(chain.RollerDiameter, "#0.0000", units));
  if (chain.StrandWidthClass == 0) chain.StrandWidthClass = 1;
  w.txtSprocket(3).SetText(LengthText(chain.SprocketToothWidth.at(chain.StrandWidthClass), "#0.0000", units));
}

}  // namespace

void Update_Sprocket_Pitch_Diameter(Program& program) {
  MainWindowControls& w = program.main;
  if (w.SSTab1.Tab() != kSprocketPage) return;
  ChainData& chain = program.design.chain;
  chain.ChainName = w.cmbChainNumber.Text();
  PutChainInForce(program);
  // DIN sprockets have no pointed-tooth form.
  w.chkPointedTooth.Enabled = !chain.DinChain;
  w.chkDoublePitchSingleDuty.Enabled = chain.blnDoublePitch;
  if (!IsSingleStrandOnlyDin(chain.ChainName)) {
    w.chkMultiStrand.Enabled = true;
    if (chain.DinChain) {
      const bool multiple = w.chkMultiStrand.Value() == forms::kChecked;
      w.txtMultiStrand.Enabled = multiple;
      w.udMultiStrand.Enabled = multiple;
    }
  } else {
    w.txtMultiStrand.Enabled = false;
    w.udMultiStrand.Enabled = false;
    w.txtMultiStrand.SetText("1");
    w.chkMultiStrand.SetValue(forms::kUnchecked);
    w.chkMultiStrand.Enabled = false;
  }
  ShowChainValues(program);
}

void ShowSprocketPage(Program& program) {
  MainWindowControls& w = program.main;
  const ChainData& chain = program.design.chain;
  w.cmbChainNumber.SetText(chain.ChainName);
  w.txtSprocketNumberofTeeth.SetText(std::to_string(chain.SprocketNumberOfTeeth));
  SetBoxFromCode(w.chkPointedTooth, chain.PointedTooth ? forms::kChecked : forms::kUnchecked);
  SetBoxFromCode(w.chkMultiStrand, chain.MultiStrand ? forms::kChecked : forms::kUnchecked);
  w.txtMultiStrand.SetText(std::to_string(chain.NumberOfStrands));
  w.txtMultiStrand.Enabled = chain.MultiStrand;
  w.udMultiStrand.Enabled = chain.MultiStrand;
  w.cmbSeries.SetListIndex(chain.ChainSeries);
  SetBoxFromCode(w.chkDoublePitchSingleDuty, chain.SingleDuty ? forms::kChecked : forms::kUnchecked);
  ShowToothPatternChoice(program, kSprocketPage);
  w.SSTab1.SetTab(kSprocketPage);
  Update_Sprocket_Pitch_Diameter(program);
}

void txtSprocketNumberofTeeth_LostFocus(Program& program) {
  forms::Control& box = program.main.txtSprocketNumberofTeeth;
  ChainData& chain = program.design.chain;
  const auto typed = LocaleNumber(box.Text(), NumberLocale{});
  if (!typed) {
    box.SetText(std::to_string(chain.SprocketNumberOfTeeth));
    box.SetFocus();
    return;
  }
  const double count = ParseDecimal(box.Text());
  if (count < kFewestSprocketTeeth || count > kMostSprocketTeeth) {
    box.SetText(std::to_string(chain.SprocketNumberOfTeeth));
    return;
  }
  chain.SprocketNumberOfTeeth = ToInt16(*typed);
  MaxTeethOn(program, kSprocketPage);
  Update_Sprocket_Pitch_Diameter(program);
  Update_Form(program);
}

void txtSprocket_LostFocus(Program& program, int16_t Index) {
  forms::Control& box = program.main.txtSprocket(Index);
  ChainData& data = program.design.chain;
  double value = 0;
  ExtractNumber(program, box, value, program.blnNumberOK);
  if (!program.blnNumberOK || value <= 0) {
    program.messageBoxes.MsgBox(program.messages.strMsgGreaterThanZero,
                                forms::msgbox::Exclamation | forms::msgbox::SystemModal);
    box.SetFocus();
    return;
  }
  switch (Index) {
    case 0: data.ChainPitch = value; break;
    case 2: data.RollerDiameter = value; break;
    case 3: data.SprocketToothWidth.at(data.StrandWidthClass) = value; break;
    default: break;
  }
  Update_Form(program);
}

void txtMultiStrand_LostFocus(Program& program) {
  forms::Control& box = program.main.txtMultiStrand;
  ChainData& data = program.design.chain;
  if (!LocaleNumber(box.Text(), NumberLocale{})) {
    box.SetFocus();
    return;
  }
  // The whole part is bounded before it is stored, so a huge entry cannot
  // overflow the count.
  const double whole = std::floor(ParseDecimal(box.Text()));
  if (whole < kFewestStrands) {
    // One strand is the single-strand width class as well.
    data.NumberOfStrands = 1;
    data.StrandWidthClass = 1;
    box.SetText("1");
    box.SetFocus();
  } else if (whole > kMostStrands) {
    data.NumberOfStrands = 8;
    box.ProposeText("8");
    box.SetFocus();
    return;
  } else {
    data.NumberOfStrands = static_cast<int16_t>(whole);
    box.SetText(std::to_string(data.NumberOfStrands));
    data.StrandWidthClass = StrandWidthClassFor(data.NumberOfStrands);
  }
  Update_Sprocket_Pitch_Diameter(program);
}

void AttachSprocketPageHandlers(Program& program) {
  MainWindowControls& w = program.main;
  BindCommit(w.txtSprocketNumberofTeeth, [&program] { txtSprocketNumberofTeeth_LostFocus(program); });
  w.sbSprocketTeeth.Change = [&program] { txtSprocketNumberofTeeth_LostFocus(program); };
  for (int16_t index : {0, 2, 3})
    BindCommit(w.txtSprocket(index), [&program, index] { txtSprocket_LostFocus(program, index); });
  BindCommit(w.txtMultiStrand, [&program] { txtMultiStrand_LostFocus(program); });
  w.chkPointedTooth.Click = [&program] {
    program.design.chain.PointedTooth = program.main.chkPointedTooth.Value() == forms::kChecked;
  };
  w.udMultiStrand.Change = [&program] { txtMultiStrand_LostFocus(program); };
}

void EnterSprocketPage(Program& program) {
  // The chain list is filled on the first visit; the page's geometry needs
  // its chain.
  LoadChainList(program);
  Update_Sprocket_Pitch_Diameter(program);
}

std::vector<forms::Control*> SprocketTabStops(Program& program) {
  MainWindowControls& w = program.main;
  return {&w.cmbChainNumber, &w.chkPointedTooth, &w.chkCreateCircularPattern(2), &w.txtTeethToDraw(2),
          &w.chkMultiStrand, &w.txtMultiStrand,  &w.cmbSeries, &w.txtSprocketNumberofTeeth};
}

void TakeSprocketTeethToDraw(Program& program, forms::Control& box, bool numeric, double value) {
  const int16_t n = program.design.chain.SprocketNumberOfTeeth;
  if (numeric) {
    TakeCountToDraw(program, box, value, n);
    return;
  }
  // Text that is no number gives the full count back.
  box.SetText(std::to_string(n));
  box.SetFocus();
}

}  // namespace rovindel
