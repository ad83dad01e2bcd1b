// A document file is trusted in nothing: each broken file is refused with
// error 321 and a message naming what is wrong, and nothing is opened.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>

#include "platform/cad/application.h"
#include "platform/cad/document_json.h"
#include "platform/cad/invariants.h"
#include "platform/cad/sketch_svg.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel::cad {
namespace {

using Json = nlohmann::json;

// A part with a sketch of a line, an arc and a circle, a relation and a
// diameter dimension, as a parsed file.
Json SavedPart() {
  // The features come out as Annotations at 0, the three planes at 1 to 3, Origin at 4 and the
  // sketch last. The broken cases address them by these positions, so a feature added here could
  // make them break something else.
  Application app;
  Document& doc = *app.NewPart();
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateLine(0.01, 0.005, 0, 0.02, 0.005, 0);
  // The constraint names no segment: it goes to the line just drawn, which is still selected. In
  // the same way the diameter dimension below goes to the circle.
  doc.SketchAddConstraints("sgHORIZONTAL");
  doc.CreateArc(0, 0, 0, 0.01, 0, 0, 0, 0.01, 0, 1);
  doc.CreateCircle(0, 0, 0, 0.005, 0, 0);
  doc.AddDiameterDimension(0.01, 0.01, 0);
  doc.InsertSketch();
  // Parsed to a tree so that a case can spoil one value and leave the rest of the file sound.
  return Json::parse(DocumentToJson(doc));
}

// Finds the sketch only while it is the last feature, so a case that removes or appends features
// must take what it needs from here first.
Json& SketchOf(Json& file) { return file["features"].back()["sketch"]; }

// Returns a reference into the file, not a copy, so that erasing or assigning through it changes
// the file itself.
Json& SegmentOfType(Json& file, const char* type) {
  for (Json& g : SketchOf(file)["segments"])
    if (g["type"] == type) return g;
  // Deliberately not a RuntimeError: a segment missing from the fixture must not pass for a
  // refusal by the loader.
  throw std::logic_error(std::string("no ") + type);
}

// Each case makes one break in an otherwise good file and expects both the error number and a part
// of the message, so a file refused for some other reason does not count.
TEST(DocumentFileValidation, RefusesEachBrokenDocumentNamingTheFault) {
  struct Case {
    const char* name;
    std::function<void(Json&)> breakIt;
    const char* message;  // part of the refusal
  };
  // Several cases differ only in which check must catch them. An id of 1e10 is a float and fails
  // as not whole, while 1LL << 40 is whole but does not fit an int. INT_MAX fits an int and is
  // still refused, as is 0. A unit of 70000 is past the 32767 of an int16. A reference to 99999 is
  // a possible id, so it gets as far as the search for its entity.
  const Case cases[] = {
      {"line without start", [](Json& f) { SegmentOfType(f, "Line").erase("start"); }, "Line1 is a line without"},
      {"line without start in a sketch on a plane",
       [](Json& f) {
         SegmentOfType(f, "Line").erase("start");
         // A copy, because the erase on the next line destroys the sketch that the reference
         // points to. The line's start is removed before this, while the sketch is still the last
         // feature.
         Json sketch = SketchOf(f);
         f["features"].erase(f["features"].size() - 1);
         // Index 2 is Plane2, the name the message must begin with: a sketch is checked whatever
         // type of feature holds it.
         f["features"][2]["sketch"] = sketch;
       },
       "Plane2: Line1 is a line without"},
      {"arc without centre", [](Json& f) { SegmentOfType(f, "Arc").erase("centre"); }, "an arc without"},
      {"circle without centre", [](Json& f) { SegmentOfType(f, "Circle").erase("centre"); }, "a circle without"},
      {"circle of no radius", [](Json& f) { SegmentOfType(f, "Circle")["radius"] = 0; }, "has no radius"},
      {"two features, one id", [](Json& f) { f["features"][2]["id"] = f["features"][1]["id"]; }, "two entities the id"},
      {"a point with a feature's id",
       [](Json& f) { SketchOf(f)["points"][0]["id"] = f["features"][0]["id"]; }, "two entities the id"},
      {"id given as a large float", [](Json& f) { f["features"][0]["id"] = 1e10; }, "where a whole number belongs"},
      {"id at the top of int", [](Json& f) { f["features"][0]["id"] = INT_MAX; }, "out of range"},
      {"id of 0", [](Json& f) { f["features"][0]["id"] = 0; }, "out of range"},
      {"id past int", [](Json& f) { f["features"][0]["id"] = 1LL << 40; }, "out of range"},
      {"unit past int16", [](Json& f) { f["units"]["unit"] = 70000; }, "out of range"},
      {"name counter as float", [](Json& f) { f["nameCounters"]["Sketch"] = 1e10; }, "whole number"},
      {"coordinate as text", [](Json& f) { SketchOf(f)["points"][0]["x"] = "1"; }, "finite number"},
      {"parameter value missing", [](Json& f) { f["features"][1]["parameters"] = {{{"id", 900}}}; }, "Bad document"},
      {"features not a list", [](Json& f) { f["features"] = {{"a", 1}}; }, "where a list belongs"},
      {"unknown feature type", [](Json& f) { f["features"][1]["type"] = "Teleport"; }, "Unknown feature type"},
      {"unknown document type", [](Json& f) { f["documentType"] = 9; }, "unknown document type"},
      {"reference to a missing entity", [](Json& f) { f["features"][4]["references"][0]["id"] = 99999; },
       "missing entity"},
      {"segment end of the wrong kind",
       [](Json& f) { SegmentOfType(f, "Line")["end"] = f["features"][0]["id"]; }, "wrong kind"},
      {"relation of a feature", [](Json& f) { SketchOf(f)["relations"][0]["entities"] = {f["features"][0]["id"]}; },
       "does not suit"},
      {"unknown relation", [](Json& f) { SketchOf(f)["relations"][0]["type"] = "sgGLUED"; }, "does not suit"},
      {"diameter of a line",
       [](Json& f) { SketchOf(f)["dimensions"][0]["references"] = {SegmentOfType(f, "Line")["id"]}; },
       "cannot measure"},
      {"dimension of a parameter kind", [](Json& f) { SketchOf(f)["dimensions"][0]["kind"] = "Parameter"; },
       "cannot measure"},
      {"two notes of one name",
       [](Json& f) { f["notes"] = {{{"name", "Note1"}, {"text", "A"}}, {{"name", "Note1"}, {"text", "B"}}}; },
       "two notes are named 'Note1'"},
      {"a note without text", [](Json& f) { f["notes"] = {{{"name", "Note1"}}}; }, "Bad document"},
      {"an embedded object of no content",
       [](Json& f) { f["embeddedObjects"] = {{{"name", "Object1"}, {"fileName", "t.xlsx"}, {"content", ""}}}; },
       "the embedded object Object1 is empty"},
      {"an embedded object that is not base64",
       [](Json& f) { f["embeddedObjects"] = {{{"name", "Object1"}, {"fileName", "t.xlsx"}, {"content", "ab!?"}}}; },
       "not base64"},
      {"an option its feature's type does not take",
       [](Json& f) { f["features"][1]["options"] = {{"endCondition1", 1}}; },
       "gives Plane1 the option endCondition1 1, which a feature of type RefPlane does not take"},
      {"an option of the wrong type", [](Json& f) { f["features"][1]["options"] = {{"flip", "yes"}}; },
       "the option flip \"yes\""},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that breaks do not add up.
    Json file = SavedPart();
    // Outside the try, so an exception from the edit itself is not taken for the loader's refusal.
    c.breakIt(file);
    try {
      // Turned back into text so that the loader gets what it would read from a file, parsing
      // included.
      DocumentFromJson(file.dump());
      ADD_FAILURE() << "accepted: " << c.name;
    } catch (const RuntimeError& e) {
      // Only RuntimeError is caught; an exception of another type, such as one from the JSON
      // library, escapes and fails the test.
      EXPECT_EQ(e.number(), 321) << "case: " << c.name;
      EXPECT_NE(e.description().find(c.message), std::string::npos) << "case: " << c.name << ": " << e.description();
    }
  }
}

// The control for the refusals above: the same file with nothing broken must load, so each refusal
// comes from its break.
TEST(DocumentFileValidation, TheUntouchedFileLoadsDrawsAndSavesAgain) {
  const Json file = SavedPart();
  const auto doc = DocumentFromJson(file.dump());
  EXPECT_TRUE(CheckDocument(*doc).empty());
  EXPECT_FALSE(SketchToSvg(*doc->Features().back()->GetSpecificFeature()).empty());
  // Compared as parsed values, so spacing does not matter, but each id, name and counter must
  // survive the round trip.
  EXPECT_EQ(Json::parse(DocumentToJson(*doc)), file);
}

// Each feature's options go to the file under their names and come back to
// the same fields; those given only to some features of a type (a plane's
// flip or side, a cut's normal) stay given only to those.
TEST(DocumentFileValidation, FeatureOptionsReadBackAsTheyWereSaved) {
  Application app;
  Document& doc = *app.NewPart();
  doc.SelectByID("Plane2", "PLANE", 0, 0, 0);
  doc.AndSelectByID("Plane3", "PLANE", 0, 0, 0);
  ASSERT_TRUE(doc.InsertAxis());
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, 0.05, 0, 0);
  // The first and third flags are true so that they can be told from fields left at false: they
  // must come back as singleDirection and reverseDirection.
  Feature* blank =
      doc.FeatureExtrusion(true, false, true, 6, 0, 0.02, 0, false, false, false, false, 0, 0, false, false);
  ASSERT_NE(blank, nullptr);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  doc.InsertSketch();
  doc.CreateCircle(0, 0, 0, 0.048, 0, 0);
  Feature* helix = doc.InsertHelix(false, true, false, true, 1, 0.02, 0.3, 0.0667, 0, 1.5708);
  ASSERT_NE(helix, nullptr);
  doc.Select("", "AXIS", 0, 0, 0, false, 0);
  doc.AndSelectByID("Plane1", "PLANE", 0, 0, 0);
  // This true must be kept as the plane's flip, and the true given to CreatePlaneAtOffset below as
  // sameSide: two options of one feature type that must not be mixed up.
  Feature* angled = doc.CreatePlaneAtAngle(0.3, true);
  ASSERT_NE(angled, nullptr);
  doc.SelectByID("Plane1", "PLANE", 0, 0, 0);
  Feature* offset = doc.CreatePlaneAtOffset(0.01, true);
  ASSERT_NE(offset, nullptr);

