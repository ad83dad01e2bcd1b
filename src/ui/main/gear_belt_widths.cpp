#include "ui/main/gear_belt_widths.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/number_entry.h"
#include "page_formulas/number_entry.h"
#include "ui/main/main_window_state.h"

namespace rovindel {

namespace {

enum class BeltExtra { None, FourFlanges, HtsWarning, MinimumTeeth };

// One belt pitch: the first six characters of its list text, its standard
// widths, and what else the pitch brings.
struct BeltWidthRow {
  std::string_view key;
  std::span<const std::string_view> widths;
  BeltExtra extra = BeltExtra::None;
  float pitchOverPi = 0;  // HTS and HTD: the pitch in inches over pi
  int16_t minimumTeeth = 0;
};

// Standard belt widths by pitch, from the belt makers' catalogues: inch
// belts (MXL to XXH), HTS and HTD curvilinear belts, T-profile belts of
// DIN 7721.
constexpr std::string_view kMxl[] = {"0.125in", "0.188in", "0.250in", "0.313in", "0.375in"};
constexpr std::string_view kXxl[] = {"0.125in", "0.188in", "0.250in", "0.625in"};
constexpr std::string_view kXl[] = {"0.250in", "0.375in"};
constexpr std::string_view kL[] = {"0.500in", "0.750in", "1.000in"};
constexpr std::string_view kH[] = {"0.750in", "1.000in", "1.500in", "2.000in", "3.000in"};
constexpr std::string_view kXh[] = {"2.000in", "3.000in", "4.000in"};
constexpr std::string_view kXxh[] = {"2.000in", "3.000in", "4.000in", "5.000in"};
constexpr std::string_view kHts5[] = {"15mm", "25mm"};
constexpr std::string_view kHts8[] = {"20mm", "30mm", "50mm", "85mm"};
constexpr std::string_view kHts14[] = {"40mm", "55mm", "85mm", "115mm", "170mm"};
constexpr std::string_view kHts20[] = {"115mm", "170mm", "230mm", "290mm", "340mm"};
constexpr std::string_view kHtd3[] = {"9mm", "15mm"};
constexpr std::string_view kHtd5[] = {"9mm", "15mm", "25mm"};
constexpr std::string_view kT25[] = {"4mm", "6mm", "10mm"};
constexpr std::string_view kT5[] = {"6mm", "10mm", "16mm", "25mm"};
constexpr std::string_view kT10[] = {"16mm", "25mm", "32mm", "50mm"};
constexpr std::string_view kT20[] = {"32mm", "50mm", "75mm", "100mm"};

// The HTS and HTD pitches 3, 5, 8, 14 and 20 mm over 25.4 and over pi, as
// the pulley pitch diameter has always been computed from them.
constexpr float k3mmOverPi = 0.03759296f;
constexpr float k5mmOverPi = 0.0626594f;
constexpr float k8mmOverPi = 0.100255f;
constexpr float k14mmOverPi = 0.17544444f;
constexpr float k20mmOverPi = 0.2506388f;

constexpr BeltWidthRow kRows[] = {
    {"0.080i", kMxl, BeltExtra::FourFlanges},
    {"0.0816", kXxl, BeltExtra::FourFlanges},
    {"0.200i", kXl},
    {"0.375i", kL},
    {"0.500i", kH},
    {"0.875i", kXh},
    {"1.250i", kXxh},
    {"HTS 5m", kHts5, BeltExtra::HtsWarning, k5mmOverPi},
    {"HTS 8m", kHts8, BeltExtra::HtsWarning, k8mmOverPi},
    {"HTS 14", kHts14, BeltExtra::HtsWarning, k14mmOverPi},
    {"HTS 20", kHts20, BeltExtra::HtsWarning, k20mmOverPi},
    {"HTD 3m", kHtd3, BeltExtra::HtsWarning, k3mmOverPi},
    {"HTD 5m", kHtd5, BeltExtra::HtsWarning, k5mmOverPi},
    {"HTD 8m", kHts8, BeltExtra::HtsWarning, k8mmOverPi},
    {"HTD 14", kHts14, BeltExtra::HtsWarning, k14mmOverPi},
    {"T 2,5 ", kT25},
    {"T 5 Fo", kT5},
    {"T 10 F", kT10, BeltExtra::MinimumTeeth, 0, 12},
    {"T 20 F", kT20, BeltExtra::MinimumTeeth, 0, 15},
};

void OfferFourFlanges(Program& program) {
  MainWindowControls& w = program.main;
  w.cmbFlange.Clear();
  for (const char* kind : {"No flange", "Draw flange", "Cast flange", "Single cast flange"}) w.cmbFlange.AddItem(kind);
  w.cmbFlange.SetText("Draw flange");
  program.design.gearBelt.FlangeType = kDrawFlange;
  SetControlEditable(w.txtGearBelt(3), -1, true);
}

}  // namespace

void LoadGearBeltWidths(Program& program) {
  MainWindowControls& w = program.main;
  const std::string key = w.cmbGearBeltLetter.Text().substr(0, 6);
  MainState(program).BeltOfWidthList = w.cmbGearBeltLetter.Text();
  for (const BeltWidthRow& row : kRows) {
    if (row.key != key) continue;
    forms::Control& widths = w.cmbGearBeltWidth;
    widths.Clear();
    widths.SetText(std::string(row.widths.front()) + " Belt Width");
    for (std::string_view width : row.widths) widths.AddItem(std::string(width) + " Belt Width");
    GearBeltPulley& pulley = program.design.gearBelt;
    switch (row.extra) {
      case BeltExtra::FourFlanges: OfferFourFlanges(program); break;
      case BeltExtra::HtsWarning:
        program.design.gearBelt.BeltPitchOverPi = row.pitchOverPi;
        w.fraHTSWarning.Visible = true;
        break;
      case BeltExtra::MinimumTeeth:
        if (pulley.GearBeltNumberOfTeeth < row.minimumTeeth) {
          pulley.GearBeltNumberOfTeeth = row.minimumTeeth;
          w.txtGearBeltNumberOfTeeth.SetText(std::to_string(row.minimumTeeth));
        }
        break;
      case BeltExtra::None: break;
    }
    return;
  }
}

}  // namespace rovindel
