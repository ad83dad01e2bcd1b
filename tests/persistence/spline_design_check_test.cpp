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
      {"Diametral Pitch", "7", "The diametral pitch is not one of the spline pitch list's pitches."},
      {"Module", "2.2", "The module is not one of the spline pitch list's modules."},
      {"SplinePressureAngleStyle", "4", "The pressure angle style is 0 (30 deg)"},
      {"Pressure Angle", "35.000deg", "The pressure angle of this style is 30 deg."},
      {"Type of Fit", "TIGHT FIT", "The fit is one of FILLET ROOT SIDE FIT"},
      {"Quality Class", "Class 9", "The class is \"No Class\" or \"Class 4\" to \"Class 7\"."},
      {"SplineType", "Sideways", "The spline is \"External\", \"Internal\" or \"Both\"."},
      {"Internal Spline Length", "0in", "Please enter a number greater than 0."},
      {"External Spline Length", "-1in", "Please enter a number greater than 0."},
      {"External Spline Length", "12000mm", "The external spline length is 12 m (472.441 in); the largest part"},
      {"Spline OD", "2.875in", "greater than the internal spline's minimum minor diameter, 2.875 in."},
      {"Spline OD", "12000mm", "The outside diameter is 12 m"},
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
  EXPECT_EQ(check(With(With(GoodSpline(), "Pitch", "2.00 Module System (ANSI)"), "Number of Teeth", "100")),
            std::nullopt);
  Pairs at45 = With(With(GoodSpline(), "SplinePressureAngleStyle", "2"), "Pressure Angle", "45.000deg");
  at45 = With(at45, "Type of Fit", "FILLET ROOT SIDE FIT");
  EXPECT_EQ(check(With(at45, "Number of Teeth", "100")), std::nullopt);
  EXPECT_NE(check(With(at45, "Number of Teeth", "101")).value_or("").find("between 6 and 100"), std::string::npos);
  // An external spline's outside diameter is not its part's.
  EXPECT_EQ(check(With(With(GoodSpline(), "SplineType", "External"), "Spline OD", "1in")), std::nullopt);
}

}  // namespace
}  // namespace rovindel
