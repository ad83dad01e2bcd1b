#include "standards/host_feature_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cad/application.h"
#include "support/test_program.h"

namespace rovindel {
namespace {

using L = HostLanguage;
using Field = std::string HostNames::*;

struct NameCase {
  HostLanguage language;
  int16_t version;
  Field field;
  const char* fieldName;
  const char* expected;
};

#define CELL(language, version, field, expected) {language, version, &HostNames::field, #field, expected}

// The cells where a name changes with the host version, on both sides of each
// change, and a few names that set the columns apart.
TEST(HostFeatureNames, NamesByLanguageAndVersion) {
  const std::vector<NameCase> cases = {
      CELL(L::English, 15, strHostExtrude, "Cut-Extrude"),
      CELL(L::English, 16, strHostExtrude, "Extrude"),
      CELL(L::English, 17, strHostExtrude, "Extrude"),
      CELL(L::English, 18, strHostExtrude, "Cut-Extrude"),
      CELL(L::English, 0, strHostBaseRevolve, "Base-Revolve"),
      CELL(L::English, 10, strHostBaseRevolve, "Base-Revolve"),
      CELL(L::English, 11, strHostBaseRevolve, "Revolve1"),
      CELL(L::English, 10, strHostBossRevolve1, "Boss-Revolve1"),
      CELL(L::English, 11, strHostBossRevolve1, "Revolve1"),
      CELL(L::English, 11, strHostHelix1, "Helix1"),
      CELL(L::English, 12, strHostHelix1, "Helix/Spiral1"),
      CELL(L::English, 12, OriginPointName, "Point1@Origin"),

      CELL(L::Polish, 11, strHostHelix1, "Helisa/Spirala1"),
      CELL(L::Polish, 12, strHostHelix1, "Helisa/Spirala1"),
      CELL(L::Polish, 16, strHostExtrude, "Extrude"),
      CELL(L::Polish, 18, strHostExtrude, "Cut-Extrude"),
      CELL(L::Polish, 11, strHostBossRevolve1, "Revolve1"),
      CELL(L::Polish, 12, strHostAxis1, "Os1"),
      CELL(L::Polish, 12, strHostCurve, "Krzywa"),

      CELL(L::German, 15, strHostExtrude, "Schnitt-Linear austragen"),
      CELL(L::German, 16, strHostExtrude, "Linear austragen"),
      CELL(L::German, 18, strHostExtrude, "Schnitt-Linear austragen"),
      CELL(L::German, 10, strHostBaseRevolve, "Basis-Rotation"),
      CELL(L::German, 11, strHostBaseRevolve, "Rotation1"),
      CELL(L::German, 10, strHostBossRevolve1, "Aufsatz-Rotationskörper1"),
      CELL(L::German, 11, strHostHelix1, "Spirale1"),
      CELL(L::German, 12, strHostHelix1, "Spirale/Helix1"),
      CELL(L::German, 12, OriginPointName, "Punkt1@Ursprung"),
      CELL(L::German, 12, strHostCutExtrude1, "Schnitt-Linear austragen1"),

      CELL(L::French, 17, strHostExtrude, "Enlèv. mat.-Extru."),
      CELL(L::French, 10, strHostBaseRevolve, "Base-Révolution"),
      CELL(L::French, 11, strHostBaseRevolve, "Révolution1"),
      CELL(L::French, 11, strHostHelix1, "Hélice1"),
      CELL(L::French, 12, strHostHelix1, "Hélice/Spirale1"),
      CELL(L::French, 12, strHostCutRevolve, "Enlèvement de matière-Révolution"),

      CELL(L::FrenchSwiss, 10, strHostBaseRevolve, "Base-Révolution"),
      CELL(L::FrenchSwiss, 11, strHostBaseRevolve, "Boss.-Révol.1"),
      CELL(L::FrenchSwiss, 12, strHostHelix1, "Hélice1"),
      CELL(L::FrenchSwiss, 12, OriginPointName, "Point1@Origine"),

      CELL(L::Spanish, 10, strHostBaseRevolve, "Base-Revolución"),
      CELL(L::Spanish, 11, strHostBaseRevolve, "Revolución1"),
      CELL(L::Spanish, 12, strHostBaseRevolve, "Revolución1"),
      CELL(L::Spanish, 15, strHostExtrude, "Cortar-Extruir"),
      CELL(L::Spanish, 17, strHostExtrude, "Extruir"),
      CELL(L::Spanish, 11, strHostHelix1, "Hélice1"),
      CELL(L::Spanish, 12, strHostHelix1, "Hélice/Espiral1"),
      CELL(L::Spanish, 12, strHostSketch, "Croquis"),

      CELL(L::Italian, 10, strHostBaseRevolve, "Base-Rivoluzione"),
      CELL(L::Italian, 11, strHostBaseRevolve, "Aggetto-Rivoluzione1"),
      CELL(L::Italian, 12, strHostBaseRevolve, "Rivoluzione1"),
      CELL(L::Italian, 16, strHostExtrude, "Estrusione"),
      CELL(L::Italian, 18, strHostExtrude, "Taglio-Estrusione"),
      CELL(L::Italian, 12, strHostHelix1, "Elica/Spirale1"),
      CELL(L::Italian, 12, OriginPointName, "Punto1@Origin"),
  };
  for (const NameCase& c : cases) {
    const HostNames names = HostFeatureNamesFor(c.language, c.version);
    EXPECT_EQ(names.*c.field, c.expected)
        << c.fieldName << " in language " << static_cast<int>(c.language) << ", version " << c.version;
  }
}

#undef CELL

// Every field is written whatever the language and version, so no builder
// ever selects by an empty or stale name.
TEST(HostFeatureNames, EveryNameIsSetInEveryColumnAndVersion) {
  const Field fields[] = {
      &HostNames::strHostArc1,        &HostNames::strHostAxis1,        &HostNames::strHostCutLoft1,
      &HostNames::strHostCurve,       &HostNames::strHostCutExtrude1,  &HostNames::strHostExtrude,
      &HostNames::strHostCutRevolve,  &HostNames::strHostCutSweep1,    &HostNames::strHostBaseRevolve,
      &HostNames::strHostBossRevolve1, &HostNames::strHostHelix1,      &HostNames::strHostSketch,
      &HostNames::strHostPlane,       &HostNames::OriginPointName,     &HostNames::strHostPoint,
  };
  for (HostLanguage language :
       {L::English, L::Polish, L::German, L::French, L::FrenchSwiss, L::Spanish, L::Italian}) {
    for (int16_t version = 0; version <= 20; ++version) {
      const HostNames names = HostFeatureNamesFor(language, version);
      for (Field field : fields) {
        EXPECT_FALSE((names.*field).empty()) << "language " << static_cast<int>(language) << ", version " << version;
      }
      // The first cut-extrude is the extrude stem with the first counter
      // wherever the stem keeps its "cut" form.
      if (version < 16 || version > 17) {
        EXPECT_EQ(names.strHostCutExtrude1, names.strHostExtrude + "1");
      }
    }
  }
}

// A user with the given regional language value working with a host of the
// given revision.
class HostFeatureNamesRoutine : public ::testing::Test {
 protected:
  void SetUp() override { program->session.SWApp = &host; }

