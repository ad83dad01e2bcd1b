/*
 * Checks the names the host gives its features, which vary with the host's language and major
 * version. The first tests call HostFeatureNamesFor directly with a language and a version,
 * comparing chosen cells and then sweeping the whole range for gaps. The fixture tests go through
 * LoadHostFeatureNames, which takes language and revision from the attached session and the
 * message language from the user's regional settings, and stores both results in the program.
 * Session and settings must therefore be in place before that call.
 */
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

// One cell of the name table. The field is a pointer to member so that one loop can read any name,
// and fieldName carries its spelling into the failure message, since the pointer cannot be printed
// usefully.
struct NameCase {
  HostLanguage language;
  int16_t version;
  Field field;
  const char* fieldName;
  const char* expected;
};

// Builds a NameCase from a single field name, giving both the member pointer and, through #field,
// its text, so the two cannot disagree. The braces fill the struct by position, so the order must
// follow its members.
#define CELL(language, version, field, expected) {language, version, &HostNames::field, #field, expected}

// The cells where a name changes with the host version, on both sides of each
// change, and a few names that set the columns apart.
TEST(HostFeatureNames, NamesByLanguageAndVersion) {
  // The changes do not fall at the same version everywhere. In English the extrude name loses its
  // cut form at 16 and 17 only, base revolve changes at 11 and helix at 12. Polish already has the
  // longer helix name at 11, Swiss French still has the short one at 12, and Italian base revolve
  // has three forms, at 10, 11 and 12.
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
    // The names come back by value from language and version alone, so no session or program is
    // needed here.
    const HostNames names = HostFeatureNamesFor(c.language, c.version);
    // HostLanguage does not print by itself, hence the cast to int in the message.
    EXPECT_EQ(names.*c.field, c.expected)
        << c.fieldName << " in language " << static_cast<int>(c.language) << ", version " << c.version;
  }
}

#undef CELL

// Every field is written whatever the language and version, so no builder
// ever selects by an empty or stale name.
TEST(HostFeatureNames, EveryNameIsSetInEveryColumnAndVersion) {
  // A name added to HostNames must be added here as well, or an empty value in some column would
  // go unnoticed.
  const Field fields[] = {
      &HostNames::strHostArc1,        &HostNames::strHostAxis1,        &HostNames::strHostCutLoft1,
      &HostNames::strHostCurve,       &HostNames::strHostCutExtrude1,  &HostNames::strHostExtrude,
      &HostNames::strHostCutRevolve,  &HostNames::strHostCutSweep1,    &HostNames::strHostBaseRevolve,
      &HostNames::strHostBossRevolve1, &HostNames::strHostHelix1,      &HostNames::strHostSketch,
      &HostNames::strHostPlane,       &HostNames::OriginPointName,     &HostNames::strHostPoint,
  };
  for (HostLanguage language :
       {L::English, L::Polish, L::German, L::French, L::FrenchSwiss, L::Spanish, L::Italian}) {
    // The range runs past both ends of the changes at 11, 12, 16 and 18, and includes 0, the
    // version used when no session is attached.
    for (int16_t version = 0; version <= 20; ++version) {
      const HostNames names = HostFeatureNamesFor(language, version);
      for (Field field : fields) {
        EXPECT_FALSE((names.*field).empty()) << "language " << static_cast<int>(language) << ", version " << version;
      }
      // The first cut-extrude is the extrude stem with the first counter
      // wherever the stem keeps its "cut" form.
      if (version < 16 || version > 17) {
        // For German 12 the stem "Schnitt-Linear austragen" gives "Schnitt-Linear austragen1".
        // Versions 16 and 17 are left out because the stem is then "Linear austragen", which would
        // give the wrong name.
        EXPECT_EQ(names.strHostCutExtrude1, names.strHostExtrude + "1");
      }
    }
  }
}

// A user with the given regional language value working with a CAD session
// of the given language and revision.
class HostFeatureNamesRoutine : public ::testing::Test {
 protected:
  // Every fixture test starts with a session attached. A test that needs none has to clear the
  // pointer itself.
  void SetUp() override { program->session.SWApp = &host; }

  // Stores the three-letter language value, which is preferred to the locale when both are
  // present.
  void UserLanguage(const char* sLanguage) {
    program.settings().SetText(Hive::CurrentUser, "Control Panel\\International", "sLanguage", sLanguage);
  }
  // Stores the locale code, which counts only while no language value is set.
  void UserLocale(const char* locale) {
    program.settings().SetText(Hive::CurrentUser, "Control Panel\\International", "Locale", locale);
  }