  const std::string saved = DocumentToJson(doc);
  const Json file = Json::parse(saved);
  // Points into the parsed file, which therefore has to stay alive and unchanged while it is used.
  const Json* helixOptions = nullptr;
  for (const Json& f : file["features"])
    if (f["name"] == helix->Name()) helixOptions = &f["options"];
  ASSERT_NE(helixOptions, nullptr);
  // The whole object is compared, so an extra option fails too, and options that are false must be
  // written out, not dropped.
  EXPECT_EQ(*helixOptions, Json({{"clockwise", true}, {"definedBy", 1}, {"outward", true}, {"tapered", false},
                                 {"variablePitch", false}}));

  const auto again = DocumentFromJson(saved);
  // Equal text alone would not show two options swapped both on saving and on loading, so the
  // fields are also read one by one below.
  EXPECT_EQ(DocumentToJson(*again), saved);
  const auto& extrusion = again->FeatureByName(blank->Name())->OptionsOf<ExtrusionOptions>();
  EXPECT_TRUE(extrusion.singleDirection);
  EXPECT_TRUE(extrusion.reverseDirection);
  EXPECT_EQ(extrusion.endCondition1, 6);
  // An extrusion that adds material was never given this option. It must come back as absent,
  // which the optional keeps apart from false.
  EXPECT_FALSE(extrusion.normalCut.has_value());
  const auto& turned = again->FeatureByName(helix->Name())->OptionsOf<HelixOptions>();
  EXPECT_TRUE(turned.clockwise);
  EXPECT_EQ(turned.definedBy, 1);
  EXPECT_EQ(again->FeatureByName(angled->Name())->OptionsOf<PlaneOptions>().flip, std::optional<bool>(true));
  EXPECT_FALSE(again->FeatureByName(angled->Name())->OptionsOf<PlaneOptions>().sameSide.has_value());
  EXPECT_EQ(again->FeatureByName(offset->Name())->OptionsOf<PlaneOptions>().sameSide, std::optional<bool>(true));
  EXPECT_FALSE(again->FeatureByName(offset->Name())->OptionsOf<PlaneOptions>().flip.has_value());
}

