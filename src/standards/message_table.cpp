/*
 * Keeps the user messages as five constant sets of text and copies one of them into the caller's
 * message record. LoadMessages hands the language code to MessagesFor, which searches the code
 * table and returns the matching set, or the English one when no entry matches. The sets never
 * change, so loading can be repeated with another code, and each load overwrites what the previous
 * one stored.
 */
#include "standards/message_table.h"

#include <array>
#include <string_view>

namespace rovindel {
namespace {

// The sets below fill these fields by position, and all fields have the same type, so two swapped
// lines would still compile and show the wrong message. A new field needs its text at the same
// place in every set.
struct MessageSet {
  std::string_view modelValueIcon;
  std::string_view greaterThanZero;
  std::string_view zeroOrGreater;
  std::string_view enterNumber;
  std::string_view between10And60;
  std::string_view invalidTeeth;
  std::string_view teethOver7;
  std::string_view toothPatternWait;
};

// The program's own translations, kept word for word as users have seen them
// (the German and Spanish icon texts end in a blank; only the English pattern
// text has two blanks after its first sentence).
constexpr MessageSet kEnglish = {
    "The value next to this icon is used for creating the model geometry.",
    "Please enter a number greater than 0.",
    "Please enter a number greater than or equal to 0.",
    "Please enter a number.",
    "Please enter a number between 10 and 60.",
    "Invalid number of teeth entered.",
    "Number of Teeth must be greater than 7.",
    "You have selected 'Create Tooth Pattern'.  Please be patient, this may require some time.",
};

// The limits 0, 10, 60 and 7 are written out in the sentences of every language, so a changed
// limit means editing all five sets. The quoted 'Create Tooth Pattern' stays in English in each
// translation.
constexpr MessageSet kFrench = {
    "La valeur à côté de cette icône est utilisée pour créer la géométrie de modèle.",
    "S'il vous plaît entrer un numéro plus grand que 0.",
    "S'il vous plaît entrer un numéro plus grand qu'ou égale à 0.",
    "S'il vous plaît entrer un numéro.",
    "S'il vous plaît entrer un numéro entre 10 et 60.",
    "Le numéro d'invalide de dents est entré.",
    "Le numéro de Dents doit être plus grand que 7.",
    "Vous avez choisi 'Create Tooth Pattern'. S'il vous plaît être patient, ceci peut exiger quelque temps.",
};

constexpr MessageSet kGerman = {
    "Der Wert neben diesem Abbild wird zum Schaffen der Modells Geometrie benutzt. ",
    "Tragen Sie bitte eine Zahl größer als 0 ein.",
    "Tragen Sie bitte eine Zahl größer als oder gleich 0 ein.",
    "Tragen Sie bitte eine Zahl ein.",
    "Tragen Sie bitte eine Zahl zwischen 10 und 60 ein.",
    "Ungültige Anzahl hat teeth eingetragen.",
    "Anzahl Teeth muß größer als 7 sein.",
    "Sie haben ausgewählt 'Create Tooth Pattern'. Seien Sie bitte geduldig, dies kann erfordern irgendeine Zeit.",
};

constexpr MessageSet kItalian = {
    "Valore vicino a quest'icona è usato per creare la geometria di modello.",
    "Per favore di entrare un numero più grande di 0.",
    "Per favore di entrare un numero più grande di o uguagliare a 0.",
    "Per favore di entrare un numero.",
    "Per favore di entrare un numero tra 10 e 60.",
    "Il numero di invalido di teeth è entrato.",
    "Il numero di Teeth deve essere più grande di 7.",
    "Lei ha scelto 'Create Tooth Pattern'. Per favore di essere paziente, questo può richiedere del tempo.",
};

constexpr MessageSet kSpanish = {
    "El valor luego a este icono se usa para crear la geometría ejemplar. ",
    "Entre por favor un número más que 0.",
    "Entre por favor un número más que o iguale a 0.",
    "Entre por favor un número.",
    "Entre por favor un número entre 10 y 60.",
    "El número inválido de dientes entró.",
    "El número de dientes debe ser más que 7.",
    "Usted ha escogido 'Create Tooth Pattern'. Sea por favor paciente, esto puede requerir alguna vez.",
};

// Belgian French ("frb") and Liechtenstein German ("dec") are deliberately
// absent: those users have always been given English messages.
struct LanguageCode {
  std::string_view code;
  const MessageSet* messages;
};
// The size must equal the number of entries: a spare slot would hold a null set pointer, which
// MessagesFor dereferences without a test.
constexpr std::array<LanguageCode, 10> kTranslatedCodes = {{
    {"fra", &kFrench},
    {"frs", &kFrench},
    {"deu", &kGerman},
    {"del", &kGerman},
    {"dea", &kGerman},
    {"des", &kGerman},
    {"ita", &kItalian},
    {"its", &kItalian},
    {"esm", &kSpanish},
    {"esn", &kSpanish},
}};

// The whole code has to match, so "fr" or "FRA" falls through to English. The returned reference
// points at a constant that lives as long as the program.
const MessageSet& MessagesFor(const std::string& code) {
  for (const LanguageCode& entry : kTranslatedCodes) {
    if (entry.code == code) return *entry.messages;
  }
  return kEnglish;
}

}  // namespace

void LoadMessages(MessageTexts& messages, const std::string& code) {
  const MessageSet& set = MessagesFor(code);
  // Builds a complete new record from owned copies and assigns it in one step. The values go in by
  // position, so their order here must follow the field order of MessageTexts.
  messages = MessageTexts{
      std::string(set.modelValueIcon), std::string(set.greaterThanZero), std::string(set.zeroOrGreater),
      std::string(set.enterNumber),    std::string(set.between10And60),  std::string(set.invalidTeeth),
      std::string(set.teethOver7),     std::string(set.toothPatternWait),
  };
}

}  // namespace rovindel
