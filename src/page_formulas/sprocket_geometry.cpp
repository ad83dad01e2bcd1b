#include "page_formulas/sprocket_geometry.h"

#include "core/chain_catalogue.h"
#include "page_formulas/page_text.h"
#include "platform/forms/message_boxes.h"
#include "program/program.h"

namespace rovindel {

void LoadChainData(Program& program) {
  ChainData& chain = program.design.chain;
  const std::string text = chain.ChainName;
  if (LoadChainValues(chain, text, program.design.units.UnitsPerInch) == ChainFound::kNotFound)
    program.messageBoxes.MsgBox("Chain type not found.", forms::msgbox::Critical);
  chain.ChainName = text;
  chain.DinChain = IsDinChainText(text);
  chain.Chain41 = IsChain41(text);
}

SprocketFault CalcSprocketGeometry(Program& program) {
  ChainData& chain = program.design.chain;
  return ComputeSprocketGeometry(chain, SprocketFormOf(chain), chain.SprocketNumberOfTeeth,
                                 program.design.units.UnitsPerInch);
}

SprocketFault PutChainInForce(Program& program) {
  LoadChainData(program);
  const SprocketFault fault = CalcSprocketGeometry(program);
  ChainData& chain = program.design.chain;
  if (IsSingleStrandOnlyDin(chain.ChainName)) {
    chain.MultiStrand = false;
    chain.NumberOfStrands = 1;
    chain.StrandWidthClass = 1;
  }
  return fault;
}

std::string SprocketPitchDiameterText(const ChainData& chain, const UnitSystem& units) {
  return chain.SprocketTeeth >= 2 ? LengthText(chain.SprocketPitchDiameter, units) : "Undefined";
}

}  // namespace rovindel