TEST(DocumentFileValidation, TheCheckerFindsASegmentWithoutItsGeometry) {
  Application app;
  Document& doc = *app.NewPart();
  Sketch& sketch = *doc.FeatureByName("Origin")->GetSpecificFeature();
  // Restoring a segment adds it bare, without the points that drawing it would make. Only the
  // centre is set here, borrowed from the sketch's own first point, so start and end stay missing.
  sketch.RestoreSegment(doc.NextId(), SegmentType::Arc, "Arc9").centre = sketch.Points().front().get();
  const auto problems = CheckDocument(doc);
  // One problem for the segment, not one for each missing end. The assert also guards the index
  // below.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Arc9 is an arc without its centre, start and end"), std::string::npos);
}

TEST(DocumentFileValidation, IdsAreNeverTakenTwiceNorRunOut) {
  Application app;
  Document& doc = *app.NewPart();
  const int taken = doc.Features().front()->Id();
  // The id belongs to the first feature. The append must be refused before anything is added,
  // which the check at the end confirms.
  EXPECT_THROW(doc.AppendFeature(FeatureType::Sketch, "Sketch9", taken), RuntimeError);
  // Puts the counter at its limit, so the next request has to throw instead of running past the
  // largest id.
  doc.SetNextId(kLargestEntityId);
  EXPECT_THROW(doc.NextId(), RuntimeError);
  EXPECT_TRUE(CheckDocument(doc).empty());
}

TEST(DocumentFileValidation, TextThatIsNotUtf8IsSavedAndReadBack) {
  testing::TempDir dir;
  Application app;
  Document& doc = *app.NewPart();
  // The byte E9 opens a three-byte sequence in UTF-8, but nothing follows it, so the text is not
  // valid UTF-8. It is saved with the replacement character U+FFFD, bytes EF BF BD, in its place;
  // the original byte does not come back.
  doc.AddCustomInfo2("Material", kPropertyText, "Acier tremp\xE9");
  doc.SaveAs(dir / "part.json");
  EXPECT_EQ(app.OpenDoc(dir / "part.json")->CustomInfo("Material"), "Acier tremp\xEF\xBF\xBD");
}

}  // namespace
}  // namespace rovindel::cad
