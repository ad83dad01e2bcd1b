#include "persistence/design_check.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>

#include "core/number_entry.h"
#include "core/units.h"
#include "persistence/custom_info_readers.h"
#include "persistence/design_file.h"
#include "persistence/design_file_unit.h"
#include "persistence/design_value_check.h"
#include "persistence/kind_sections.h"
#include "persistence/mounting_check.h"
#include "persistence/property_set.h"
#include "persistence/sprocket_property_fields.h"
#include "persistence/write_custom_info.h"
#include "page_formulas/part_kind.h"
#include "platform/cad/document.h"
#include "program/program.h"
#include "support/scope_guard.h"

namespace rovindel {

namespace {

size_t PairCount(const DesignTemplateFile& file) {
  return std::min(file.TemplateNames.size(), file.TemplateValues.size());
}

int UnitIndexOf(const UnitSystem& units) { return LengthUnitOf("1" + units.strUnit).value_or(kInchesUnit); }

// Of a name given twice, the reader takes the first value and never sees the
// second: the same value twice says nothing more, another is a slip. A
// sprocket of an earlier version gave its pattern tick again under the
// pattern's name, on purpose.
void CheckRepeats(DesignValueCheck& in, const DesignTemplateFile& file, PartKind kind) {
  std::unordered_map<std::string, size_t> first;
  for (size_t k = 1; k < PairCount(file); ++k) {
    const auto [at, fresh] = first.emplace(file.TemplateNames[k], k);
    if (fresh || file.TemplateValues[at->second] == file.TemplateValues[k]) continue;
    if (kind == PartKind::kSprocket && IsRepeatedPatternTick(file.TemplateNames[k], file.TemplateValues[k])) continue;
    in.Refuse(DesignField{file.TemplateNames[k], file.TemplateValues[k]},
              "The file gives this name twice, first as \"" + file.TemplateValues[at->second] +
                  "\"; a name is given once.");
    return;
  }
}

// A count or a list position is a whole number the record holds; a check box
// is ticked or not.
void CheckForm(DesignValueCheck& in, const WrittenProperty& written) {
  const auto field = in.FindInFile(written.name);
  if (!field) return;
  if (written.form == PropertyForm::kYesNo && !YesNoValue(field->value)) in.Refuse(*field, kYesOrNo);
  if (written.form != PropertyForm::kWholeNumber) return;
  const auto number = in.Number(*field);
  if (number && (*number != std::nearbyint(*number) || *number < std::numeric_limits<int16_t>::min() ||
                 *number > std::numeric_limits<int16_t>::max()))
    in.Refuse(*field, "This is a count or a list position: a whole number from -32768 to 32767.");
}

// The file's pairs, then each name its kind writes that the file lacks with
// the value the design holds under it.
DesignTemplateFile WithValuesInForce(const DesignTemplateFile& file, std::span<const WrittenProperty> written) {
  DesignTemplateFile merged;
  merged.TemplateNames.assign(file.TemplateNames.begin(), file.TemplateNames.begin() + PairCount(file));
  merged.TemplateValues.assign(file.TemplateValues.begin(), file.TemplateValues.begin() + PairCount(file));
  std::set<std::string> named(merged.TemplateNames.begin() + 1, merged.TemplateNames.end());
  for (const WrittenProperty& property : written) {
    if (!named.insert(property.name).second) continue;
    merged.TemplateNames.push_back(property.name);
    merged.TemplateValues.push_back(property.value);
  }
  return merged;
}

// The edits between two names, letter case apart (letters swapped, left
// out, doubled or mistyped: optimal string alignment), where they are no
// more than `bound`; none where they are more. Only the cells within the
// bound of the diagonal are worked out, three rows of them, so a long name
// costs no more than its length: names whose lengths differ by more than
// the bound are never compared.
std::optional<size_t> EditsWithin(std::string_view a, std::string_view b, size_t bound) {
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > bound) return std::nullopt;
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  const size_t beyond = bound + 1;
  std::vector<size_t> before(b.size() + 1, beyond), last(b.size() + 1, beyond), row(b.size() + 1, beyond);
  for (size_t j = 0; j <= std::min(b.size(), bound); ++j) last[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    std::fill(row.begin(), row.end(), beyond);
    if (i <= bound) row[0] = i;
    size_t least = row[0];
    const size_t from = i > bound ? i - bound : 1;
    for (size_t j = from; j <= std::min(b.size(), i + bound); ++j) {
      const size_t cost = lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1;
      size_t d = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
      if (i > 1 && j > 1 && lower(a[i - 1]) == lower(b[j - 2]) && lower(a[i - 2]) == lower(b[j - 1]))
        d = std::min(d, before[j - 2] + 1);
      row[j] = std::min(d, beyond);
      least = std::min(least, row[j]);
    }
    if (least > bound) return std::nullopt;
    std::swap(before, last);
    std::swap(last, row);
  }
  if (last[b.size()] > bound) return std::nullopt;
  return last[b.size()];
}

// How many edits a mistyped name may be from the name it meant: two at
// most, and no more than a third of its letters.
size_t EditBound(const std::string& name) { return std::min<size_t>(2, name.size() / 3); }

// The known name a mistyped one most likely meant.
std::optional<std::string> NearestName(const std::string& name, std::span<const WrittenProperty> known) {
  std::optional<std::string> nearest;
  size_t best = EditBound(name) + 1;
  for (const WrittenProperty& property : known)
    if (const auto edits = EditsWithin(name, property.name, best - 1); edits && *edits < best) {
      best = *edits;
      nearest = property.name;
    }
  return nearest;
}

std::optional<std::string> Check(const DesignTemplateFile& file, const MessageTexts& messages,
                                 std::span<const PartKindRow> kinds, std::span<const KindSections> sections,
                                 int unitInForce, std::span<const WrittenProperty> written, DesignCheckFor checkFor) {
  const DesignTemplateFile merged = WithValuesInForce(file, written);
  const int bareLengthUnit = DesignFileLengthUnit(file, kinds).value_or(unitInForce);
  DesignValueCheck in(merged, messages, bareLengthUnit, PairCount(file), checkFor);
  const auto productType = in.FindInFile("ProductType");
  if (!productType || productType->value.empty()) return std::nullopt;
  const PartKindRow* kind = PartKindOfProductType(kinds, productType->value);
  if (kind == nullptr) {
    std::string known;
    for (const PartKindRow& row : kinds)
      if (PartKindOfProductType(kinds, row.productType) == &row)
        known += (known.empty() ? "\"" : ", \"") + std::string(row.productType) + "\"";
    return DesignRefusal(*productType, "An error occurred locating Product Type. The kinds are " + known + ".");
  }
  CheckRepeats(in, file, kind->kind);
  for (const WrittenProperty& property : written)
    if (!in.Failed()) CheckForm(in, property);
  if (in.Failed()) return in.Fault();
  if (const KindSections* own = FindKindRow(sections, kind->kind); own != nullptr && own->check != nullptr)
    own->check(in);
  if (kind->mountingTail) CheckMountingValues(in);
  return in.Fault();
}

const PartKindRow* KindOfFile(const Program& program) {
  const auto productType = DesignFileValue(program.templateFile, "ProductType");
  return productType ? PartKindOfProductType(program.partKinds, *productType) : nullptr;
}

// The names a design of the file's kind has: those its readers asked the
// file for and those its writer puts out for the design read.
std::set<std::string> KnownNames(const DesignTemplateFile& file, std::span<const WrittenProperty> written) {
  std::set<std::string> known = file.TemplateAsked;
  for (const WrittenProperty& property : written) known.insert(property.name);
  return known;
}

bool ReadsAsNumber(const std::string& value, const UnitSystem& units) {
  const NumberEntry entry = ReadNumberEntry(value, units, NumberLocale{});
  return entry.ok && entry.value;
}

}  // namespace

