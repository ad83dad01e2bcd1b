// A designer whose regional settings name another language than the CAD
// session's: the part is built in the session, which names what it makes in
// its own language, so every tooth is patterned.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "batch/batch_build.h"
#include "platform/cad/document.h"
#include "platform/cad/document_json.h"
#include "platform/cad/feature.h"
#include "platform/settings/settings_store.h"
#include "support/temp_dir.h"

namespace rovindel {
namespace {

namespace fs = std::filesystem;

TEST(UserLanguage, AnyLanguageBuildsEveryToothOfTheExamples) {
  const testing::TempDir dir;
  const struct {
    const char* example;
    int teeth;  // the member built, as the file gives it
  } cases[] = {{"spur_gear", 36}, {"straight_bevel_gear", 32}, {"ansi_sprocket", 21}};
  for (const char* language : {"DEU", "FRA", "ITA"}) {
    const fs::path settings = dir / (std::string(language) + ".ini");
    FileSettingsStore(settings).SetText(Hive::CurrentUser, "Control Panel\\International", "sLanguage", language);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(language) + " " + c.example);
      const fs::path out = dir / language / c.example;
      BatchServices services;
      services.settings = settings;
      std::ostringstream printed, messages;
      const fs::path design = fs::path(ROVINDEL_EXAMPLES) / (std::string(c.example) + ".rvd");
      ASSERT_EQ(RunBuild({design.string(), "--out", out.string()}, printed, messages, services), 0) << messages.str();
      const std::unique_ptr<cad::Document> part = cad::LoadDocument(out / (std::string(c.example) + ".json"));
      const cad::Feature* pattern = nullptr;
      for (const auto& f : part->Features())
        if (f->Type() == cad::FeatureType::CircularPattern) pattern = f.get();
      ASSERT_NE(pattern, nullptr);
      EXPECT_EQ(pattern->Parameter("Count"), c.teeth);
    }
  }
}

}  // namespace
}  // namespace rovindel
