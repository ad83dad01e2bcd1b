#include "core/unit_conversion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/units.h"
#include "support/runtime_error.h"

namespace rovindel {
namespace {

constexpr int kMillimetres = 0, kCentimetres = 1, kMetres = 2, kInches = 3, kFeet = 4;

TEST(UnitConversionFactor, IsTheRatioOfTheUnitsPerMetre) {
  struct Case {
    int from, to;
    double factor;
  };
  for (const Case& c : std::vector<Case>{{kInches, kMillimetres, kMillimetresPerInch},
                                         {kMillimetres, kInches, 1 / kMillimetresPerInch},
                                         {kFeet, kInches, 12},
                                         {kMetres, kCentimetres, 100},
                                         {kInches, kInches, 1}})
    EXPECT_NEAR(UnitConversionFactor(UnitSystemForIndex(c.from), UnitSystemForIndex(c.to)), c.factor,
                1e-12 * c.factor)
        << "from " << c.from << " to " << c.to;
}

// How many members an aggregate has (a base counts as one): the most
// initializers its braces take, each of which converts to any member.
struct AnyMember {
  template <typename T>
  operator T() const;
};
template <typename T, size_t... I>
constexpr bool TakesInitializers(std::index_sequence<I...>) {
  return requires { T{(static_cast<void>(I), AnyMember{})...}; };
}
template <typename T, size_t N = 0>
constexpr size_t MemberCount() {
  if constexpr (TakesInitializers<T>(std::make_index_sequence<N + 1>{}))
    return MemberCount<T, N + 1>();
  else
    return N;
}

// What a member holds. A point table's columns are lengths or not one by one.
enum class Holds { kLength, kOther };
struct Columns {
  std::set<size_t> lengths;
};

// One member of a record inside the design: its name, its place in the
// record, and every number it holds, each with whether it is a length.
struct Member {
  std::string name;
  size_t offset = 0;
  std::function<void(DesignRecord&, const std::function<void(double&, bool)>&)> numbers;
};

// Visits every double and float of a value; the flag tells a length.
template <typename T, typename Visit>
void EachNumber(T& value, bool length, const Columns* columns, size_t column, Visit&& visit) {
  if constexpr (std::is_same_v<T, double>) {
    visit(value, columns ? columns->lengths.contains(column) : length);
  } else if constexpr (std::is_same_v<T, float>) {
    double wide = value;
    visit(wide, columns ? columns->lengths.contains(column) : length);
    value = static_cast<float>(wide);
  } else if constexpr (requires { std::tuple_size<T>::value; value[0]; }) {
    for (size_t i = 0; i < value.size(); ++i) {
      using Element = std::remove_reference_t<decltype(value[i])>;
      // In a table the inner index is the column.
      if constexpr (requires { std::tuple_size<Element>::value; })
        EachNumber(value[i], length, columns, 0, visit);
      else
        EachNumber(value[i], length, columns, i, visit);
    }
  }
}

// The members of one record, each marked, with where the record sits in
// the design.
template <typename Record>
class RecordMembers {
 public:
  using Place = Record& (*)(DesignRecord&);
  RecordMembers(std::string record, Place place) : record_(std::move(record)), place_(place) {}

  template <typename M>
  RecordMembers& Add(const char* name, M Record::*member, Holds holds) {
    return Add(name, member, holds == Holds::kLength, nullptr);
  }
  template <typename M>
  RecordMembers& Add(const char* name, M Record::*member, Columns columns) {
    return Add(name, member, false, std::make_shared<Columns>(std::move(columns)));
  }

  // Every member listed once, as many as the record has.
  void ExpectComplete(size_t members) const {
    std::set<size_t> offsets;
    for (const Member& m : members_) EXPECT_TRUE(offsets.insert(m.offset).second) << m.name << " listed twice";
    EXPECT_EQ(members_.size(), members) << record_ << " has members this table does not list: mark each new one "
                                        << "a length or not, and rescale it if it is one";
  }
  const std::vector<Member>& members() const { return members_; }

 private:
  template <typename M>
  RecordMembers& Add(const char* name, M Record::*member, bool length, std::shared_ptr<Columns> columns) {
    const Record& probe = Probe();
    const size_t offset = static_cast<size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                              reinterpret_cast<const char*>(&probe));
    Place place = place_;
    members_.push_back({record_ + "::" + name, offset,
                        [place, member, length, columns](DesignRecord& d, const std::function<void(double&, bool)>& f) {
                          EachNumber(place(d).*member, length, columns.get(), 0, f);
                        }});
    return *this;
  }