std::optional<std::string> CheckDesignValues(const DesignTemplateFile& file, const MessageTexts& messages,
                                             std::span<const PartKindRow> kinds, int unitInForce,
                                             std::span<const KindSections> sections, DesignCheckFor checkFor) {
  return Check(file, messages, kinds, sections, unitInForce, {}, checkFor);
}

void GiveBareLengthsTheirUnit(Program& program, DesignTemplateFile& file) {
  const PartKindRow* kind = nullptr;
  if (const auto productType = DesignFileValue(file, "ProductType"))
    kind = PartKindOfProductType(program.partKinds, *productType);
  if (kind == nullptr) return;
  std::set<std::string> lengths;
  for (const WrittenProperty& property : ValuesInForce(program, *kind))
    if (LengthUnitOf(property.value)) lengths.insert(property.name);
  const auto fileUnit = DesignFileLengthUnit(file, program.partKinds);
  const int unit = fileUnit.value_or(UnitIndexOf(program.design.units));
  const std::string taken = fileUnit ? LengthUnitName(unit) + ", the unit of the file's lengths."
                                     : LengthUnitName(unit) + ", the unit in force: no length of the file carries one.";
  for (size_t k = 1; k < PairCount(file); ++k) {
    std::string& value = file.TemplateValues[k];
    if (!lengths.contains(file.TemplateNames[k]) || !IsBareNumber(value) ||
        ReadNumberEntry(value, program.design.units, NumberLocale{}).value == 0.0)
      continue;
    const std::string note =
        DesignRefusal(DesignField{file.TemplateNames[k], value}, "A length without its unit; it is taken in " + taken);
    if (std::find(file.TemplateNotes.begin(), file.TemplateNotes.end(), note) == file.TemplateNotes.end())
      file.TemplateNotes.push_back(note);
    value += UnitSystemForIndex(unit).strUnit;
  }
}

