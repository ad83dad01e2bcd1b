#include "persistence/spline_design_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "persistence/design_check.h"

namespace rovindel {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// An internal inch spline as the spline section writes it: 24 teeth of
// 8/16 pitch, 30 degrees, flat root side fit, class 5.
Pairs GoodSpline() {
  return {{"ProductType", "Spline"},
          {"SplineType", "Internal"},
          {"Type of Fit", "FLAT ROOT SIDE FIT"},
          {"PitchOption", "6"},
          {"Pitch", "8/16 Diametral Pitch"},
          {"Diametral Pitch", "8"},
          {"Module", "3.175"},
          {"Pressure Angle", "30.000deg"},
          {"Spline OD", "4.0000in"},
          {"SplinePressureAngleStyle", "0"},
          {"Number of Teeth", "24"},
          {"Quality Class", "Class 5"},
          {"Minor Diameter", "2.880/2.875in"},
          {"Internal Spline Length", "1.0000in"},
          {"External Spline Length", "1.0000in"}};
}

DesignTemplateFile FileOf(const Pairs& pairs) {
  DesignTemplateFile file;
  for (const auto& [name, value] : pairs) {
    file.TemplateNames.push_back(name);
    file.TemplateValues.push_back(value);
  }
  return file;
}

Pairs With(Pairs pairs, const std::string& name, const std::string& value) {
  for (auto& pair : pairs)
    if (pair.first == name) pair.second = value;
  return pairs;
}

// The page's English words for the two messages the check borrows.
MessageTexts Messages() {
  MessageTexts messages;
  messages.strMsgEnterNumber = "Please enter a number.";
  messages.strMsgGreaterThanZero = "Please enter a number greater than 0.";
  return messages;
}

TEST(SplineDesignCheck, AGoodSplinePassesInchAndMetric) {
  const MessageTexts messages = Messages();
  EXPECT_EQ(CheckDesignValues(FileOf(GoodSpline()), messages), std::nullopt);
  Pairs metric = GoodSpline();
  for (const auto& [name, value] :
       {std::pair{"Pitch", "2.00 Module System (ANSI)"}, {"PitchOption", "25"}, {"Diametral Pitch", "12.7"},
        {"Module", "2"}, {"Number of Teeth", "90"}, {"Quality Class", "Class 5h"}, {"Spline OD", "250mm"},
        {"Minor Diameter", "180.2/180.0mm"}})
    metric = With(metric, name, value);
  EXPECT_EQ(CheckDesignValues(FileOf(metric), messages), std::nullopt);
  // No class lets the angle be typed and the count reach 400.
  Pairs open = With(With(GoodSpline(), "Quality Class", "No Class"), "Pressure Angle", "35.000deg");
  EXPECT_EQ(CheckDesignValues(FileOf(With(open, "Number of Teeth", "400")), messages), std::nullopt);
}

// One bad value for each field the spline page checks; each refusal names
// the field and its value.
TEST(SplineDesignCheck, EachFieldIsRefusedByThePagesRule) {
  const MessageTexts messages = Messages();
  struct Case {
    const char* name;
    const char* value;
    const char* reason;
  };
  const Case cases[] = {
      {"Number of Teeth", "5", "Number of Teeth must be between 6 and 60."},
      {"Number of Teeth", "61", "Number of Teeth must be between 6 and 60."},
      {"Number of Teeth", "many", "Please enter a number."},
      {"PitchOption", "33", "The pitch option is a code from 1 to 32."},
      {"Pitch", "7/14 Diametral Pitch", "The pitch is not one of the spline pitch list's choices."},
      {"Diametral Pitch", "7", "The spline pitch list of the 30 deg pressure angle does not offer this pitch."},
      {"Module", "2.2",
       "This pitch is the module, which disagrees with \"Diametral Pitch\" = \"8\", the pitch the spline is built "
       "to (3.175 here)."},
      {"SplinePressureAngleStyle", "4", "The pressure angle style is 0 (30 deg)"},
      {"Pressure Angle", "35.000deg", "The pressure angle of this style is 30 deg."},
      {"Type of Fit", "TIGHT FIT", "The fit is one of FILLET ROOT SIDE FIT"},
      {"Quality Class", "Class 9", "The class is \"No Class\" or \"Class 4\" to \"Class 7\"."},
      {"SplineType", "Sideways", "The spline is \"External\", \"Internal\" or \"Both\"."},
      {"Internal Spline Length", "0in", "Please enter a number greater than 0."},
      {"External Spline Length", "-1in", "Please enter a number greater than 0."},
      {"External Spline Length", "12000mm", "The external spline length, 12000mm, is larger than the largest part"},
      // One on the minor circle is built, an inch wider.
      {"Spline OD", "2.8749in", "not be less than the internal spline's minimum minor diameter, 2.875 in."},
      {"Spline OD", "12000mm", "The outside diameter, 12000mm, is larger"},
  };
  for (const Case& c : cases) {
    const auto refusal = CheckDesignValues(FileOf(With(GoodSpline(), c.name, c.value)), messages);
    ASSERT_TRUE(refusal) << c.name << " " << c.value;
    const std::string quoted = "\"" + std::string(c.name) + "\" = \"" + c.value + "\": ";
    EXPECT_EQ(refusal->rfind(quoted, 0), 0u) << *refusal;
    EXPECT_NE(refusal->find(c.reason), std::string::npos) << *refusal;
  }
}

TEST(SplineDesignCheck, RulesThatDependOnTheStyleAndClass) {
  const MessageTexts messages = Messages();
  const auto check = [&](const Pairs& pairs) { return CheckDesignValues(FileOf(pairs), messages); };
  // 37.5 degrees has the fillet root side fit only.
  Pairs steep = With(With(GoodSpline(), "SplinePressureAngleStyle", "1"), "Pressure Angle", "37.500deg");
  EXPECT_NE(check(steep).value_or("").find("\"Type of Fit\" = \"FLAT ROOT SIDE FIT\""), std::string::npos);
  EXPECT_EQ(check(With(steep, "Type of Fit", "FILLET ROOT SIDE FIT")), std::nullopt);
  // A typed angle outside 10 to 45 degrees.
  Pairs open = With(GoodSpline(), "SplinePressureAngleStyle", "3");
  EXPECT_NE(check(With(open, "Pressure Angle", "50.000deg")).value_or("").find("between 10 and 45"),
            std::string::npos);
  // The module count of a metric pitch; 45 degrees takes it whatever the pitch.
  Pairs metric = With(With(GoodSpline(), "Pitch", "2.00 Module System (ANSI)"), "Diametral Pitch", "12.7");
  metric = With(With(metric, "Module", "2"), "PitchOption", "25");
  EXPECT_EQ(check(With(metric, "Number of Teeth", "100")), std::nullopt);
  Pairs at45 = With(With(GoodSpline(), "SplinePressureAngleStyle", "2"), "Pressure Angle", "45.000deg");
  at45 = With(With(With(at45, "Type of Fit", "FILLET ROOT SIDE FIT"), "Pitch", "16/32 Diametral Pitch"),
              "Diametral Pitch", "16");
  at45 = With(With(at45, "Module", "1.5875"), "PitchOption", "9");
  EXPECT_EQ(check(With(at45, "Number of Teeth", "100")), std::nullopt);
  EXPECT_NE(check(With(at45, "Number of Teeth", "101")).value_or("").find("between 6 and 100"), std::string::npos);
  // An external spline's outside diameter is not its part's.
  EXPECT_EQ(check(With(With(GoodSpline(), "SplineType", "External"), "Spline OD", "1in")), std::nullopt);
}

// An inch spline is built to its "Diametral Pitch", a metric one to its
// "Module"; the pitch list's text, its code, the stub pitch and the other
// pitch must show the same pitch, from the list of the pressure angle's
// style. Each refusal names both fields.
TEST(SplineDesignCheck, PitchFieldsMustAgreeAndBeOfTheStylesList) {
  const MessageTexts messages = Messages();
  const auto check = [&](const Pairs& pairs) { return CheckDesignValues(FileOf(pairs), messages).value_or(""); };
  Pairs good = GoodSpline();
  good.push_back({"Stub Pitch", "16"});
  EXPECT_EQ(check(good), "");
  const std::string drives = "which disagrees with \"Diametral Pitch\" = \"8\", the pitch the spline is built to";
  const std::pair<Pairs, std::string> cases[] = {
      {With(good, "Pitch", "16/32 Diametral Pitch"),
       "\"Pitch\" = \"16/32 Diametral Pitch\": This pitch is the diametral pitch, " + drives + " (8 here)."},
      {With(good, "PitchOption", "9"), "\"PitchOption\" = \"9\": This code is 16 diametral pitch, " + drives + "."},
      {With(good, "Stub Pitch", "20"), "\"Stub Pitch\" = \"20\": This pitch is the stub pitch, " + drives +
                                           " (16 here)."},
      // A module's text makes a metric spline, built to its "Module".
      {With(good, "Pitch", "3.00 Module System (ANSI)"),
       "\"Pitch\" = \"3.00 Module System (ANSI)\": This pitch is the module, which disagrees with \"Module\" = "
       "\"3.175\", the pitch the spline is built to (3.175 here)."},
      // At 45 degrees the list holds 10/20 to 128/256 and the modules 0.25 to 2.50.
      {With(With(With(good, "SplinePressureAngleStyle", "2"), "Pressure Angle", "45.000deg"), "Type of Fit",
            "FILLET ROOT SIDE FIT"),
       "\"Diametral Pitch\" = \"8\": The spline pitch list of the 45 deg pressure angle does not offer this pitch."},
  };
  for (const auto& [pairs, message] : cases) EXPECT_EQ(check(pairs), message);
  // A spline of no class typed at 45 degrees is computed to that angle's
  // tables, so it takes that angle's list whatever its style.
  const Pairs typed45 = With(With(good, "Quality Class", "No Class"), "Pressure Angle", "45.000deg");
  EXPECT_EQ(check(typed45),
            "\"Diametral Pitch\" = \"8\": The spline pitch list of the 45 deg pressure angle does not offer this "
            "pitch.");
  Pairs fine = With(With(typed45, "Pitch", "64/128 Diametral Pitch"), "Diametral Pitch", "64");
  fine = With(With(With(fine, "Module", "0.396875"), "Stub Pitch", "128"), "PitchOption", "15");
  EXPECT_EQ(check(fine), "");
  // Without the driving pitch the list's text must be of the style's list.
  Pairs textOnly;
  for (const auto& pair : With(With(good, "SplinePressureAngleStyle", "2"), "Type of Fit", "FILLET ROOT SIDE FIT"))
    if (pair.first != "Diametral Pitch" && pair.first != "Module" && pair.first != "Pressure Angle")
      textOnly.push_back(pair);
  EXPECT_EQ(check(With(textOnly, "Pitch", "3.00 Module System (ANSI)")),
            "\"Pitch\" = \"3.00 Module System (ANSI)\": The spline pitch list of the 45 deg pressure angle does not "
            "offer this pitch.");
}

// The limits of the member the file holds: each greater than 0, a minimum
// no larger than its maximum, a width less than the circular pitch (pi / 8
// = 0.392699 in here), the minor diameter less than the major; named by
// their field, and a range's two numbers by its one.
TEST(SplineDesignCheck, EachLimitIsHeldToTheRulesItIsBuiltBy) {
  const MessageTexts messages = Messages();
  Pairs internal = GoodSpline();
  for (const auto& [name, value] :
       {std::pair{"-Max Actual", "0.2020in"}, {"-Min Effective", "0.1963in"}, {"-Min Actual", "0.1990in"},
        {"-Max Effective", "0.1993in"}, {"Major Diameter", "3.1747/3.1687in"}, {"Form Diameter", "3.131in"},
        {"Spline Fillet", "0.0166"}})
    internal.push_back({name, value});
  EXPECT_EQ(CheckDesignValues(FileOf(internal), messages), std::nullopt);
  struct Case {
    const char* name;
    const char* value;
    std::string message;
  } cases[] = {
      {"Spline Fillet", "-0.0166", "\"Spline Fillet\" = \"-0.0166\": Please enter a number greater than 0."},
      {"-Min Actual", "0in", "\"-Min Actual\" = \"0in\": Please enter a number greater than 0."},
      {"-Min Actual", "0.2030in",
       "\"-Min Actual\" = \"0.2030in\": The minimum must not be above the maximum, \"-Max Actual\" = \"0.2020in\"."},
      {"-Max Actual", "0.4in",
       "\"-Max Actual\" = \"0.4in\": A width must be less than the circular pitch, 0.392699 in."},
      {"Major Diameter", "3.1687/3.1747in",
       "\"Major Diameter\" = \"3.1687/3.1747in\": The minimum must not be above the maximum, 3.1687 in."},
      {"Minor Diameter", "3.200/3.180in",
       "\"Minor Diameter\" = \"3.200/3.180in\": The minor diameter must be less than the major diameter, \"Major "
       "Diameter\" = \"3.1747/3.1687in\"."},
      // A limit not computed is not checked.
      {"-Min Actual", "N/A", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckDesignValues(FileOf(With(internal, c.name, c.value)), messages).value_or(""), c.message) << c.name;
}

}  // namespace
}  // namespace rovindel