  void UserLanguage(const char* sLanguage) {
    program.settings().SetText(Hive::CurrentUser, "Control Panel\\International", "sLanguage", sLanguage);
  }
  void UserLocale(const char* locale) {
    program.settings().SetText(Hive::CurrentUser, "Control Panel\\International", "Locale", locale);
  }
  // The host's own "use English" setting, where the program finds it when no
  // particular host version was chosen at start-up.
  void HostUsesEnglish() {
    program.settings().SetDword(Hive::CurrentUser, "Software\\SolidWorks\\SolidWorks 2003\\General",
                                "Use English language", 1);
  }

  cad::Application host;
  testing::TestProgram program;
};

TEST_F(HostFeatureNamesRoutine, GermanUserWithAnEnglishHostGetsEnglishNamesAndGermanMessages) {
  UserLanguage("DEU");
  HostUsesEnglish();
  host.SetRevisionNumber("12.0.0");
  LoadHostFeatureNames(*program);
  EXPECT_EQ(program->hostNames.strHostSketch, "Sketch");
  EXPECT_EQ(program->hostNames.strHostHelix1, "Helix/Spiral1");
  EXPECT_EQ(program->messages.strMsgEnterNumber, "Tragen Sie bitte eine Zahl ein.");
}

TEST_F(HostFeatureNamesRoutine, BelgianFrenchIsServedAsFrench) {
  UserLocale("0000080C");
  host.SetRevisionNumber("11.1.0");
  LoadHostFeatureNames(*program);
  EXPECT_EQ(program->hostNames.strHostBaseRevolve, "Révolution1");
  EXPECT_EQ(program->hostNames.OriginPointName, "Point1@Origine");
  EXPECT_EQ(program->messages.strMsgEnterNumber, "S'il vous plaît entrer un numéro.");
}

// The version 11 Spanish name for the first revolve was missing; it is the
// version 12 name, and a name left from an earlier call never survives.
TEST_F(HostFeatureNamesRoutine, SpanishAtVersion11NamesTheFirstRevolve) {
  UserLanguage("ESN");
  host.SetRevisionNumber("11.0.0");
  program->hostNames.strHostBaseRevolve = "Revolve1";
  LoadHostFeatureNames(*program);
  EXPECT_EQ(program->hostNames.strHostBaseRevolve, "Revolución1");
  EXPECT_EQ(program->hostNames.strHostSketch, "Croquis");
  EXPECT_EQ(program->messages.strMsgEnterNumber, "Entre por favor un número.");
}

TEST_F(HostFeatureNamesRoutine, UnsupportedLanguageIsAnnouncedAndServedInEnglish) {
  UserLanguage("JPN");
  host.SetRevisionNumber("17.2.0");
  program.messageBoxes().Expect(
      "The current language (jpn) is unsupported. The CAD session will need to be set to English.",
      forms::msgbox::OkOnly, forms::msgbox::Ok);
  LoadHostFeatureNames(*program);
  EXPECT_EQ(program->hostNames.strHostExtrude, "Extrude");
  EXPECT_EQ(program->hostNames.strHostAxis1, "Axis1");
  EXPECT_EQ(program->messages.strMsgEnterNumber, "Please enter a number.");
}

// English-speaking users, the hosts that name features in English, and a
// user with no regional setting at all: English names, no message.
TEST_F(HostFeatureNamesRoutine, EnglishWithoutAMessage) {
  for (const char* language : {"ENG", "DAN", "SVE", "TRK", ""}) {
    testing::TestProgram fresh;
    fresh->session.SWApp = &host;
    if (*language) fresh.settings().SetText(Hive::CurrentUser, "Control Panel\\International", "sLanguage", language);
    host.SetRevisionNumber("18.0.0");
    LoadHostFeatureNames(*fresh);
    EXPECT_EQ(fresh->hostNames.strHostExtrude, "Cut-Extrude") << language;
    EXPECT_EQ(fresh->hostNames.strHostPlane, "Plane") << language;
    EXPECT_EQ(fresh->messages.strMsgEnterNumber, "Please enter a number.") << language;
  }
}

// Without a host to ask, the version is 0 and the oldest names apply.
TEST_F(HostFeatureNamesRoutine, NoHostAttachedMeansTheOldestNames) {
  UserLanguage("ITA");
  program->session.SWApp = nullptr;
  LoadHostFeatureNames(*program);
  EXPECT_EQ(program->hostNames.strHostBaseRevolve, "Base-Rivoluzione");
  EXPECT_EQ(program->hostNames.strHostHelix1, "Elica1");
}

}  // namespace
}  // namespace rovindel
