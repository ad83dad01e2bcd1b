// The user messages in the user's language; the whole record is replaced at
// once whenever the language is (re)loaded, and only read elsewhere.
#pragma once

#include <string>

namespace rovindel {

struct MessageTexts {
  std::string strMsgModelValueIcon;
  std::string strMsgGreaterThanZero;
  std::string strMsgZeroOrGreater;
  std::string strMsgEnterNumber;
  std::string strMsgBetween10And60;
  std::string strMsgInvalidTeeth;
  std::string strMsgTeethOver7;
  std::string strMsgToothPatternWait;
};

}  // namespace rovindel
