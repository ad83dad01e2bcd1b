// Each part kind's own section of the gear property set: how the writer puts
// it out, how the reader puts it back, and how a design file's values of the
// kind are checked before Open takes them. The property writer, the design
// reader and the design check find a kind's section here and nowhere else; a
// kind without one writes only its "ProductType", opens on its page and
// passes the check on its mounting alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/part_kinds.h"

namespace rovindel {

class Program;
class DesignValueCheck;

struct KindSections {
  PartKind kind;
  // Writes the section, "ProductType" first, with the set prefix (closed by
  // its ".") and the writer's mode.
  void (*write)(Program& program, const std::string& prefix, const std::string& mode);
  // Reads the section back (mode 0 the active part's set, any other the
  // loaded design file's) into the record and the page, and shows the page;
  // `build` is the set's "Rovindel Build".
  void (*read)(Program& program, int16_t mode, const std::string& build);
  // Checks the kind's values of a design file.
  void (*check)(DesignValueCheck& in);
};

// The sections of this version's kinds.
std::span<const KindSections> BuiltInKindSections();

// The sections of a kind: a registered kind's, else the built-in ones; none
// when the kind has none yet.
const KindSections* KindSectionsOf(PartKind kind);

// Adds a kind's sections, or stands in for a built-in kind's, while it
// lives: a program that carries kinds of its own registers them beside its
// part-kind table.
class KindSectionsRegistration {
 public:
  explicit KindSectionsRegistration(const KindSections& sections);
  ~KindSectionsRegistration();
  KindSectionsRegistration(const KindSectionsRegistration&) = delete;
  KindSectionsRegistration& operator=(const KindSectionsRegistration&) = delete;

 private:
  KindSections sections_;
};

}  // namespace rovindel
