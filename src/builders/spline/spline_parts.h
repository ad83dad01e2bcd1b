// The involute spline's build: the external part, the internal part or both,
// each a ring or disc extruded about the mid plane, one tooth space cut
// through it and the space patterned round the axis.
#pragma once

#include <functional>
#include <string>

namespace rovindel {

class Program;

// What a pair asks of Create between its parts: the external part finished
// (its property set written, recorded as built) and a new part opened and
// prepared as Create prepares its first. False when no part could be opened,
// the designer having been told.
using NextSplinePart = std::function<bool(Program&)>;

// Which parts the page's member option asks for.
struct SplineMembers {
  bool external = false;
  bool internal = false;
};
SplineMembers ChosenSplineMembers(const Program& program);

// Before the host is touched: recomputes the spline, sets the side of the
// part that will be left open (intSplineInternal and blnSplineExternal), and
// refuses, with a message naming the value, a design that cannot be built:
// no fit, an external spline whose form diameter the standard does not give
// at its pressure angle, an outside diameter below the internal spline's
// minor diameter. A spline of no class without the limits it is built to
// is built to its basic widths, and the designer is told so.
bool CheckSplineBuild(Program& program);

// Builds the parts the page asks for; the internal part of a pair goes into
// the part `next` opens. False, after telling the designer, when a part
// could not be built; intSplineInternal is given back on every way out.
bool CreateSplineParts(Program& program, const NextSplinePart& next);

// mode 0: the external spline's disc of its major diameter (and bore);
// mode 1: the internal spline's ring from its minor diameter to its outside
// diameter.
void DrawSplineBaseSketch(Program& program, int mode);

// The flank points of the external or internal spline into the tooth point
// arrays; false when the point routine could not compute them.
bool GetExternalSplineInvolute(Program& program);
bool GetInternalSplineInvolute(Program& program);

// The external spline's tooth space, drawn as Create draws it: the spline's
// own sketch for a fillet root side fit above 30 degrees, else the generated
// tooth. mode "New" or "Add" as the sketchers take it.
void DrawExternalSplineTooth(Program& program, const std::string& mode);

// Cuts the closed tooth sketch through the spline's length and names the cut.
void CutSplineTooth(Program& program);

// "<pitch list text>, <pitch diameter> P.D."
std::string SplineBaseFeatureNameOf(const Program& program);

}  // namespace rovindel
