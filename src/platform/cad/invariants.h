// A sanity check of a document, for tests to call after each change: every
// selection, reference, relation and dimension points at a live entity,
// features refer only to what came before them, names are unique where
// lookups rely on it, geometry is whole (arcs end on their circle) and every
// relation holds. Gives one line per problem; empty when all is well.
#pragma once

#include <string>
#include <vector>

#include "platform/cad/document.h"

namespace rovindel::cad {

std::vector<std::string> CheckDocument(const Document& document);

// The checks a document read from a file must pass before it is used: every
// entity whole (ids unique and in range, segments with the geometry of their
// type, numbers finite), every reference live and of a kind that suits it.
// Geometry that should hold (arcs on their circle, relations) is not asked.
std::vector<std::string> CheckDocumentStructure(const Document& document);

// The part's body, evaluated from its features: one solid, valid to the
// kernel's checker, closed, with a volume and a bounding box. Gives one line
// per problem, or the evaluation's failure; empty when all is well.
std::vector<std::string> CheckPartSolid(const Document& document);

// What keeps the finished body from being one solid the kernel finds whole
// and closed, one line a fault, or the evaluation's failure; empty when it
// is one. Quicker than CheckPartSolid, which measures the body too.
std::vector<std::string> CheckOneValidSolid(const Document& document);

}  // namespace rovindel::cad
