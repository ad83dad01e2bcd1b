// The host application: menus and callbacks of add-ins, documents from the
// default template or a template file, preferences, custom properties.
#include <gtest/gtest.h>

#include "platform/cad/application.h"
#include "support/runtime_error.h"
#include "support/temp_dir.h"

namespace rovindel::cad {
namespace {

// An add-in that adds one item to a menu it shares with another add-in.
class RecordingAddin : public Addin {
 public:
  explicit RecordingAddin(std::string item) : item_(std::move(item)) {}
  bool ConnectToSW(Application* application, int32_t cookie) override {
    app_ = application;
    cookie_ = cookie;
    // The cookie given here and again with the menu item ties "Run" to this object, so running the
    // item ends in CallByName.
    app_->SetAddinCallbackInfo(0, this, cookie_);
    app_->AddMenu(1, "Tools", 5);
    app_->AddMenuItem3(1, cookie_, item_ + "@Tools", -1, "Run", 1, "", "");
    return true;
  }
  // Needs ConnectToSW to have run first, since app_ is null until then.
  bool DisconnectFromSW() override { return app_->RemoveMenu(1, "Tools", "Run"); }
  void CallByName(const std::string& member) override {
    // Only the callback name registered with the item is accepted; any other throws before the
    // count changes.
    if (member != "Run") throw RuntimeError(438, "no such member");
    ++runs;
  }
  int runs = 0;

 private:
  std::string item_;
  Application* app_ = nullptr;
  int32_t cookie_ = 0;
};

TEST(Application, MenuItemsRunTheirAddinAndLeaveWithIt) {
  Application app;
  RecordingAddin a("A");
  ASSERT_TRUE(app.LoadAddin(a));
  app.RunMenuItem(1, "A@Tools");
  EXPECT_EQ(a.runs, 1);
  // The same item text under a first argument of 2 is not found, because the add-in registered it
  // under 1.
  EXPECT_THROW(app.RunMenuItem(2, "A@Tools"), RuntimeError);

  // Removing items by callback takes the menu only once it is empty.
  int32_t other = 99;
  // No add-in is registered under cookie 99, so this item does not leave when the add-in is
  // unloaded.
  app.AddMenuItem3(1, other, "B@Tools", -1, "Other", 1, "", "");
  ASSERT_TRUE(app.UnloadAddin(a));
  // Of the three entries, "Tools", "A@Tools" and "B@Tools", only the add-in's own has gone.
  ASSERT_EQ(app.Menus().size(), 2u);
  EXPECT_EQ(app.Menus()[1].text, "B@Tools");
  // "B@Tools" was the last item, so the "Tools" entry goes with it and the list drops from two to
  // none.
  EXPECT_TRUE(app.RemoveMenu(1, "Tools", "Other"));
  EXPECT_TRUE(app.Menus().empty());
  EXPECT_FALSE(app.RemoveMenu(1, "Tools", "Other"));
}

TEST(Application, NewDocumentsComeFromTheDefaultOrATemplate) {
  testing::TempDir dir;
  Application app;
  EXPECT_EQ(app.ActiveDoc(), nullptr);
  Document* part = app.NewPart();
  EXPECT_EQ(app.ActiveDoc(), part);
  EXPECT_EQ(part->GetType(), 1);
  // The renamed plane and the unit 3 are marks by which a document made from this template can be
  // told from a default one.
  part->FeatureByName("Plane1")->SetName("Front Plane");
  part->SetUnits(3, 1, 4, 4, false);
  part->SaveAs(dir / "template.json");

  Document* fromTemplate = app.NewDocument((dir / "template.json").string(), 0, 0, 0);
  EXPECT_EQ(app.ActiveDoc(), fromTemplate);
  // The template's content is taken over but not its path, so the new document is not bound to the
  // template file.
  EXPECT_TRUE(fromTemplate->GetPathName().empty());
  EXPECT_NE(fromTemplate->FeatureByName("Front Plane"), nullptr);
  EXPECT_EQ(fromTemplate->GetUnits().unit, 3);
  EXPECT_THROW(app.NewDocument((dir / "none.json").string(), 0, 0, 0), RuntimeError);
  // The failed call left the active document as it was.
  EXPECT_EQ(app.ActiveDoc(), fromTemplate);
}

TEST(Application, VersionAndPreferences) {
  Application app;
  EXPECT_EQ(app.MajorVersion(), 18);
  EXPECT_TRUE(app.AnswersToClass("SldWorks.Application"));
  EXPECT_FALSE(app.AnswersToClass("CAMWorks.Application"));
  app.SetRevisionNumber("9.1.0");
  // The major version is the part before the first dot: "9.1.0" gives 9.
  EXPECT_EQ(app.MajorVersion(), 9);
  EXPECT_FALSE(app.GetUserPreferenceToggle(10));
  app.SetUserPreferenceToggle(10, true);
  EXPECT_TRUE(app.GetUserPreferenceToggle(10));
}

TEST(CustomProperties, PerConfigurationAndTheDocumentsOwn) {
  Application app;
  Document& doc = *app.NewPart();
  EXPECT_EQ(doc.GetConfigurationNames(), std::vector<std::string>{"Default"});
  EXPECT_TRUE(doc.AddCustomInfo2("ProductType", kPropertyText, "Spur/Helical"));
  // A name already present is refused and keeps its first value, as the lookup below shows.
  EXPECT_FALSE(doc.AddCustomInfo2("ProductType", kPropertyText, "Bevel Gears"));
  EXPECT_TRUE(doc.AddCustomInfo3("Default", "Material", kPropertyText, "Steel"));
  // There is no configuration "Other", so the add returns false rather than creating one.
  EXPECT_FALSE(doc.AddCustomInfo3("Other", "Material", kPropertyText, "Steel"));

  EXPECT_EQ(doc.CustomInfo("ProductType"), "Spur/Helical");
  // "Material" was added to "Default" alone; the document's own properties lack it, and a missing
  // name reads as empty text.
  EXPECT_EQ(doc.CustomInfo("Material"), "");
  EXPECT_EQ(doc.CustomInfo2("Default", "Material"), "Steel");
  doc.SetCustomInfo("ProductType", "Worm");
  // Setting a name that was never added does not throw and adds nothing: the names below still
  // hold just "ProductType".
  doc.SetCustomInfo("Missing", "x");
  EXPECT_EQ(doc.CustomInfo("ProductType"), "Worm");
  EXPECT_EQ(doc.GetCustomInfoNames2(""), std::vector<std::string>{"ProductType"});
  EXPECT_EQ(doc.GetCustomInfoType3("", "ProductType"), kPropertyText);

  // An empty configuration name stands for the document's own properties.
  EXPECT_TRUE(doc.DeleteCustomInfo2("", "ProductType"));
  EXPECT_FALSE(doc.DeleteCustomInfo2("", "ProductType"));
  EXPECT_TRUE(doc.GetCustomInfoNames2("").empty());
}

}  // namespace
}  // namespace rovindel::cad
