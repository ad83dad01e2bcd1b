#include "standards/host_feature_names.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/cad/application.h"
#include "program/program.h"
#include "standards/host_version.h"
#include "standards/message_table.h"
#include "standards/user_language.h"

namespace rovindel {
namespace {

struct NameStage {
  int16_t fromVersion;
  std::string_view name;
};

// A default name as the host's versions changed it: each stage holds from
// its version on, the first one from the oldest host.
class VersionedName {
 public:
  constexpr VersionedName(const char* always) : stages_{NameStage{0, always}}, count_(1) {}
  constexpr VersionedName(std::initializer_list<NameStage> stages) : count_(stages.size()) {
    std::copy(stages.begin(), stages.end(), stages_.begin());
  }

  std::string At(int16_t version) const {
    std::string_view name = stages_[0].name;
    for (std::size_t i = 1; i < count_; ++i) {
      if (version >= stages_[i].fromVersion) name = stages_[i].name;
    }
    return std::string(name);
  }

 private:
  std::array<NameStage, 3> stages_{};
  std::size_t count_;
};

struct HostNameColumn {
  VersionedName arc1, axis1, cutLoft1, curve, cutExtrude1, extrude, cutRevolve, cutSweep1, baseRevolve,
      bossRevolve1, helix1, sketch, plane, originPoint, point;
};

// What the host calls its features, by language. These are the names the
// host gave in each language as observed release by release; the extrude
// stem lost its "Cut-" prefix in versions 16 and 17 only.
constexpr VersionedName kEnglishExtrude = {{0, "Cut-Extrude"}, {16, "Extrude"}, {18, "Cut-Extrude"}};
constexpr VersionedName kEnglishBaseRevolve = {{0, "Base-Revolve"}, {11, "Revolve1"}};
constexpr VersionedName kEnglishBossRevolve = {{0, "Boss-Revolve1"}, {11, "Revolve1"}};

constexpr HostNameColumn kEnglish = {
    .arc1 = "Arc1",
    .axis1 = "Axis1",
    .cutLoft1 = "Cut-Loft1",
    .curve = "Curve",
    .cutExtrude1 = "Cut-Extrude1",
    .extrude = kEnglishExtrude,
    .cutRevolve = "Cut-Revolve",
    .cutSweep1 = "Cut-Sweep1",
    .baseRevolve = kEnglishBaseRevolve,
    .bossRevolve1 = kEnglishBossRevolve,
    .helix1 = {{0, "Helix1"}, {12, "Helix/Spiral1"}},
    .sketch = "Sketch",
    .plane = "Plane",
    .originPoint = "Point1@Origin",
    .point = "Point",
};

// The Polish host translates only a few names.
constexpr HostNameColumn kPolish = {
    .arc1 = "Arc1",
    .axis1 = "Os1",
    .cutLoft1 = "Cut-Loft1",
    .curve = "Krzywa",
    .cutExtrude1 = "Cut-Extrude1",
    .extrude = kEnglishExtrude,
    .cutRevolve = "Cut-Revolve",
    .cutSweep1 = "Cut-Sweep1",
    .baseRevolve = kEnglishBaseRevolve,
    .bossRevolve1 = kEnglishBossRevolve,
    .helix1 = "Helisa/Spirala1",
    .sketch = "Sketch",
    .plane = "Plane",
    .originPoint = "Point1@Origin",
    .point = "Point",
};

constexpr HostNameColumn kGerman = {
    .arc1 = "Arc1",
    .axis1 = "Achse1",
    .cutLoft1 = "Schnitt-Ausformung1",
    .curve = "Kurve",
    .cutExtrude1 = "Schnitt-Linear austragen1",
    .extrude = {{0, "Schnitt-Linear austragen"}, {16, "Linear austragen"}, {18, "Schnitt-Linear austragen"}},
    .cutRevolve = "Schnitt-Rotation",
    .cutSweep1 = "Schnitt-Austragung1",
    .baseRevolve = {{0, "Basis-Rotation"}, {11, "Rotation1"}},
    .bossRevolve1 = "Aufsatz-Rotationskörper1",
    .helix1 = {{0, "Spirale1"}, {12, "Spirale/Helix1"}},
    .sketch = "Skizze",
    .plane = "Ebene",
    .originPoint = "Punkt1@Ursprung",
    .point = "Punkt",
};

constexpr HostNameColumn kFrench = {
    .arc1 = "Arc1",
    .axis1 = "Axe1",
    .cutLoft1 = "Enlèvement de matière-Lissage1",
    .curve = "Courbe",
    .cutExtrude1 = "Enlèv. mat.-Extru.1",
    .extrude = "Enlèv. mat.-Extru.",
    .cutRevolve = "Enlèvement de matière-Révolution",
    .cutSweep1 = "Enlèvement de matière-Balayage1",
    .baseRevolve = {{0, "Base-Révolution"}, {11, "Révolution1"}},
    .bossRevolve1 = "Boss.-Révol.1",
    .helix1 = {{0, "Hélice1"}, {12, "Hélice/Spirale1"}},
    .sketch = "Esquisse",
    .plane = "Plan",
    .originPoint = "Point1@Origine",
    .point = "Point",
};

// Swiss French differs from French in the first revolve and the helix.
constexpr HostNameColumn kFrenchSwiss = {
    .arc1 = "Arc1",
    .axis1 = "Axe1",
    .cutLoft1 = "Enlèvement de matière-Lissage1",
    .curve = "Courbe",
    .cutExtrude1 = "Enlèv. mat.-Extru.1",
    .extrude = "Enlèv. mat.-Extru.",
    .cutRevolve = "Enlèvement de matière-Révolution",
    .cutSweep1 = "Enlèvement de matière-Balayage1",
    .baseRevolve = {{0, "Base-Révolution"}, {11, "Boss.-Révol.1"}},
    .bossRevolve1 = "Boss.-Révol.1",
    .helix1 = "Hélice1",
    .sketch = "Esquisse",
    .plane = "Plan",
    .originPoint = "Point1@Origine",
    .point = "Point",
};

// Version 11 has no recorded Spanish name for the first revolve, yet the
// builders select it by name. Version 11 is where English, German and French
// took the form later versions keep, so Spanish takes its version 12 name.
constexpr HostNameColumn kSpanish = {
    .arc1 = "Arc1",
    .axis1 = "Eje1",
    .cutLoft1 = "Cortar-Recubrir1",
    .curve = "Curva",
    .cutExtrude1 = "Cortar-Extruir1",
    .extrude = {{0, "Cortar-Extruir"}, {16, "Extruir"}, {18, "Cortar-Extruir"}},
    .cutRevolve = "Cortar-Revolución",
    .cutSweep1 = "Cortar-Barrer1",
    .baseRevolve = {{0, "Base-Revolución"}, {11, "Revolución1"}},
    .bossRevolve1 = "Saliente-Revolución1",
    .helix1 = {{0, "Hélice1"}, {12, "Hélice/Espiral1"}},
    .sketch = "Croquis",
    .plane = "Plano",
    .originPoint = "Punto1@Origen",
    .point = "Punto",
};

constexpr HostNameColumn kItalian = {
    .arc1 = "Arc1",
    .axis1 = "Asse1",
    .cutLoft1 = "Taglia-Loft1",
    .curve = "Curva",
    .cutExtrude1 = "Taglio-Estrusione1",
    .extrude = {{0, "Taglio-Estrusione"}, {16, "Estrusione"}, {18, "Taglio-Estrusione"}},
    .cutRevolve = "Taglia-Rivoluzione",
    .cutSweep1 = "Taglia-Sweep1",
    .baseRevolve = {{0, "Base-Rivoluzione"}, {11, "Aggetto-Rivoluzione1"}, {12, "Rivoluzione1"}},
    .bossRevolve1 = "Aggetto-Rivoluzione1",
    .helix1 = {{0, "Elica1"}, {12, "Elica/Spirale1"}},
    .sketch = "Schizzo",
    .plane = "Piano",
    .originPoint = "Punto1@Origin",
    .point = "Punto",
};

const HostNameColumn& ColumnFor(HostLanguage language) {
  switch (language) {
    case HostLanguage::Polish: return kPolish;
    case HostLanguage::German: return kGerman;
    case HostLanguage::French: return kFrench;
    case HostLanguage::FrenchSwiss: return kFrenchSwiss;
    case HostLanguage::Spanish: return kSpanish;
    case HostLanguage::Italian: return kItalian;
    case HostLanguage::English: break;
  }
  return kEnglish;
}

// Every Spanish variant and every French one but Swiss French share a
// message table (Belgian and Canadian French users get the French one).
std::string NormalisedLanguage(std::string code) {
  if (code.starts_with("es")) code = "esm";
  if (code.starts_with("fr") && !code.starts_with("frs")) code = "fra";
  return code;
}

// The part is built in the CAD session, which names what it makes in its
// own language whatever language the designer works in.
HostLanguage SessionLanguage(const Program& program) {
  const cad::Application* host = program.session.SWApp;
  if (host != nullptr && host->HostLanguage() == cad::Language::German) return HostLanguage::German;
  return HostLanguage::English;
}

}  // namespace

HostNames HostFeatureNamesFor(HostLanguage language, int16_t majorVersion) {
  const HostNameColumn& c = ColumnFor(language);
  const int16_t v = majorVersion;
  return HostNames{
      .strHostArc1 = c.arc1.At(v),
      .strHostAxis1 = c.axis1.At(v),
      .strHostCutLoft1 = c.cutLoft1.At(v),
      .strHostCurve = c.curve.At(v),
      .strHostCutExtrude1 = c.cutExtrude1.At(v),
      .strHostExtrude = c.extrude.At(v),
      .strHostCutRevolve = c.cutRevolve.At(v),
      .strHostCutSweep1 = c.cutSweep1.At(v),
      .strHostBaseRevolve = c.baseRevolve.At(v),
      .strHostBossRevolve1 = c.bossRevolve1.At(v),
      .strHostHelix1 = c.helix1.At(v),
      .strHostSketch = c.sketch.At(v),
      .strHostPlane = c.plane.At(v),
      .OriginPointName = c.originPoint.At(v),
      .strHostPoint = c.point.At(v),
  };
}

void LoadHostFeatureNames(Program& program) {
  program.hostNames = HostFeatureNamesFor(SessionLanguage(program), GetHostMajorVersion(program));
  LoadMessages(program.messages, NormalisedLanguage(GetUserLanguage(program.settings)));
}

}  // namespace rovindel
