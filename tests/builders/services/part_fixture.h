// A test program attached to its CAD host with a new part open, as a command
// has it once the part is set up, and the part a gear builder leaves just
// before its tooth pattern: a disc on the first plane, the part's axis
// through it, and one tooth cut at the rim.
#pragma once

#include <string>

#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "standards/host_feature_names.h"
#include "support/test_program.h"

namespace rovindel::testing {

// Attaches the program to its test host with a new part of the host's
// language and version, and loads the host's default names.
inline cad::Document& AttachNewPart(TestProgram& program) {
  program->session.SWApp = &program.cad();
  LoadHostFeatureNames(*program);
  program->session.SWDoc = program.cad().NewPart();
  return *program->session.SWDoc;
}

inline cad::Feature& BuildToothedBlank(Program& program, cad::Document& doc, const std::string& toothCut,
                                       double radius = 0.05) {
  doc.ClearSelection2(true);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, radius, 0, 0);
  doc.FeatureExtrusion(true, false, false, 0, 0, 0.01, 0, false, false, false, false, 0, 0, false, false);
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  doc.InsertAxis();
  program.session.AxisFeature = doc.FeatureByPositionReverse(0);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(radius, 0, 0, radius + radius / 10, 0, 0);
  cad::Feature* cut =
      doc.FeatureCut3(true, false, false, 1, 0, 0, 0, false, false, false, false, 0, 0, false, false, false);
  cut->SetName(toothCut);
  return *cut;
}

}  // namespace rovindel::testing
