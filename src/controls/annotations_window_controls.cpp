#include "controls/annotations_window_controls.h"

namespace rovindel {

AnnotationsWindowControls::AnnotationsWindowControls() : forms::Form("frmAnnotations", "Annotations") {}

}  // namespace rovindel
