// The program's references into the CAD host: the application, the document
// the current command works on, and the part's reference axes. Every command
// attaches at its start and lets go at its end, so all are empty between
// commands. The host's major version is not kept: it is asked for each time.
#pragma once

namespace rovindel {

namespace cad {
class Application;
class Document;
class Feature;
}  // namespace cad

struct HostSession {
  cad::Application* SWApp = nullptr;
  cad::Document* SWDoc = nullptr;
  cad::Feature* AxisFeature = nullptr;       // the part's axis: pattern axis and mounting cuts
  cad::Feature* ToothAxisFeature = nullptr;  // a second axis some tooth cuts make
};

}  // namespace rovindel
