// One QApplication for the whole test program, on the offscreen platform so
// the tests run without a display, with a screen of the designer's size.
#include "desktop/qt_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "support/temp_dir.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    using rovindel::desktop::kDesignerScreen;
    // The platform reads its screens from this file as it starts.
    const rovindel::testing::TempDir folder;
    const std::filesystem::path config = folder / "screens.json";
    using rovindel::desktop::kTallScreen;
    std::ofstream(config) << R"({"screens": [{"name": "designer", "x": 0, "y": 0, "width": )" << kDesignerScreen.width()
                          << R"(, "height": )" << kDesignerScreen.height() << R"(}, {"name": ")"
                          << rovindel::desktop::kTallScreenName << R"(", "x": )" << 2 * kDesignerScreen.width()
                          << R"(, "y": 0, "width": )" << kTallScreen.width() << R"(, "height": )"
                          << kTallScreen.height() << "}]}\n";
    // A real display, asked for by name, shows the windows for a person to
    // look at; its screen should then be of the designer's size.
    if (qgetenv("QT_QPA_PLATFORM") != "xcb")
      qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.string()).c_str());
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[14] = "desktop_tests";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
