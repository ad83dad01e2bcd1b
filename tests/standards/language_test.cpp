/*
 * Checks how a user's regional settings become a language code and how that code selects the
 * message texts. GetUserLanguage reads the settings store and returns a lower-case code, or the
 * raw locale when it knows none for it. LoadMessages takes that code and fills a MessageTexts,
 * using English for anything it does not recognise. The two are tested apart and then joined, with
 * the number prompt serving to tell which language was loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings/settings_store.h"
#include "standards/message_table.h"
#include "standards/user_language.h"

namespace rovindel {
namespace {

constexpr const char* kInternational = "Control Panel\\International";

// A null pointer means the value is never stored, while an empty string is stored as empty. The
// two are kept apart because both must lead on to the locale.
struct LanguageCase {
  const char* name;
  const char* sLanguage;  // nullptr: not set
  const char* locale;     // nullptr: not set
  std::string code;
};

TEST(UserLanguage, ReadsTheLanguageValueElseTheLocale) {
  // "ENUS" is cut to three letters and lowered to "enu", but an unknown locale is neither cut nor
  // replaced: "00000411" comes back with all eight characters. The English default applies only
  // when nothing is set.
  const std::vector<LanguageCase> cases = {
      {"language value, upper case", "DEU", nullptr, "deu"},
      {"language value wins over the locale", "FRA", "00000407", "fra"},
      {"only the first three letters count", "ENUS", nullptr, "enu"},
      {"US English locale", nullptr, "00000409", "enu"},
      {"Swiss French locale", nullptr, "0000100C", "frs"},
      {"Belgian French locale", nullptr, "0000080C", "frb"},
      {"Austrian German locale", nullptr, "00000C07", "des"},
      {"every Spanish variant is esm", nullptr, "0000100A", "esm"},
      {"traditional Spanish", nullptr, "0000040A", "esm"},
      {"Italian locale", nullptr, "00000410", "ita"},
      {"unknown locale comes back whole", nullptr, "00000411", "00000411"},
      {"short locale comes back whole", nullptr, "0409", "0409"},
      {"an empty language value falls back to the locale", "", "00000407", "deu"},
      {"nothing set is English", nullptr, nullptr, "enu"},
  };
  for (const LanguageCase& c : cases) {
    // A new store for each case, so no value remains from the one before.
    MemorySettingsStore settings;
    // Tests the pointer, not the text, so the empty language value is still written.
    if (c.sLanguage) settings.SetText(Hive::CurrentUser, kInternational, "sLanguage", c.sLanguage);
    if (c.locale) settings.SetText(Hive::CurrentUser, kInternational, "Locale", c.locale);
    EXPECT_EQ(GetUserLanguage(settings), c.code) << "case: " << c.name;
  }
}

// Each language's number prompt tells the languages apart.
std::string LanguageOf(const MessageTexts& messages) {
  // The whole sentence is compared, so a blank or altered prompt ends as "unknown" and fails
  // instead of passing for some language.
  if (messages.strMsgEnterNumber == "Please enter a number.") return "English";
  if (messages.strMsgEnterNumber == "S'il vous plaît entrer un numéro.") return "French";
  if (messages.strMsgEnterNumber == "Tragen Sie bitte eine Zahl ein.") return "German";
  if (messages.strMsgEnterNumber == "Per favore di entrare un numero.") return "Italian";
  if (messages.strMsgEnterNumber == "Entre por favor un número.") return "Spanish";
  return "unknown";
}

// Codes are matched by case as well: "FRA" gives English although "fra" gives French. Callers must
// pass the lower-case form, which is what GetUserLanguage returns.
TEST(Messages, TheCodeChoosesTheLanguageExactly) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"fra", "French"}, {"frs", "French"},  {"deu", "German"},  {"del", "German"},  {"dea", "German"},
      {"des", "German"}, {"ita", "Italian"}, {"its", "Italian"}, {"esm", "Spanish"}, {"esn", "Spanish"},
      {"frb", "English"}, {"dec", "English"}, {"enu", "English"}, {"FRA", "English"}, {"", "English"},
      {"00000411", "English"},
  };
  for (const auto& [code, language] : cases) {
    MessageTexts messages;
    LoadMessages(messages, code);
    EXPECT_EQ(LanguageOf(messages), language) << "code: " << code;
  }
}

TEST(Messages, EveryFieldIsReplacedOnEachLoad) {
  MessageTexts messages;
  // German goes in first, so a field the English load skipped would keep its German text and fail
  // below.
  LoadMessages(messages, "deu");
  LoadMessages(messages, "enu");
  EXPECT_EQ(messages.strMsgModelValueIcon, "The value next to this icon is used for creating the model geometry.");
  EXPECT_EQ(messages.strMsgGreaterThanZero, "Please enter a number greater than 0.");
  EXPECT_EQ(messages.strMsgZeroOrGreater, "Please enter a number greater than or equal to 0.");
  EXPECT_EQ(messages.strMsgBetween10And60, "Please enter a number between 10 and 60.");
  EXPECT_EQ(messages.strMsgInvalidTeeth, "Invalid number of teeth entered.");
  EXPECT_EQ(messages.strMsgTeethOver7, "Number of Teeth must be greater than 7.");
  EXPECT_EQ(messages.strMsgToothPatternWait,
            "You have selected 'Create Tooth Pattern'.  Please be patient, this may require some time.");
}

// Users have seen these texts with their odd spacing; they stay as they were.
TEST(Messages, TrailingBlanksAndSpacingAreKept) {
  MessageTexts german, spanish, french;
  LoadMessages(german, "deu");
  LoadMessages(spanish, "esm");
  LoadMessages(french, "fra");
  // Only the end is compared, as the blank after the full stop is the part easily lost when the
  // text is edited.
  EXPECT_TRUE(german.strMsgModelValueIcon.ends_with("benutzt. "));
  EXPECT_TRUE(spanish.strMsgModelValueIcon.ends_with("ejemplar. "));
  EXPECT_EQ(french.strMsgToothPatternWait,
            "Vous avez choisi 'Create Tooth Pattern'. S'il vous plaît être patient, ceci peut exiger quelque temps.");
  // The English word "Teeth" inside the German sentence is part of the expected text.
  EXPECT_EQ(german.strMsgTeethOver7, "Anzahl Teeth muß größer als 7 sein.");
}

// The Must-show path: from the stored regional setting to the messages.
TEST(Messages, StartUpLanguageFromTheSettings) {
  struct Case {
    const char* sLanguage;
    const char* locale;
    const char* language;
  };
  // Locale "0000080A" becomes "esm" and then Spanish. "0000080C" becomes "frb", which has no
  // messages of its own here, so it ends in English, as does the unknown "00000411".
  const std::vector<Case> cases = {
      {"FRA", nullptr, "French"},   {"DEU", nullptr, "German"},   {nullptr, "0000100C", "French"},
      {nullptr, "0000080A", "Spanish"}, {nullptr, "0000080C", "English"}, {nullptr, "00000411", "English"},
      {nullptr, nullptr, "English"},
  };
  for (const Case& c : cases) {
    MemorySettingsStore settings;
    if (c.sLanguage) settings.SetText(Hive::CurrentUser, kInternational, "sLanguage", c.sLanguage);
    if (c.locale) settings.SetText(Hive::CurrentUser, kInternational, "Locale", c.locale);
    MessageTexts messages;
    // The code is passed on unchanged, so the result depends on both functions agreeing on their
    // codes.
    LoadMessages(messages, GetUserLanguage(settings));
    // The dash stands in for values that are not set, since streaming a null character pointer is
    // undefined.
    EXPECT_EQ(LanguageOf(messages), c.language)
        << (c.sLanguage ? c.sLanguage : "-") << " / " << (c.locale ? c.locale : "-");
  }
}

}  // namespace
}  // namespace rovindel
