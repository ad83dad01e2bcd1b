// What a part's document window offers for sketching, without a widget: a
// new sketch on one of the part's main planes, the sketch chosen in the
// feature tree opened for editing, and the open sketch closed. A command that
// draws into the designer's sketch (Tooth Profile Cut) needs one open.
#pragma once

#include <string>
#include <vector>

namespace rovindel::cad {
class Document;
}

namespace rovindel::desktop {

// The part's first three reference planes, by name, in the tree's order.
std::vector<std::string> MainPlanes(const cad::Document& document);

// Each gives whether it did what it says; an open sketch is closed first
// (a part has one sketch open at a time).
bool OpenSketchOnPlane(cad::Document& document, const std::string& plane);
bool EditSketchFeature(cad::Document& document, int featureId);
bool CloseSketch(cad::Document& document);

}  // namespace rovindel::desktop
