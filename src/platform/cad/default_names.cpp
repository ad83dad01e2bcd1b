/*
 * Turns a kind of feature, sketch entity or mate into the name stem the host uses in a given
 * language and major version. WordsOf picks one of two constant tables; DefaultNameFor then picks
 * the cell, by version where the word has changed, and says whether a number follows. NumberedName
 * joins stem and number, while the counting is left to the caller. Nothing here keeps state, so
 * the same arguments give the same name.
 */
#include "platform/cad/default_names.h"

#include <array>

#include "platform/cad/errors.h"

namespace rovindel::cad {

namespace {

// The words of each language; where a word changed with the host's version,
// the cell names both. The words follow the names the add-in's own feature
// name table expects of the host, so its predictions resolve.
struct Words {
  const char* annotations;
  const char* plane;
  const char* axis;
  const char* origin;
  const char* point;
  const char* sketch;
  const char* line;
  const char* arc;
  const char* spline;
  const char* baseExtrudeOld;  // first solid feature, up to version 10
  // Also names the first extrusion of a part from version 11 on, so that base and boss then share
  // one stem and its count.
  const char* bossExtrude;
  const char* cutExtrude;
  // Only these two versions take it: 15 and 18 both use cutExtrude.
  const char* cutExtrude16;  // versions 16 and 17
  const char* baseRevolveOld;
  const char* baseRevolve;  // first revolve from version 11, numbered
  const char* bossRevolveOld;
  // The English word equals baseRevolve, so there both kinds draw on one run of numbers; the
  // German words differ.
  const char* bossRevolve;
  const char* cutRevolve;
  const char* helixOld;  // up to version 11
  const char* helix;
  const char* sweep;
  const char* cutSweep;
  const char* cutLoft;
  const char* circularPattern;
  const char* linearPattern;
  const char* curve;  // a curve through points
  const char* coincidentMate;
  const char* distanceMate;
  const char* angleMate;
  const char* gearMate;
};

// Designated initializers must follow the order of the fields above. A field left out would be a
// null pointer, from which DefaultNameFor would build a std::string.
constexpr Words kEnglish = {
    .annotations = "Annotations",
    .plane = "Plane",
    .axis = "Axis",
    .origin = "Origin",
    .point = "Point",
    .sketch = "Sketch",
    .line = "Line",
    .arc = "Arc",
    .spline = "Spline",
    .baseExtrudeOld = "Base-Extrude",
    .bossExtrude = "Boss-Extrude",
    .cutExtrude = "Cut-Extrude",
    .cutExtrude16 = "Extrude",
    .baseRevolveOld = "Base-Revolve",
    .baseRevolve = "Revolve",
    .bossRevolveOld = "Boss-Revolve",
    .bossRevolve = "Revolve",
    .cutRevolve = "Cut-Revolve",
    .helixOld = "Helix",
    .helix = "Helix/Spiral",
    .sweep = "Sweep",
    .cutSweep = "Cut-Sweep",
    .cutLoft = "Cut-Loft",
    .circularPattern = "CirPattern",
    .linearPattern = "LPattern",
    .curve = "Curve",
    .coincidentMate = "Coincident",
    .distanceMate = "Distance",
    .angleMate = "Angle",
    .gearMate = "GearMate",
};

// Line, arc and spline keep the English words in this table.
constexpr Words kGerman = {
    .annotations = "Beschriftungen",
    .plane = "Ebene",
    .axis = "Achse",
    .origin = "Ursprung",
    .point = "Punkt",
    .sketch = "Skizze",
    .line = "Line",
    .arc = "Arc",
    .spline = "Spline",
    .baseExtrudeOld = "Basis-Linear austragen",
    .bossExtrude = "Aufsatz-Linear austragen",
    .cutExtrude = "Schnitt-Linear austragen",
    .cutExtrude16 = "Linear austragen",
    .baseRevolveOld = "Basis-Rotation",
    .baseRevolve = "Rotation",
    .bossRevolveOld = "Aufsatz-Rotationskörper",
    .bossRevolve = "Aufsatz-Rotationskörper",
    .cutRevolve = "Schnitt-Rotation",
    .helixOld = "Spirale",
    .helix = "Spirale/Helix",
    .sweep = "Austragung",
    .cutSweep = "Schnitt-Austragung",
    .cutLoft = "Schnitt-Ausformung",
    .circularPattern = "KreisMuster",
    .linearPattern = "LinearMuster",
    .curve = "Kurve",
    .coincidentMate = "Deckungsgleich",
    .distanceMate = "Abstand",
    .angleMate = "Winkel",
    .gearMate = "Zahnradverknüpfung",
};

// Every language but German falls to English, so a new enumerator needs its own branch here as
// well as in LanguageName and LanguageFromName.
const Words& WordsOf(Language language) { return language == Language::German ? kGerman : kEnglish; }

}  // namespace

// The number is appended as it is, with no separator and no check of its range.
std::string NumberedName(std::string_view stem, int number) {
  std::string name(stem);
  name += std::to_string(number);
  return name;
}

std::string_view LanguageName(Language language) { return language == Language::German ? "German" : "English"; }

// Matches the exact spelling LanguageName gives, case included: "german" is refused.
Language LanguageFromName(std::string_view name) {
  if (name == "English") return Language::English;
  if (name == "German") return Language::German;
  Fail(err::InvalidCall, "Unknown host language: " + std::string(name));
}

// A result written with the stem alone keeps the default `numbered = true`; kinds without a number
// say false outright. For example, English version 10 gives BaseRevolve as "Base-Revolve"
// unnumbered, version 11 gives "Revolve" with a number.
DefaultName DefaultNameFor(Language language, int v, NameKind kind) {
  const Words& w = WordsOf(language);
  switch (kind) {
    case NameKind::Annotations: return {w.annotations, false};
    case NameKind::Plane: return {w.plane};
    case NameKind::Axis: return {w.axis};
    case NameKind::Origin: return {w.origin, false};
    case NameKind::Point: return {w.point};
    case NameKind::Sketch: return {w.sketch};
    case NameKind::Line: return {w.line};
    case NameKind::Arc: return {w.arc};
    case NameKind::Spline: return {w.spline};
    // The same letter in both languages, hence no field in Words.
    case NameKind::Dimension: return {"D"};
    case NameKind::BaseExtrude: return v <= 10 ? DefaultName{w.baseExtrudeOld, false} : DefaultName{w.bossExtrude};
    case NameKind::BossExtrude: return {w.bossExtrude};
    case NameKind::CutExtrude: return {v == 16 || v == 17 ? w.cutExtrude16 : w.cutExtrude};
    case NameKind::BaseRevolve: return v <= 10 ? DefaultName{w.baseRevolveOld, false} : DefaultName{w.baseRevolve};
    case NameKind::BossRevolve: return {v <= 10 ? w.bossRevolveOld : w.bossRevolve};
    case NameKind::CutRevolve: return {w.cutRevolve};
    case NameKind::Helix: return {v <= 11 ? w.helixOld : w.helix};
    case NameKind::Sweep: return {w.sweep};
    case NameKind::CutSweep: return {w.cutSweep};
    case NameKind::CutLoft: return {w.cutLoft};
    case NameKind::CircularPattern: return {w.circularPattern};
    case NameKind::LinearPattern: return {w.linearPattern};
    case NameKind::Curve: return {w.curve};
    case NameKind::CoincidentMate: return {w.coincidentMate};
    case NameKind::DistanceMate: return {w.distanceMate};
    case NameKind::AngleMate: return {w.angleMate};
    case NameKind::GearMate: return {w.gearMate};
  }
  // Reached only by a value outside the enumeration, since each case above returns.
  Fail(err::InvalidCall, "Unknown name kind");
}

}  // namespace rovindel::cad
