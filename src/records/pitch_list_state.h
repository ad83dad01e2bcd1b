// Which variant of each standard list the main window currently holds, so
// that a list already holding the wanted items (and the designer's choice in
// it) is not filled again.
#pragma once

namespace rovindel {

struct PitchListState {
  bool blnSpurDPListLoaded = false;
  bool blnSpurModuleListLoaded = false;
  bool blnBevelDPListLoaded = false;
  bool blnBevelModuleListLoaded = false;
  bool blnChainListLoaded = false;
  bool blnWormDPListLoaded = false;
  bool blnWormModuleListLoaded = false;
  bool blnSpline30ListLoaded = false;
  bool blnSpline375ListLoaded = false;
  bool blnSpline45ListLoaded = false;
  bool blnSplineNonStandardListLoaded = false;
  bool blnMountingPageLoaded = false;
};

}  // namespace rovindel