  static const Record& Probe() {
    static const Record probe{};
    return probe;
  }

  std::string record_;
  Place place_;
  std::vector<Member> members_;
};

#define M(Record, name, holds) Add(#name, &Record::name, holds)

constexpr Holds L = Holds::kLength;
constexpr Holds O = Holds::kOther;

// Every member of every record of the design, each marked a length in the
// display unit or not. A record that gains a member fails the test until
// the member is marked here.
std::vector<Member> AllMembers() {
  std::vector<Member> all;
  const auto take = [&all](const auto& record, size_t count) {
    record.ExpectComplete(count);
    all.insert(all.end(), record.members().begin(), record.members().end());
  };

  RecordMembers<SpurDesign> spur("SpurDesign", [](DesignRecord& d) -> SpurDesign& { return d.spur; });
  spur.M(SpurDesign, blnReadingDataSheet, O).M(SpurDesign, FaceWidth, L).M(SpurDesign, NormalDiametralPitch, O)
      .M(SpurDesign, NormalModularPitch, O).M(SpurDesign, DiametralPitch, O).M(SpurDesign, ModularPitch, O)
      .M(SpurDesign, ToothExtrusionName, O).M(SpurDesign, SpurPitchText, O).M(SpurDesign, SpurToothCutName, O)
      .M(SpurDesign, PressureAngle, O).M(SpurDesign, OperatingPressureAngle, O).M(SpurDesign, NormalPressureAngle, O)
      .M(SpurDesign, PitchDiameter, L).M(SpurDesign, NormalPitchDiameter, L).M(SpurDesign, OperatingPitchRadius, L)
      .M(SpurDesign, AddendumCoef, O).M(SpurDesign, ClearanceCoef, O).M(SpurDesign, FilletCoeff, O)
      .M(SpurDesign, blnUseCoefficients, O).M(SpurDesign, CircularPitch, L).M(SpurDesign, NormalCircularPitch, L)
      .M(SpurDesign, CosHelixAngle, O).M(SpurDesign, NumberOfTeeth, O).M(SpurDesign, MajorDiameter, L)
      .M(SpurDesign, ToppingAdjustment, L).M(SpurDesign, InternalOD, L).M(SpurDesign, MinorDiameter, L)
      .M(SpurDesign, SpurFormDiameter, L).M(SpurDesign, NormalMinorDiameter, L).M(SpurDesign, Addendum, L)
      .M(SpurDesign, Dedendum, L).M(SpurDesign, SpurContactRatio, O).M(SpurDesign, AddendumModificationCoef, O)
      .M(SpurDesign, AddendumModification, L).M(SpurDesign, BaseDiameter, L).M(SpurDesign, NormalBaseDiameter, L)
      .M(SpurDesign, WholeDepth, L).M(SpurDesign, FilletRadius, L).M(SpurDesign, Backlash, L)
      .M(SpurDesign, ToothThickness, L).M(SpurDesign, NormalToothThickness, L)
      .M(SpurDesign, InternalMinorDiameter, L).M(SpurDesign, InternalMajorDiameter, L)
      .M(SpurDesign, NormalCircularThickness, L).M(SpurDesign, AddModVariation, O).M(SpurDesign, SumAddModCoef, O)
      .M(SpurDesign, PinDiameter, L).M(SpurDesign, GearMeasurementOverPins, L)
      .M(SpurDesign, GearMeasurementBetweenPins, L).M(SpurDesign, PinionMeasurementOverPins, L)
      .M(SpurDesign, GearTeethBetween, O).M(SpurDesign, PinionTeethBetween, O)
      .M(SpurDesign, GearMeasurementBetweenTeeth, L).M(SpurDesign, PinionMeasurementBetweenTeeth, L)
      .M(SpurDesign, StandardDedendum, L).M(SpurDesign, StandardAddendum, L).M(SpurDesign, HelixAngle, O)
      .M(SpurDesign, CenterDistance, L).M(SpurDesign, NormalCenterDistance, L)
      .M(SpurDesign, CenterDistanceExtension, L).M(SpurDesign, BacklashCenterDistance, L)
      .M(SpurDesign, ApproachLength, L).M(SpurDesign, RecessLength, L).M(SpurDesign, MeshRotation, O)
      .M(SpurDesign, MinGearTeeth, O).M(SpurDesign, MinPinionTeeth, O).M(SpurDesign, intToothProportions, O)
      .M(SpurDesign, PitchOption, O).M(SpurDesign, ManufacturingMethod, O).M(SpurDesign, ToothCreation, O)
      .M(SpurDesign, SpurToothCreation, O).M(SpurDesign, Internal, O).M(SpurDesign, GearType, O)
      .M(SpurDesign, SpurGearGearType, O).M(SpurDesign, SpurPinionGearType, O);
  take(spur, MemberCount<SpurDesign>());

  RecordMembers<BevelDesign> bevel("BevelDesign", [](DesignRecord& d) -> BevelDesign& { return d.bevel; });
  bevel.M(BevelDesign, BevelDiametralPitch, O).M(BevelDesign, BevelModularPitch, O)
      .M(BevelDesign, BevelPitchDiameter, L).M(BevelDesign, BevelOutsideDiameter, L)
      .M(BevelDesign, BevelStandardAddendum, L).M(BevelDesign, BevelStandardDedendum, L)
      .M(BevelDesign, BevelAddendum, L).M(BevelDesign, BevelDedendum, L).M(BevelDesign, BevelAddendumCircle, L)
      .M(BevelDesign, BevelDedendumCircle, L).M(BevelDesign, BevelAddendumCoef, O)
      .M(BevelDesign, BevelClearanceCoef, O).M(BevelDesign, BevelFilletCoeff, O).M(BevelDesign, PitchApexToCrown, L)
      .M(BevelDesign, PitchApextoBack, L).M(BevelDesign, CrowntoBack, L).M(BevelDesign, ConeDistance, L)
      .M(BevelDesign, Web, L).M(BevelDesign, BevelAddendumModificationCoef, O)
      .M(BevelDesign, BevelAddendumModification, L).M(BevelDesign, BevelPressureAngle, O)
      .M(BevelDesign, BevelWholeDepth, L).M(BevelDesign, BevelWorkingDepth, L).M(BevelDesign, BevelCircularPitch, L)
      .M(BevelDesign, BevelFillet, L).M(BevelDesign, BevelBacklash, L).M(BevelDesign, BevelClearance, L)
      .M(BevelDesign, BevelToothThickness, L).M(BevelDesign, BevelPitchAngle, O).M(BevelDesign, BevelFaceAngle, O)
      .M(BevelDesign, BevelRootAngle, O).M(BevelDesign, BevelDedendumAngle, O)
      .M(BevelDesign, BevelFaceAngleOfBlank, O).M(BevelDesign, SpiralAngle, O).M(BevelDesign, KFactor, O)
      .M(BevelDesign, BevelSpiralHand, O).M(BevelDesign, BevelBodyWidth, L).M(BevelDesign, BevelFaceWidth, L)
      .M(BevelDesign, BevelNumberOfTeeth, O).M(BevelDesign, BevelTeethToDraw, O).M(BevelDesign, BevelBaseStyle, O)
      .M(BevelDesign, BevelMemberIndex, O).M(BevelDesign, BevelBaseDiameter, L)
      .M(BevelDesign, BevelGearCircularThickness, L).M(BevelDesign, MountingDistance, L)
      .M(BevelDesign, MinHubDist, L).M(BevelDesign, MaxHubDist, L).M(BevelDesign, BevelToothCreation, O)
      .M(BevelDesign, BevelPitchOption, O);
  take(bevel, MemberCount<BevelDesign>());

  RecordMembers<BevelBlank> blank("BevelBlank", [](DesignRecord& d) -> BevelBlank& { return d.bevelBlank; });
  blank.M(BevelBlank, BevelMountingDistance, L).M(BevelBlank, BevelApexDistance, L)
      .M(BevelBlank, BevelHubSurface, L).M(BevelBlank, BevelBackCone, L).M(BevelBlank, BackConePitchDiameter, L)
      .M(BevelBlank, BackConeBaseDiameter, L).M(BevelBlank, BackConeRootDiameter, L)
      .M(BevelBlank, ToothPlaneDistance, L);
  take(blank, MemberCount<BevelBlank>());

  RecordMembers<ActiveMember> active("ActiveMember", [](DesignRecord& d) -> ActiveMember& { return d.active; });
  active.M(ActiveMember, blnGearActive, O).M(ActiveMember, blnBevelGearActive, O).M(ActiveMember, blnPinionActive, O);
  take(active, MemberCount<ActiveMember>());

  RecordMembers<PitchListState> lists("PitchListState",
                                      [](DesignRecord& d) -> PitchListState& { return d.pitchLists; });
  lists.M(PitchListState, blnSpurDPListLoaded, O).M(PitchListState, blnSpurModuleListLoaded, O)
      .M(PitchListState, blnBevelDPListLoaded, O).M(PitchListState, blnBevelModuleListLoaded, O)
      .M(PitchListState, blnChainListLoaded, O).M(PitchListState, blnWormDPListLoaded, O)
      .M(PitchListState, blnWormModuleListLoaded, O).M(PitchListState, blnSpline30ListLoaded, O)
      .M(PitchListState, blnSpline375ListLoaded, O).M(PitchListState, blnSpline45ListLoaded, O)
      .M(PitchListState, blnSplineNonStandardListLoaded, O).M(PitchListState, blnMountingPageLoaded, O);
  take(lists, MemberCount<PitchListState>());

  // The dedendum allowance is held in inches whatever the unit.
  RecordMembers<ToothProportionRack> rack("ToothProportionRack",
                                          [](DesignRecord& d) -> ToothProportionRack& { return d.rack; });
  rack.M(ToothProportionRack, ProportionDedendumAllowance, O).M(ToothProportionRack, ProportionAddendumCoeff, O)
      .M(ToothProportionRack, ProportionDedendumCoeff, O);
  take(rack, MemberCount<ToothProportionRack>());

  RecordMembers<UnitSystem> units("UnitSystem", [](DesignRecord& d) -> UnitSystem& { return d.units; });
  units.M(UnitSystem, UnitsPerMeter, O).M(UnitSystem, UnitsPerInch, O).M(UnitSystem, strUnit, O)
      .M(UnitSystem, strNumberFormat, O);
  take(units, MemberCount<UnitSystem>());

  RecordMembers<WormDesign> worm("WormDesign", [](DesignRecord& d) -> WormDesign& { return d.worm; });
  worm.M(WormDesign, WormPitchOption, O).M(WormDesign, intWormToothProportions, O)
      .M(WormDesign, WormGearNumberOfTeeth, O).M(WormDesign, iGearThread, O).M(WormDesign, iWormDirection, O)
      .M(WormDesign, WormCreate, O).M(WormDesign, WormDiametralPitch, O).M(WormDesign, WormModularPitch, O)
      .M(WormDesign, WormPressureAngle, O).M(WormDesign, WormPitchDiameter, L)
      .M(WormDesign, WormGearPitchDiameter, L).M(WormDesign, WormCenterDistance, L)
      .M(WormDesign, WormGearFaceWidth, L).M(WormDesign, WormAddendum, L).M(WormDesign, WormDedendum, L)
      .M(WormDesign, WormFilletRadius, L).M(WormDesign, WormOD, L).M(WormDesign, WormGearOD, L)
      .M(WormDesign, WormGearLead, L).M(WormDesign, WormLead, L).M(WormDesign, WormLeadAngle, O)
      .M(WormDesign, WormLength, L).M(WormDesign, WormCircularPitch, L).M(WormDesign, WormPartName, O)
      .M(WormDesign, WormGearPartName, O);
  take(worm, MemberCount<WormDesign>());

  RecordMembers<ToothGeometryArrays> arrays("ToothGeometryArrays",
                                            [](DesignRecord& d) -> ToothGeometryArrays& { return d.arrays; });
  arrays.M(ToothGeometryArrays, InvolutePoints, (Columns{{1}})).M(ToothGeometryArrays, ToothPoints, (Columns{{1, 2}}))
      .M(ToothGeometryArrays, FilletPoints, (Columns{{1, 2, 3, 4}})).M(ToothGeometryArrays, ToothPointCount, O)
      .M(ToothGeometryArrays, RootCircleCase, O).M(ToothGeometryArrays, ToothRotationAngle, O)
      .M(ToothGeometryArrays, intInvolutePrecision, O);
  take(arrays, MemberCount<ToothGeometryArrays>());

  RecordMembers<ChainData> chain("ChainData", [](DesignRecord& d) -> ChainData& { return d.chain; });
  chain.M(ChainData, ChainPitch, L).M(ChainData, RollerDiameter, L).M(ChainData, SprocketToothWidth, L)
      .M(ChainData, TransversePitch, L).M(ChainData, SprocketHubClearance, L).M(ChainData, SprocketChamferDepth, L)
      .M(ChainData, SprocketChamferWidth, L).M(ChainData, ChainPlateDepth, L).M(ChainData, blnDoublePitch, O)
      .M(ChainData, SprocketTeeth, O).M(ChainData, ToothFormRollerDiameter, L).M(ChainData, SeatingCurveRadius, L)
      .M(ChainData, ToothAngleA, O).M(ChainData, ToothAngleB, O).M(ChainData, WorkingCurveOffsetX, L)
      .M(ChainData, WorkingCurveOffsetY, L).M(ChainData, WorkingCurveRadius, L).M(ChainData, ToppingCurveOffsetX, L)
      .M(ChainData, ToppingCurveOffsetY, L).M(ChainData, ToppingCurveRadius, L).M(ChainData, ToothFormH, L)
      .M(ChainData, ToothFormS, L).M(ChainData, ToothFormPitchDiameter, L).M(ChainData, DinSeatingRadius, L)
      .M(ChainData, DinSeatingAngle, O).M(ChainData, DinFlankRadius, L).M(ChainData, ShroudFilletRadius, L)
      .M(ChainData, SprocketOutsideDiameter, L).M(ChainData, SprocketMaxHubDiameter, L)
      .M(ChainData, SprocketTotalWidth, L).M(ChainData, SprocketNumberOfTeeth, O).M(ChainData, NumberOfStrands, O)
      .M(ChainData, StrandWidthClass, O).M(ChainData, ChainSeries, O).M(ChainData, SprocketPitchDiameter, L)
      .M(ChainData, SprocketRootDiameter, L);
  take(chain, MemberCount<ChainData>());

  // The belt's pitch over pi is held in inches whatever the unit.
  RecordMembers<GearBeltPulley> belt("GearBeltPulley", [](DesignRecord& d) -> GearBeltPulley& { return d.gearBelt; });
  belt.M(GearBeltPulley, GearBeltPitchDiameter, L).M(GearBeltPulley, GearBeltNumberOfTeeth, O)
      .M(GearBeltPulley, FlangeType, O).M(GearBeltPulley, blnFlangeThicknessEntered, O)
      .M(GearBeltPulley, GearBeltPitchLineOffset, L).M(GearBeltPulley, GearBeltOutsideDiameter, L)
      .M(GearBeltPulley, GearBeltFlangeThickness, L).M(GearBeltPulley, GearBeltFlangeOD, L)
      .M(GearBeltPulley, GearBeltFlangeID, L).M(GearBeltPulley, GearBeltPulleyWidth, L)
      .M(GearBeltPulley, GearBeltShoulderWidth, L).M(GearBeltPulley, GearBeltToothWidth, L)
      .M(GearBeltPulley, GearBeltGrooveBottomWidth, L).M(GearBeltPulley, GearBeltGrooveDepth, L)
      .M(GearBeltPulley, GearBeltGrooveAngle, O).M(GearBeltPulley, GearBeltBottomRadius, L)
      .M(GearBeltPulley, GearBeltTipRadius, L).M(GearBeltPulley, GearBeltPitch, L)
      .M(GearBeltPulley, BeltPitchOverPi, O).M(GearBeltPulley, Profile, O)
      .M(GearBeltPulley, GearBeltHubAllowance, L).M(GearBeltPulley, loadedBelt, O);
  take(belt, MemberCount<GearBeltPulley>());

  RecordMembers<VBeltPulley> pulley("VBeltPulley", [](DesignRecord& d) -> VBeltPulley& { return d.vBelt; });
  pulley.M(VBeltPulley, groove, O).M(VBeltPulley, NumberOfGrooves, O).M(VBeltPulley, PulleyOD, L)
      .M(VBeltPulley, PulleyPitchDiameter, L).M(VBeltPulley, VBeltPulleyWidth, L);
  take(pulley, MemberCount<VBeltPulley>());
  RecordMembers<VBeltGroove> groove("VBeltGroove", [](DesignRecord& d) -> VBeltGroove& { return d.vBelt.groove; });
  groove.M(VBeltGroove, VBeltPitchLineOffset, L).M(VBeltGroove, GrooveAngle, O).M(VBeltGroove, GrooveTopWidth, L)
      .M(VBeltGroove, GrooveDepth, L).M(VBeltGroove, GrooveSpacing, L).M(VBeltGroove, GrooveEdgeDistance, L)
      .M(VBeltGroove, GrooveBottomWidth, L).M(VBeltGroove, loadedSection, O).M(VBeltGroove, loadedDeep, O)
      .M(VBeltGroove, rowFound, O);
  take(groove, MemberCount<VBeltGroove>());

  // The spline's pitches are per inch and its module in millimetres whatever
  // the unit.
  RecordMembers<SplineData> spline("SplineData", [](DesignRecord& d) -> SplineData& { return d.spline; });
  spline.M(SplineData, SplineDiametralPitch, O).M(SplineData, SplineStubPitch, O)
      .M(SplineData, SplinePitchDiameter, L).M(SplineData, SplineModule, O).M(SplineData, SplineBaseDiameter, L)
      .M(SplineData, SplineBasicSpaceWidth, L).M(SplineData, SplineModelSpaceWidth, L)
      .M(SplineData, SplineModelToothThickness, L).M(SplineData, SplineFormDiameterInt, L)
      .M(SplineData, SplineFormDiameterExt, L).M(SplineData, SplineCircularPitch, L)
      .M(SplineData, SplinePressureAngle, O).M(SplineData, SplineFormClearance, L)
      .M(SplineData, SplineToothClearance, L).M(SplineData, SplineMaxActualClearance, L)
      .M(SplineData, SplineMinActualClearance, L).M(SplineData, SplineOD, L).M(SplineData, SplineLengthInt, L)
      .M(SplineData, SplineLengthExt, L).M(SplineData, SplinePinDiameterInt, L)
      .M(SplineData, SplinePinDiameterExt, L).M(SplineData, SplineBasicSpaceWidthMetric, L)
      .M(SplineData, SplineEffectiveClearance, L).M(SplineData, SplineMaxEffectiveClearance, L)
      .M(SplineData, SplineMinEffectiveClearance, L).M(SplineData, SplineMinorDiaIntMin, L)
      .M(SplineData, SplineMinorDiaIntMax, L).M(SplineData, SplineMajorDiaIntMax, L)
      .M(SplineData, SplineMajorDiaIntMin, L).M(SplineData, SplineMajorDiaExtMin, L)
      .M(SplineData, SplineMajorDiaExtMax, L).M(SplineData, SplineMinorDiaExtMin, L)
      .M(SplineData, SplineMinorDiaExtMax, L).M(SplineData, SplineToothThicknessActMax, L)
      .M(SplineData, SplineToothThicknessActMin, L).M(SplineData, SplineToothThicknessEffMax, L)
      .M(SplineData, SplineToothThicknessEffMin, L).M(SplineData, SplineTotalTolerance, L)
      .M(SplineData, SplineSpaceWidthActMax, L).M(SplineData, SplineSpaceWidthActMin, L)
      .M(SplineData, SplineSpaceWidthEffMin, L).M(SplineData, SplineSpaceWidthEffMax, L)
      .M(SplineData, SplineEffVariationInt, L).M(SplineData, SplineEffVariationExt, L)
      .M(SplineData, SplineTotalIndexVariationMetric, L).M(SplineData, SplineTotalIndexVariationExt, L)
      .M(SplineData, SplineTotalIndexVariationInt, L).M(SplineData, SplineTotalProfileVariation, L)
      .M(SplineData, SplineProfileVariationPos, L).M(SplineData, SplineProfileVariationNeg, L)
      .M(SplineData, SplineLeadVariationIntMetric, L).M(SplineData, SplineLeadVariationExtMetric, L)
      .M(SplineData, SplineLeadVariationInt, L).M(SplineData, SplineLeadVariationExt, L)
      .M(SplineData, SplineProfileToleranceFactor, L).M(SplineData, SplineMachiningToleranceInt, L)
      .M(SplineData, SplineMachiningToleranceExt, L).M(SplineData, SplineOverPinsMin, L)
      .M(SplineData, SplineOverPinsMax, L).M(SplineData, SplineBetweenPinsMax, L)
      .M(SplineData, SplineBetweenPinsMin, L).M(SplineData, intSplineClass, O).M(SplineData, intSplineInternal, O)
      .M(SplineData, SplinePressureAngleStyle, O).M(SplineData, SplinePitchOption, O)
      .M(SplineData, intSplineTeeth, O).M(SplineData, intSplineFit, O).M(SplineData, blnSplineExternal, O)
      .M(SplineData, intSplineToothCreation, O).M(SplineData, SplineFilletRadius, L)
      .M(SplineData, SplineStandard, O);
  take(spline, MemberCount<SplineData>());

  // The key's width and height are held in inches whatever the unit.
  RecordMembers<KeyRecord> key("KeyRecord", [](DesignRecord& d) -> KeyRecord& { return d.mounting; });
  key.M(KeyRecord, KeyseatDepth, L).M(KeyRecord, SetScrewDiameter, L).M(KeyRecord, SetScrewTapDrill, L)
      .M(KeyRecord, KeyWidth, O).M(KeyRecord, KeyHeight, O).M(KeyRecord, SetScrewTap, O);
  take(key, MemberCount<KeyRecord>());
  RecordMembers<CurrentMounting> mounting("CurrentMounting",
                                          [](DesignRecord& d) -> CurrentMounting& { return d.mounting; });
  mounting.M(CurrentMounting, BoreDiameter, L).M(CurrentMounting, HubDiameter, L)
      .M(CurrentMounting, HubProjection, L).M(CurrentMounting, HubFillet, L).M(CurrentMounting, MountingStyle, O)
      .M(CurrentMounting, FirstSideHub, O).M(CurrentMounting, BevelGearHubDiameter, L)
      .M(CurrentMounting, BevelPinionHubDiameter, L).M(CurrentMounting, BevelGearHubProjection, L)
      .M(CurrentMounting, BevelPinionHubProjection, L).M(CurrentMounting, BevelGearHubFillet, L)
      .M(CurrentMounting, BevelPinionHubFillet, L);
  take(mounting, MemberCount<CurrentMounting>() - 1);  // its key record is listed above

  RecordMembers<MountingPageState> page("MountingPageState",
                                        [](DesignRecord& d) -> MountingPageState& { return d.mountingPage; });
  page.M(MountingPageState, PreviousTab, O).M(MountingPageState, MountingPartTab, O)
      .M(MountingPageState, ActiveHubSide, O);
  take(page, MemberCount<MountingPageState>());

  RecordMembers<MountingSlots> slots("MountingSlots", [](DesignRecord& d) -> MountingSlots& { return d.mountingSlots; });
  slots.M(MountingSlots, SpurPinionBore, L).M(MountingSlots, SpurPinionHubDiameter, L)
      .M(MountingSlots, SpurPinionHubProjection, L).M(MountingSlots, SpurPinionHubFillet, L)
      .M(MountingSlots, SpurPinionHub, O).M(MountingSlots, SpurPinionMountingStyle, O)
      .M(MountingSlots, SpurPinionSetScrew, O).M(MountingSlots, SpurPinionTaperBushing, O)
      .M(MountingSlots, SpurGearBore, L).M(MountingSlots, SpurGearHubDiameter, L)
      .M(MountingSlots, SpurGearHubProjection, L).M(MountingSlots, SpurGearHubFillet, L)
      .M(MountingSlots, SpurGearHub, O).M(MountingSlots, SpurGearMountingStyle, O)
      .M(MountingSlots, SpurGearSetScrew, O).M(MountingSlots, SpurGearTaperBushing, O)
      .M(MountingSlots, BevelPinionBore, L).M(MountingSlots, BevelPinionHub, O)
      .M(MountingSlots, BevelPinionMountingStyle, O).M(MountingSlots, BevelPinionSetScrew, O)
      .M(MountingSlots, BevelPinionTaperBushing, O).M(MountingSlots, BevelGearBore, L)
      .M(MountingSlots, BevelGearHub, O).M(MountingSlots, BevelGearMountingStyle, O)
      .M(MountingSlots, BevelGearSetScrew, O).M(MountingSlots, BevelGearTaperBushing, O)
      .M(MountingSlots, SprocketBore, L).M(MountingSlots, SprocketHubDiameter, L)
      .M(MountingSlots, SprocketHubProjection, L).M(MountingSlots, SprocketHubFillet, L)
      .M(MountingSlots, SprocketHub, O).M(MountingSlots, SprocketMountingStyle, O)
      .M(MountingSlots, SprocketSetScrew, O).M(MountingSlots, SprocketTaperBushing, O)
      .M(MountingSlots, GearBeltBore, L).M(MountingSlots, GearBeltHubDiameter, L)
      .M(MountingSlots, GearBeltHubProjection, L).M(MountingSlots, GearBeltHubFillet, L)
      .M(MountingSlots, GearBeltHub, O).M(MountingSlots, GearBeltMountingStyle, O)
      .M(MountingSlots, GearBeltSetScrew, O).M(MountingSlots, GearBeltTaperBushing, O)
      .M(MountingSlots, BeltPulleyBore, L).M(MountingSlots, BeltPulleyHubDiameter, L)
      .M(MountingSlots, BeltPulleyHubProjection, L).M(MountingSlots, BeltPulleyHubFillet, L)
      .M(MountingSlots, BeltPulleyHub, O).M(MountingSlots, BeltPulleyMountingStyle, O)
      .M(MountingSlots, BeltPulleySetScrew, O).M(MountingSlots, BeltPulleyTaperBushing, O)
      .M(MountingSlots, WormGearBore, L).M(MountingSlots, WormGearHubDiameter, L)
      .M(MountingSlots, WormGearHubProjection, L).M(MountingSlots, WormGearHubFillet, L)
      .M(MountingSlots, WormGearHub, O).M(MountingSlots, WormGearMountingStyle, O)
      .M(MountingSlots, WormGearSetScrew, O).M(MountingSlots, WormGearTaperBushing, O)
      .M(MountingSlots, WormBore, L).M(MountingSlots, SplineBore, L).M(MountingSlots, SplineHubDiameter, L)
      .M(MountingSlots, SplineHubProjection, L).M(MountingSlots, SplineHub, O)
      .M(MountingSlots, SplineMountingStyle, O).M(MountingSlots, SplineSetScrew, O)
      .M(MountingSlots, SplineTaperBushing, O);
  take(slots, MemberCount<MountingSlots>());

  RecordMembers<BushingData> bushing("BushingData", [](DesignRecord& d) -> BushingData& { return d.bushing; });
  bushing.M(BushingData, BushingBoreDiameter, L).M(BushingData, BushingKeywayLength, L)
      .M(BushingData, BushingKeywayWidth, L).M(BushingData, BushingScrewCount, O)
      .M(BushingData, BushingThreadDepth, L).M(BushingData, BushingHoleCircle, L)
      .M(BushingData, BushingKeywayAngle, O).M(BushingData, BushingScrewDiameter, L)
      .M(BushingData, BushingTapDrill, L).M(BushingData, BushingHubDiameter, L)
      .M(BushingData, BushingRemovalHoleDiameter, L).M(BushingData, BushingRemovalHoleDepth, L)
      .M(BushingData, BushingBoreDepth, L).M(BushingData, BushingTaperAngle, O).M(BushingData, BushingTapText, O)
      .M(BushingData, BushingHoleLayout, O);
  take(bushing, MemberCount<BushingData>());

  // The design is these records and nothing else.
  EXPECT_EQ(MemberCount<DesignRecord>(), 17u) << "the design has a record this table does not list";
  return all;
}
#undef M

// Every number of the design gets its own value, so that two members
// swapped show.
void Fill(DesignRecord& d, const std::vector<Member>& members) {
  double v = 1;
  for (const Member& m : members) m.numbers(d, [&v](double& value, bool) { value = (v += 0.125); });
}

TEST(RescaleDesignLengths, EveryLengthOfEveryRecordAndNothingElseIsRescaled) {
  const std::vector<Member> members = AllMembers();
  auto inches = std::make_unique<DesignRecord>();
  Fill(*inches, members);
  auto mm = std::make_unique<DesignRecord>(*inches);
  RescaleDesignLengths(*mm, kMillimetresPerInch);

  for (const Member& m : members) {
    std::vector<std::pair<double, bool>> before, after;
    m.numbers(*inches, [&before](double& value, bool length) { before.push_back({value, length}); });
    m.numbers(*mm, [&after](double& value, bool) { after.push_back({value, false}); });
    ASSERT_EQ(before.size(), after.size()) << m.name;
    for (size_t i = 0; i < before.size(); ++i) {
      const auto [value, length] = before[i];
      const double expected = length ? value * kMillimetresPerInch : value;
      // Single-precision members round the product to a float.
      EXPECT_NEAR(after[i].first, expected, 1e-6 * std::abs(expected))
          << m.name << " element " << i << (length ? " is a length" : " is not a length");
    }
  }

  // Back again: the full precision of a rescaled double survives the round trip.
  RescaleDesignLengths(*mm, 1 / kMillimetresPerInch);
  EXPECT_NEAR(mm->spur.FaceWidth[2], inches->spur.FaceWidth[2], 1e-12);
  EXPECT_NEAR(mm->chain.ChainPitch, inches->chain.ChainPitch, 1e-12);
  EXPECT_NEAR(mm->mountingSlots.SplineHubProjection[2], inches->mountingSlots.SplineHubProjection[2], 1e-12);
}

TEST(RescaleDesignLengths, AValueTheSplineLeavesUndefinedStaysUndefined) {
  DesignRecord d;
  d.spline.SplineMajorDiaExtMax = kSplineNotComputed;
  RescaleDesignLengths(d, kMillimetresPerInch);
  EXPECT_FALSE(SplineComputed(d.spline.SplineMajorDiaExtMax));
}

TEST(RescaleDesignLengths, ALengthCarriedPastTheLargestNumberIsAnOverflow) {
  DesignRecord d;
  d.mountingSlots.SplineHubProjection[2] = std::numeric_limits<double>::max() / 10;
  try {
    RescaleDesignLengths(d, 1000);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), err::Overflow);
  }
}

}  // namespace
}  // namespace rovindel
