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

}  // namespace rovindel::cad
