#include "batch_build.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "addin/class1.h"
#include "addin/available_builders.h"
#include "addin/create_command.h"
#include "addin/design_file_command.h"
#include "desktop/solid_picture.h"
#include "persistence/custom_info_readers.h"
#include "persistence/write_custom_info.h"
#include "platform/cad/application.h"
#include "platform/cad/feature.h"
#include "platform/cad/sketch_svg.h"
#include "platform/cad/solid.h"
#include "platform/forms/message_boxes.h"
#include "platform/settings/settings_store.h"
#include "program/program.h"
#include "support/atomic_file.h"
#include "ui/main/main_window_handlers.h"

namespace rovindel {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: rovindel build DESIGN.rvd [--out DIR] [--stl] [--png]\n";

// Nobody is there to answer: every message is printed. A notice is
// acknowledged and the work goes on; a Yes/No question is an offer of
// something more than the part (a workbook, a change of plan), which a batch
// run declines.
class PrintedMessages : public forms::MessageBoxes {
 public:
  explicit PrintedMessages(std::ostream& err) : err_(err) {}
  int Show(const forms::Message& message) override {
    std::string text = message.prompt;
    std::replace(text.begin(), text.end(), '\r', '\n');
    const int buttons = forms::msgbox::Buttons(message.style);
    const int answer = buttons == forms::msgbox::YesNo || buttons == forms::msgbox::YesNoCancel
                           ? forms::msgbox::No
                           : forms::msgbox::DefaultAnswer(message.style);
    err_ << text;
    if (forms::msgbox::Buttons(message.style) != forms::msgbox::OkOnly) err_ << " [" << AnswerName(answer) << "]";
    err_ << "\n";
    ++shown_;
    return answer;
  }
  int Shown() const { return shown_; }

 private:
  static const char* AnswerName(int answer) {
    switch (answer) {
      case forms::msgbox::Yes:
        return "Yes";
      case forms::msgbox::No:
        return "No";
      case forms::msgbox::Cancel:
        return "Cancel";
      default:
        return "OK";
    }
  }
  std::ostream& err_;
  int shown_ = 0;
};

// The open dialog chooses the design file; any other dialog is cancelled.
class DesignFileDialogs : public forms::CommonDialogs {
 public:
  explicit DesignFileDialogs(std::string design) : design_(std::move(design)) {}
  std::optional<std::string> ShowOpen(const forms::FileDialogRequest&) override { return design_; }
  std::optional<std::string> ShowSave(const forms::FileDialogRequest&) override { return std::nullopt; }
  bool ShowPrinter() override { return false; }
  void ShowHelp(const forms::HelpRequest&) override {}

