#include "page_formulas/sprocket_geometry.h"

#include "core/chain_catalogue.h"
#include "core/number_entry.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"

namespace rovindel {

void LoadChainData(Program& program) {
  MainWindowControls& w = program.main;
  ChainData& chain = program.design.chain;
  const std::string text = w.cmbChainNumber.Text();
  if (LoadChainValues(chain, text, program.design.units.UnitsPerInch) == ChainFound::kNotFound)
    program.messageBoxes.MsgBox("Chain type not found.", forms::msgbox::Critical);
  chain.ChainName = text;
  chain.DinChain = IsDinChainText(text);
  chain.Chain41 = IsChain41(text);
  // DIN sprockets have no pointed-tooth form.
  w.chkPointedTooth.Enabled = !chain.DinChain;
  w.chkDoublePitchSingleDuty.Enabled = chain.blnDoublePitch;
}

SprocketForm SprocketFormOfPage(const Program& program) {
  const MainWindowControls& w = program.main;
  const ChainData& chain = program.design.chain;
  return {.din = chain.DinChain,
          .chain41 = chain.Chain41,
          .pointedTooth = w.chkPointedTooth.Value(),
          .singleDuty = chain.SingleDuty};
}

SprocketFault CalcSprocketGeometry(Program& program) {
  const double teeth = ParseDecimal(program.main.txtSprocketNumberofTeeth.Text());
  return ComputeSprocketGeometry(program.design.chain, SprocketFormOfPage(program), teeth,
                                 program.design.units.UnitsPerInch);
}

}  // namespace rovindel
