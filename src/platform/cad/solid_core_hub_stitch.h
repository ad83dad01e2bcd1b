// Inside the CAD layer only: hubs standing on the end faces of a core (a
// prism about an axis, with its bore) joined to it with no boolean.
#pragma once

#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax1.hxx>

#include <optional>

namespace rovindel::cad {

struct CoreWithHubs {
  TopoDS_Solid solid;
  // Each face of the core or of a hub the solid holds anew: the face it
  // stands for.
  TopTools_DataMapOfShapeShape remade;
};

// The core, one solid whose end faces are bounded outside by one circle
// about `axis`, joined to the solids of `hubs`, each standing on one of
// those end faces with its foot (its face there, bounded outside by a
// circle about the axis inside the core's) round the core's bore, its own
// bore continuing the core's: the end face takes the foot's circle in
// place of the bore's outline, the foot goes, and the hub's faces take the
// core's edges where the bores meet. Nothing where the two do not so meet.
std::optional<CoreWithHubs> StitchHubsToCore(const TopoDS_Shape& core, const gp_Ax1& axis, const TopoDS_Shape& hubs);

}  // namespace rovindel::cad
