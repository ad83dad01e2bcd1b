// The roller-chain catalogue: the ANSI, double-pitch and DIN 8187-1 chains
// the sprocket page lists, read into the chain values of ChainData, and the
// special chain whose pitch, roller and tooth width the designer types.
#pragma once

#include <string_view>

#include "records/chain_data.h"

namespace rovindel {

// How the chain list's text is read: its leading number ("05B-1 DIN 8187-1"
// is 5, "2040/C-2040 ..." 2040, "Special geometry (ASA)" 0) and its family.
struct ChainKey {
  int number = 0;
  bool din = false;      // the text ends in "87-1"
  bool special = false;  // the special geometry entry, whose chain the designer types
};
ChainKey ReadChainKey(std::string_view listText);

// Whether the chain list's text names a DIN 8187-1 chain.
bool IsDinChainText(std::string_view listText);
// Chain 41 has its own roller seat; decided by the chain's number alone, so
// a special chain with the same roller is formed like any other.
bool IsChain41(std::string_view listText);
// The DIN chains made as single strand only: 03, 04 and 081 to 085.
bool IsSingleStrandOnlyDin(std::string_view listText);

enum class ChainFound { kCatalogue, kSpecial, kNotFound };

// Sets the chain values of the chosen chain, in the current unit (`upi`
// display units per inch). A special chain keeps the pitch, roller and tooth
// widths already in the record (the designer's) and its transverse pitches
// and hub clearance, and gets its chamfer from its pitch. A chain the
// catalogue lacks leaves the record as it was.
ChainFound LoadChainValues(ChainData& chain, std::string_view listText, double upi);

}  // namespace rovindel
