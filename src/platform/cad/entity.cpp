/*
 * Base versions of the members that only some entities have: each fails with error 438 and its own
 * name unless a derived class overrides it, while Select2 passes the entity itself to its document
 * for selection.
 */
#include "platform/cad/entity.h"

#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {
[[noreturn]] void Unsupported(const char* member) {
  Fail(err::NotSupported, std::string("Object doesn't support this property or method: ") + member);
}
}  // namespace

void Entity::SetName(const std::string&) { Unsupported("Name"); }
bool Entity::ConstructionGeometry() const { Unsupported("ConstructionGeometry"); }
void Entity::SetConstructionGeometry(bool) { Unsupported("ConstructionGeometry"); }
Annotation* Entity::GetAnnotation() { Unsupported("GetAnnotation"); }

bool Entity::Select2(bool append, int mark) { return document_.SelectEntity(*this, append, mark); }

}  // namespace rovindel::cad