std::optional<std::string> CheckDesignFile(const Program& program, const DesignTemplateFile& file,
                                           DesignCheckFor checkFor) {
  return Check(file, program.messages, program.partKinds, KindSectionsOf(program), UnitIndexOf(program.design.units),
               {}, checkFor);
}

std::optional<std::string> CheckMistypedNames(Program& program) {
  const PartKindRow* kind = KindOfFile(program);
  if (kind == nullptr) return std::nullopt;
  const DesignTemplateFile& file = program.templateFile;
  const std::set<std::string> known = KnownNames(file, ValuesInForce(program, *kind));
  std::set<std::string_view> given;
  for (size_t k = 1; k < PairCount(file); ++k) given.insert(file.TemplateNames[k]);
  for (size_t k = 1; k < PairCount(file); ++k) {
    const std::string& name = file.TemplateNames[k];
    if (known.contains(name)) continue;
    for (const std::string& meant : known)
      if (!given.contains(meant) && EditsWithin(name, meant, EditBound(name)))
        return DesignRefusal(DesignField{name, file.TemplateValues[k]},
                             "No name a design of the kind has, and a few letters from \"" + meant +
                                 "\", which the file lacks: the name is taken for a mistyped one, and the part is "
                                 "not built without the value it names.");
  }
  return std::nullopt;
}

std::optional<std::string> CheckValuesInForce(Program& program, DesignCheckFor checkFor) {
  const PartKindRow* kind = KindOfFile(program);
  if (kind == nullptr) return std::nullopt;
  const std::vector<WrittenProperty> written = ValuesInForce(program, *kind);
  return Check(program.templateFile, program.messages, program.partKinds, KindSectionsOf(program),
               UnitIndexOf(program.design.units), written, checkFor);
}

std::optional<std::string> CheckDesignInForce(Program& program) {
  if (DesignPartKind(program) == nullptr) return std::nullopt;
  // The writer settles some values of the record as it writes them (a
  // sprocket's strands); a check changes nothing.
  DesignTemplateFile design;
  {
    const DesignRecord kept = program.design;
    ScopeGuard giveBack([&] { program.design = kept; });
    ReadDesignPairs(DesignFileText(program), design);
  }
  return CheckDesignFile(program, design, DesignCheckFor::kCreate);
}

DesignTemplateFile PartPropertySet(const cad::Document& part) {
  DesignTemplateFile set;
  set.TemplateNames.assign(1, "");
  set.TemplateValues.assign(1, "");
  for (const std::string& name : part.GetCustomInfoNames2("")) {
    set.TemplateNames.push_back(name);
    set.TemplateValues.push_back(part.CustomInfo(name));
  }
  return set;
}

DesignFileReport ReportDesignFile(Program& program) {
  DesignFileReport report;
  const DesignTemplateFile& file = program.templateFile;
  report.notes = file.TemplateNotes;
  const PartKindRow* kind = KindOfFile(program);
  if (kind == nullptr) return report;
  const std::vector<WrittenProperty> written = ValuesInForce(program, *kind);
  const std::set<std::string> known = KnownNames(file, written);
  std::set<std::string> given;
  for (size_t k = 1; k < PairCount(file); ++k) {
    const std::string& name = file.TemplateNames[k];
    if (!given.insert(name).second || known.contains(name)) continue;
    std::string why = "No name a design of the kind has; the value is not read.";
    if (const auto nearest = NearestName(name, written)) why += " The nearest name is \"" + *nearest + "\".";
    report.notes.push_back(DesignRefusal(DesignField{name, file.TemplateValues[k]}, why));
  }
  std::set<std::string> listed;
  for (const WrittenProperty& property : written) {
    if (!given.contains(property.name) && listed.insert(property.name).second)
      report.lacking.push_back(DesignField{property.name, property.value, true});
    // A number the reader could not read leaves the one in force, or the one
    // the design computes: say which.
    const auto value = DesignFileValue(file, property.name);
    if (value && !ReadsAsNumber(*value, program.design.units) && ReadsAsNumber(property.value, program.design.units) &&
        listed.insert(property.name).second) {
      // A number past what a field holds, or in a unit none is written in,
      // is called that.
      const std::string reason = NoValueReason(*value, program.design.units, program.messages);
      report.notes.push_back(DesignRefusal(
          DesignField{property.name, *value},
          (reason == program.messages.strMsgEnterNumber ? "Not a number, so not read" : reason + " It is not read") +
              "; the build takes \"" + property.value + "\"."));
    }
  }
  return report;
}

}  // namespace rovindel
