// Create's own steps for each part kind around the routines of the kind's
// builder: the checks before the host, the curve mode the options choose,
// the body and teeth, the pattern, and what comes after the property set.
// Each gives the KindBuilder that Create's registry holds for the kind; a
// builder whose routines are missing gives none, and Create refuses the kind.
#pragma once

#include <functional>
#include <string>

#include "builders/services/kind_builder.h"
#include "builders/bevel_worm/worm_set.h"
#include "builders/spline/spline_parts.h"
#include "builders/spur/gear_blank.h"
#include "builders/spur/generated_tooth.h"
#include "builders/spur/rack.h"

namespace rovindel {

class Program;

// The curves the spur and the bevel tooth profiles are drawn with, as the
// options choose them when a part is built or updated.
void PutSpurCurveMode(Program& program);
void PutBevelCurveMode(Program& program);

// A part's whole builder: body, teeth and pattern; gives back where the
// part's faces lie.
using PageBuilder = std::function<void(Program&, PartBuild&)>;

// The routines of the spur, helical and rack builder.
struct SpurPageBuilder {
  // Computes the tooth points of the active member; points not computed end
  // the build, naming the field a refusal concerns.
  std::function<GearInvolute(Program&)> PrepareGearInvolute;
  std::function<void(Program&, const RackValues&)> DrawRackBase;
  std::function<void(Program&, const RackValues&)> DrawRackTooth;
  std::function<void(Program&, double DiametralPitch)> PatternRackTeeth;
  // Gives back the axial distance from the base plane to the first face.
  std::function<void(Program&, double& firstFaceOffset)> DrawGearBaseSketch;
  std::function<void(Program&, const std::string& mode)> DrawFullInvoluteTooth;
  std::function<void(Program&, const std::string& mode, const GeneratedToothValues&)> DrawGeneratedToothSketch;
  std::function<void(Program&)> CutGearTooth;

  bool Complete() const;
};

// The routines of the bevel builder. The blank check (Check True) clears
// Continue when the designer does not want a blank whose profile crosses
// the centre line.
struct BevelPageBuilder {
  std::function<void(Program&, bool& Continue, bool Check)> CreateBevelBaseFeature;
  // Whether the design can be built at all, asked before the host is
  // touched; the designer is told why not.
  std::function<bool(Program&)> BevelDesignBuildable;
  // False when nothing was built; Create then ends.
  std::function<bool(Program&, double& firstFaceOffset)> CreateBevelGear;
};

// The worm set: the builder makes its own hubs and set screws; the assembly
// follows the property set when the page asks for it, and without one the
// designer is told it is not available.
struct WormPageBuilder {
  std::function<bool(Program&, bool& buildGear)> CheckWormBuild;
  std::function<bool(Program&, double& hubOffset, const WormSetCalls&, bool buildGear)> DrawWormGearSet;
  std::function<void(Program&)> CreateWormAssembly;
  std::function<void(Program&)> WriteCustomInfo;
  WormSetCalls mounting;
};

KindBuilder SpurCreateSteps(SpurPageBuilder spur);
KindBuilder BevelCreateSteps(BevelPageBuilder bevel);
// The sprocket's builder: body, teeth and pattern, with what it hands back.
using SprocketPageBuilder = std::function<void(Program&, PartBuild&)>;
// `check` runs before the host is touched; false ends Create.
KindBuilder SprocketCreateSteps(SprocketPageBuilder CreateSprocket, std::function<bool(Program&)> check = {});
// The timing-belt, V-belt and Poly-V pulleys: the builder alone, after
// `check`, which runs before the host is touched; false ends Create.
KindBuilder PulleyCreateSteps(PageBuilder drawPulley, std::function<bool(Program&)> check = {});
KindBuilder WormCreateSteps(WormPageBuilder worm);
// The spline builder, and the property set Create writes, which the
// external part of a pair gets before the internal part opens.
struct SplinePageBuilder {
  std::function<bool(Program&)> CheckSplineBuild;
  std::function<bool(Program&, const NextSplinePart&)> CreateSplineParts;
  std::function<void(Program&)> WriteCustomInfo;
};

KindBuilder SplineCreateSteps(SplinePageBuilder spline);

}  // namespace rovindel