 private:
  std::string design_;
};

// The seventeen derived values of the spur page: each row's label (its
// design caption where the window keeps no label of its own) and its box.
struct SpurRow {
  int label;
  const char* caption;
  forms::Control& (*box)(MainWindowControls&);
};
const std::array<SpurRow, 17> kSpurRows = {{
    {1, "Pitch diameter:", [](MainWindowControls& w) -> forms::Control& { return w.txtPitchDiameter(0); }},
    {2, "Major diameter:", [](MainWindowControls& w) -> forms::Control& { return w.txtSpurMajorDiameter; }},
    {3, "Minor diameter:", [](MainWindowControls& w) -> forms::Control& { return w.txtSpurMinorDiameter; }},
    {4, "Addendum:", [](MainWindowControls& w) -> forms::Control& { return w.txtAddendum; }},
    {5, "Dedendum:", [](MainWindowControls& w) -> forms::Control& { return w.txtDedendum; }},
    {6, "Add. mod. coef.:", [](MainWindowControls& w) -> forms::Control& { return w.txtAddModCoef; }},
    {7, "Addendum mod.:", [](MainWindowControls& w) -> forms::Control& { return w.txtGearModification; }},
    {8, "Pressure angle:", [](MainWindowControls& w) -> forms::Control& { return w.txtGearPressureAngle; }},
    {9, "Base diameter:", [](MainWindowControls& w) -> forms::Control& { return w.txtBaseCircle; }},
    {10, "Whole depth:", [](MainWindowControls& w) -> forms::Control& { return w.txtGearWholeDepth; }},
    {11, "Circular pitch:", [](MainWindowControls& w) -> forms::Control& { return w.txtGearCircularPitch; }},
    {12, "Fillet radius:", [](MainWindowControls& w) -> forms::Control& { return w.txtGearFillet; }},
    {13, "Backlash:", [](MainWindowControls& w) -> forms::Control& { return w.txtBacklash; }},
    {14, "Tooth thickness", [](MainWindowControls& w) -> forms::Control& { return w.txtGearToothThickness; }},
    {15, "Face width:", [](MainWindowControls& w) -> forms::Control& { return w.txtGearFaceWidth; }},
    {16, "Diametral pitch:", [](MainWindowControls& w) -> forms::Control& { return w.txtNormalDiametralPitch; }},
    {17, "Center distance:", [](MainWindowControls& w) -> forms::Control& { return w.txtCenterDistance(0); }},
}};

void PrintSpurValues(Program& program, std::ostream& out) {
  MainWindowControls& w = program.main;
  out << "Spur/Helical, " << w.cmbGearType.Text() << ", " << (program.design.active.blnGearActive ? "gear" : "pinion")
      << " of " << program.design.spur.NumberOfTeeth[2] << " and " << program.design.spur.NumberOfTeeth[1] << " teeth, "
      << w.cmbGearDP.Text() << "\n";
  for (const SpurRow& row : kSpurRows) {
    const std::string label = w.Label1.Has(row.label) ? w.Label1(row.label).Caption() : row.caption;
    out << "  " << label << std::string(label.size() < 20 ? 20 - label.size() : 1, ' ') << row.box(w).Text() << "\n";
  }
}

// A sketch's name made fit for a file name.
std::string FilePart(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
  return name;
}

struct Extras {
  bool stl = false;
  bool png = false;
};

// An isometric shaded picture of the solid, written whole or not at all.
void SavePicture(const cad::Document& part, const fs::path& path) {
  constexpr int kSize = 800;
  const cad::SolidMesh mesh = cad::MeshSolid(part, cad::DefaultDeflection(cad::CheckSolid(part)));
  const QImage image = desktop::PaintSolid(mesh, desktop::kIsometric, kSize, kSize);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot make the picture " + path.string());
  WriteFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// Saves the part, its solid as STEP (and STL and a picture when asked) and
// every sketch of it; gives the files written.
std::vector<fs::path> SavePart(cad::Document& part, const fs::path& folder, const std::string& stem,
                               const Extras& extras) {
  std::vector<fs::path> written;
  fs::create_directories(folder);
  written.push_back(folder / (stem + ".json"));
  part.SaveAs(written.back());
  written.push_back(folder / (stem + ".step"));
  cad::SaveStep(part, written.back(), stem);
  if (extras.stl) {
    written.push_back(folder / (stem + ".stl"));
    cad::SaveStl(part, written.back());
  }
  if (extras.png) {
    written.push_back(folder / (stem + ".png"));
    SavePicture(part, written.back());
  }
  for (const auto& feature : part.Features()) {
    const cad::Sketch* sketch = feature->GetSpecificFeature();
    if (sketch == nullptr) continue;
    written.push_back(folder / (stem + "-" + FilePart(feature->Name()) + ".svg"));
    WriteFileAtomically(written.back(), cad::SketchToSvg(*sketch));
  }
  return written;
}

int Build(const fs::path& design, const fs::path& folder, const Extras& extras, std::ostream& out,
          std::ostream& err) {
  MemorySettingsStore settings;
  cad::Application cad;
  PrintedMessages messages(err);
  DesignFileDialogs dialogs(design.string());
  // The program is large; it lives on the heap, not on the stack.
  auto owned = std::make_unique<Program>(
      ProgramServices{.settings = settings, .cad = &cad, .messageBoxes = &messages, .dialogs = &dialogs});
  Program& program = *owned;
  Class1 addin(program, [&program] { LoadMainWindowWithCommands(program); });
  if (!cad.LoadAddin(addin)) {
    err << "rovindel: the add-in did not connect to the CAD session\n";
    return 1;
  }
  cad.RunMenuItem(0, "Rovindel@Tessivane");

  const int beforeOpen = messages.Shown();
  program.main.mnuOpenSave(0).FireClick();
  if (messages.Shown() != beforeOpen) {
    err << "rovindel: " << design.string() << " could not be opened\n";
    return 1;
  }
  if (GetCustomInfoString(program, -1, "ProductType").empty()) {
    err << "rovindel: " << design.string() << " names no part kind\n";
    return 1;
  }

  // The design file does not keep the page's "Create tooth pattern" choice;
  // a part built from the command line gets all its teeth.
  const int page = program.main.SSTab1.Tab();
  if (program.main.chkCreateCircularPattern.Has(page))
    program.main.chkCreateCircularPattern(page).SetValue(forms::kChecked);
  const size_t documentsBefore = cad.Documents().size();
  program.main.cmdDraw.FireClick();
  cad::Document* part = cad.ActiveDoc();
  if (cad.Documents().size() == documentsBefore || part == nullptr || part->CustomInfo("ProductType").empty()) {
    err << "rovindel: the part of " << design.string() << " was not built\n";
    return 1;
  }

  if (program.main.SSTab1.Tab() == 0) PrintSpurValues(program, out);
  out << "Files written:\n";
  for (const fs::path& file : SavePart(*part, folder, design.stem().string(), extras)) out << "  " << file.string() << "\n";
  return 0;
}

}  // namespace

int RunBuild(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<fs::path> design;
  fs::path folder = ".";
  Extras extras;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      folder = args[++i];
    } else if (args[i] == "--stl") {
      extras.stl = true;
    } else if (args[i] == "--png") {
      extras.png = true;
    } else if (!design && !args[i].starts_with("--")) {
      design = args[i];
    } else {
      err << "rovindel: build does not take '" << args[i] << "'\n" << kUsage;
      return 2;
    }
  }
  if (!design) {
    err << "rovindel: build needs a design file\n" << kUsage;
    return 2;
  }
  try {
    return Build(*design, folder, extras, out, err);
  } catch (const std::exception& error) {
    err << "rovindel: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace rovindel
