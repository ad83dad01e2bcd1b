// Dimensions that carry a fixed name of their own, so later commands find
// them again as "name@sketch". Each routine adds one dimension of its kind to
// the sketch entities the caller has selected, with the host's prompt for
// the value (user-preference toggle 10) switched off meanwhile, and names it.
// Hosts below major version 9 have only the older calls, which return
// nothing and leave the new dimension selected; from 9 the calls return it.
#pragma once

#include <string>

namespace rovindel {

class Program;

namespace cad {
class Document;
}

// x, y, z: where the dimension's text goes, in metres. An empty name leaves
// the host's default name ("D1", ...).
void AddDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                       const std::string& name);
void AddDiameterDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                               const std::string& name);
// A host that refuses the newer horizontal call leaves no dimension and no
// error.
void AddHorizontalDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                                 const std::string& name);
void AddVerticalDimensionNamed(Program& program, cad::Document& document, double x, double y, double z,
                               const std::string& name);

// Names the first selected object of the session's document; the document
// argument is not used. Nothing selected, an empty name, or an object that
// will not take the name leaves everything as it was.
void NameSelectedDimension(Program& program, cad::Document& document, const std::string& name);

}  // namespace rovindel