  // Declared before the program, so it is destroyed after it and the session pointer stays valid
  // for the program's whole life.
  cad::Application host;
  testing::TestProgram program;
};

// The names are those the session gives what it makes, whatever language
// the designer works in; the messages are the designer's. No language asks
// for a notice.
TEST_F(HostFeatureNamesRoutine, TheNamesAreTheSessionsAndTheMessagesTheUsers) {
  // User and session languages differ in each row, so a name taken from the wrong source shows.
  // The German user on an English session at 18.0.0 must get "Cut-Extrude" but a German prompt.
  // The Japanese user has no message table and gets the English prompt.
  const struct {
    const char* user;
    cad::Language session;
    const char* revision;
    const char* sketch, *extrude, *helix;
    const char* message;
  } cases[] = {
      {"DEU", cad::Language::English, "18.0.0", "Sketch", "Cut-Extrude", "Helix/Spiral1",
       "Tragen Sie bitte eine Zahl ein."},
      {"ITA", cad::Language::English, "11.0.0", "Sketch", "Cut-Extrude", "Helix1", "Per favore di entrare un numero."},
      {"JPN", cad::Language::English, "17.2.0", "Sketch", "Extrude", "Helix/Spiral1", "Please enter a number."},
      {"ENG", cad::Language::German, "12.0.0", "Skizze", "Schnitt-Linear austragen", "Spirale/Helix1",
       "Please enter a number."},
      {"FRA", cad::Language::German, "16.0.0", "Skizze", "Linear austragen", "Spirale/Helix1",
       "S'il vous plaît entrer un numéro."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.user);
    // A new program for each row keeps the names and messages of the row before from hiding a
    // field that was not written.
    testing::TestProgram fresh;
    cad::Application session;
    // Language and revision are set before loading, which reads them from the session: "16.0.0"
    // becomes version 16, hence "Linear austragen".
    session.SetHostLanguage(c.session);
    session.SetRevisionNumber(c.revision);
    fresh->session.SWApp = &session;
    fresh.settings().SetText(Hive::CurrentUser, "Control Panel\\International", "sLanguage", c.user);
    LoadHostFeatureNames(*fresh);
    EXPECT_EQ(fresh->hostNames.strHostSketch, c.sketch);
    EXPECT_EQ(fresh->hostNames.strHostExtrude, c.extrude);
    EXPECT_EQ(fresh->hostNames.strHostHelix1, c.helix);
    EXPECT_EQ(fresh->messages.strMsgEnterNumber, c.message);
    // No box was announced in this loop, in line with loading being silent.
    fresh.messageBoxes().VerifyAllShown();
  }
}

// A Belgian French user ("frb") and a Spanish one ("esn") get the message
// tables of French and Spanish.
TEST_F(HostFeatureNamesRoutine, LanguageVariantsTakeTheirLanguagesMessages) {
  // This locale gives the code "frb", for which LoadMessages alone falls back to English. The
  // French prompt expected here shows that LoadHostFeatureNames matches variants more widely than
  // a direct call with the user's code.
  UserLocale("0000080C");
  LoadHostFeatureNames(*program);
  EXPECT_EQ(program->messages.strMsgEnterNumber, "S'il vous plaît entrer un numéro.");
  // A second program is used because the first already holds a language value's absence and French
  // messages; here the variant arrives through the language value instead.
  testing::TestProgram spanish;
  spanish->session.SWApp = &host;
  spanish.settings().SetText(Hive::CurrentUser, "Control Panel\\International", "sLanguage", "ESN");
  LoadHostFeatureNames(*spanish);
  EXPECT_EQ(spanish->messages.strMsgEnterNumber, "Entre por favor un número.");
  // The Spanish variant changes the messages only. The sketch name still follows the session,
  // which is English.
  EXPECT_EQ(spanish->hostNames.strHostSketch, "Sketch");
}

// Without a session to ask, the version is 0 and the oldest English names
// apply; a name left from an earlier call never survives.
TEST_F(HostFeatureNamesRoutine, NoSessionAttachedMeansTheOldestEnglishNames) {
  // An Italian user and a leftover Italian name are combined, so that neither can be mistaken for
  // a source of names once the session is gone.
  UserLanguage("ITA");
  program->session.SWApp = nullptr;
  program->hostNames.strHostBaseRevolve = "Rivoluzione1";
  LoadHostFeatureNames(*program);
  // Both names are the forms from before the changes at 11 and 12, as version 0 lies below either.
  EXPECT_EQ(program->hostNames.strHostBaseRevolve, "Base-Revolve");
  EXPECT_EQ(program->hostNames.strHostHelix1, "Helix1");
}

}  // namespace
}  // namespace rovindel
