// Every member of every record of the design, each marked a length in the
// display unit or not, and counted against the records' own members, so
// that a member added to a record fails the tests that use the table until
// it is marked here. The unit conversion's test holds the conversion to it;
// the examples' test holds a change of unit to it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "records/design_record.h"

namespace rovindel::testing {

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
  } else if constexpr (std::is_same_v<T, PinCalculatorLength>) {
    visit(value.value, length);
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

inline constexpr Holds kIsLength = Holds::kLength;
inline constexpr Holds kNoLength = Holds::kOther;

// Every member of every record of the design, each marked a length in the
// display unit or not. A record that gains a member fails the test until
// the member is marked here.
inline std::vector<Member> AllMembers() {
  std::vector<Member> all;
  const auto take = [&all](const auto& record, size_t count) {
    record.ExpectComplete(count);
    all.insert(all.end(), record.members().begin(), record.members().end());
  };

  RecordMembers<SpurDesign> spur("SpurDesign", [](DesignRecord& d) -> SpurDesign& { return d.spur; });
  spur.M(SpurDesign, blnReadingDataSheet, kNoLength).M(SpurDesign, blnReadingDesign, kNoLength)
      .M(SpurDesign, FaceWidth, kIsLength)
      .M(SpurDesign, NormalDiametralPitch, kNoLength).M(SpurDesign, NormalModularPitch, kNoLength)
      .M(SpurDesign, DiametralPitch, kNoLength).M(SpurDesign, ModularPitch, kNoLength)
      .M(SpurDesign, ToothExtrusionName, kNoLength).M(SpurDesign, SpurPitchText, kNoLength)
      .M(SpurDesign, SpurToothCutName, kNoLength).M(SpurDesign, PressureAngle, kNoLength)
      .M(SpurDesign, OperatingPressureAngle, kNoLength).M(SpurDesign, NormalPressureAngle, kNoLength)
      .M(SpurDesign, PitchDiameter, kIsLength).M(SpurDesign, NormalPitchDiameter, kIsLength)
      .M(SpurDesign, OperatingPitchRadius, kIsLength).M(SpurDesign, AddendumCoef, kNoLength)
      .M(SpurDesign, ClearanceCoef, kNoLength).M(SpurDesign, FilletCoeff, kNoLength)
      .M(SpurDesign, blnUseCoefficients, kNoLength).M(SpurDesign, CompanyStandardTitle, kNoLength)
      .M(SpurDesign, CircularPitch, kIsLength)
      .M(SpurDesign, NormalCircularPitch, kIsLength).M(SpurDesign, CosHelixAngle, kNoLength)
      .M(SpurDesign, NumberOfTeeth, kNoLength).M(SpurDesign, MajorDiameter, kIsLength)
      .M(SpurDesign, ToppingAdjustment, kIsLength).M(SpurDesign, InternalOD, kIsLength)
      .M(SpurDesign, MinorDiameter, kIsLength).M(SpurDesign, SpurFormDiameter, kIsLength)
      .M(SpurDesign, NormalMinorDiameter, kIsLength).M(SpurDesign, Addendum, kIsLength)
      .M(SpurDesign, Dedendum, kIsLength).M(SpurDesign, SpurContactRatio, kNoLength)
      .M(SpurDesign, AddendumModificationCoef, kNoLength).M(SpurDesign, AddendumModification, kIsLength)
      .M(SpurDesign, BaseDiameter, kIsLength).M(SpurDesign, NormalBaseDiameter, kIsLength)
      .M(SpurDesign, WholeDepth, kIsLength).M(SpurDesign, FilletRadius, kIsLength).M(SpurDesign, Backlash, kIsLength)
      .M(SpurDesign, ToothThickness, kIsLength).M(SpurDesign, NormalToothThickness, kIsLength)
      .M(SpurDesign, InternalMinorDiameter, kIsLength).M(SpurDesign, InternalMajorDiameter, kIsLength)
      .M(SpurDesign, NormalCircularThickness, kIsLength).M(SpurDesign, AddModVariation, kNoLength)
      .M(SpurDesign, SumAddModCoef, kNoLength).M(SpurDesign, PinDiameter, kIsLength)
      .M(SpurDesign, GearMeasurementOverPins, kIsLength).M(SpurDesign, GearMeasurementBetweenPins, kIsLength)
      .M(SpurDesign, PinionMeasurementOverPins, kIsLength).M(SpurDesign, GearTeethBetween, kNoLength)
      .M(SpurDesign, PinionTeethBetween, kNoLength).M(SpurDesign, GearMeasurementBetweenTeeth, kIsLength)
      .M(SpurDesign, PinionMeasurementBetweenTeeth, kIsLength).M(SpurDesign, StandardDedendum, kIsLength)
      .M(SpurDesign, StandardAddendum, kIsLength).M(SpurDesign, HelixAngle, kNoLength)
      .M(SpurDesign, CenterDistance, kIsLength).M(SpurDesign, CenterDistanceHeld, kNoLength)
      .M(SpurDesign, NormalCenterDistance, kIsLength)
      .M(SpurDesign, CenterDistanceExtension, kIsLength).M(SpurDesign, BacklashCenterDistance, kIsLength)
      .M(SpurDesign, ApproachLength, kIsLength).M(SpurDesign, RecessLength, kIsLength)
      .M(SpurDesign, MeshRotation, kNoLength).M(SpurDesign, MinGearTeeth, kNoLength)
      .M(SpurDesign, MinPinionTeeth, kNoLength).M(SpurDesign, intToothProportions, kNoLength)
      .M(SpurDesign, PitchOption, kNoLength).M(SpurDesign, ManufacturingMethod, kNoLength)
      .M(SpurDesign, ToothCreation, kNoLength).M(SpurDesign, SpurToothCreation, kNoLength)
      .M(SpurDesign, Internal, kNoLength).M(SpurDesign, EnlargedPinion, kNoLength).M(SpurDesign, GearType, kNoLength)
      .M(SpurDesign, SpurGearGearType, kNoLength).M(SpurDesign, SpurPinionGearType, kNoLength)
      .M(SpurDesign, SpurToothPattern, kNoLength);
  take(spur, MemberCount<SpurDesign>());

  RecordMembers<BevelDesign> bevel("BevelDesign", [](DesignRecord& d) -> BevelDesign& { return d.bevel; });
  bevel.M(BevelDesign, BevelDiametralPitch, kNoLength).M(BevelDesign, BevelModularPitch, kNoLength)
      .M(BevelDesign, BevelPitchDiameter, kIsLength).M(BevelDesign, BevelOutsideDiameter, kIsLength)
      .M(BevelDesign, BevelStandardAddendum, kIsLength).M(BevelDesign, BevelStandardDedendum, kIsLength)
      .M(BevelDesign, BevelAddendum, kIsLength).M(BevelDesign, BevelDedendum, kIsLength)
      .M(BevelDesign, BevelAddendumCircle, kIsLength).M(BevelDesign, BevelDedendumCircle, kIsLength)
      .M(BevelDesign, BevelAddendumCoef, kNoLength).M(BevelDesign, BevelClearanceCoef, kNoLength)
      .M(BevelDesign, BevelFilletCoeff, kNoLength).M(BevelDesign, PitchApexToCrown, kIsLength)
      .M(BevelDesign, PitchApextoBack, kIsLength).M(BevelDesign, CrowntoBack, kIsLength)
      .M(BevelDesign, ConeDistance, kIsLength).M(BevelDesign, Web, kIsLength)
      .M(BevelDesign, BevelAddendumModificationCoef, kNoLength).M(BevelDesign, BevelAddendumModification, kIsLength)
      .M(BevelDesign, BevelPressureAngle, kNoLength).M(BevelDesign, BevelWholeDepth, kIsLength)
      .M(BevelDesign, BevelWorkingDepth, kIsLength).M(BevelDesign, BevelCircularPitch, kIsLength)
      .M(BevelDesign, BevelFillet, kIsLength).M(BevelDesign, BevelBacklash, kIsLength)
      .M(BevelDesign, BevelClearance, kIsLength).M(BevelDesign, BevelToothThickness, kIsLength)
      .M(BevelDesign, BevelPitchAngle, kNoLength).M(BevelDesign, BevelFaceAngle, kNoLength)
      .M(BevelDesign, BevelRootAngle, kNoLength).M(BevelDesign, BevelDedendumAngle, kNoLength)
      .M(BevelDesign, BevelFaceAngleOfBlank, kNoLength).M(BevelDesign, SpiralAngle, kNoLength)
      .M(BevelDesign, KFactor, kNoLength).M(BevelDesign, BevelSpiralHand, kNoLength)
      .M(BevelDesign, BevelBodyWidth, kIsLength).M(BevelDesign, BevelFaceWidth, kIsLength)
      .M(BevelDesign, BevelNumberOfTeeth, kNoLength).M(BevelDesign, BevelTeethToDraw, kNoLength)
      .M(BevelDesign, BevelBaseStyle, kNoLength).M(BevelDesign, BevelMemberIndex, kNoLength)
      .M(BevelDesign, BevelBaseDiameter, kIsLength).M(BevelDesign, BevelGearCircularThickness, kIsLength)
      .M(BevelDesign, MountingDistance, kIsLength).M(BevelDesign, MinHubDist, kIsLength)
      .M(BevelDesign, MaxHubDist, kIsLength).M(BevelDesign, BevelToothCreation, kNoLength)
      .M(BevelDesign, BevelPitchOption, kNoLength).M(BevelDesign, BevelToothPattern, kNoLength)
      .M(BevelDesign, BevelSpiral, kNoLength);
  take(bevel, MemberCount<BevelDesign>());

  RecordMembers<BevelBlank> blank("BevelBlank", [](DesignRecord& d) -> BevelBlank& { return d.bevelBlank; });
  blank.M(BevelBlank, BevelMountingDistance, kIsLength).M(BevelBlank, BevelApexDistance, kIsLength)
      .M(BevelBlank, BevelHubSurface, kIsLength).M(BevelBlank, BevelBackCone, kIsLength)
      .M(BevelBlank, BackConePitchDiameter, kIsLength).M(BevelBlank, BackConeBaseDiameter, kIsLength)
      .M(BevelBlank, BackConeRootDiameter, kIsLength).M(BevelBlank, ToothPlaneDistance, kIsLength);
  take(blank, MemberCount<BevelBlank>());

  RecordMembers<ActiveMember> active("ActiveMember", [](DesignRecord& d) -> ActiveMember& { return d.active; });
  active.M(ActiveMember, blnGearActive, kNoLength).M(ActiveMember, blnBevelGearActive, kNoLength)
      .M(ActiveMember, blnPinionActive, kNoLength).M(ActiveMember, kind, kNoLength);
  take(active, MemberCount<ActiveMember>());

  RecordMembers<PitchListState> lists("PitchListState",
                                      [](DesignRecord& d) -> PitchListState& { return d.pitchLists; });
  lists.M(PitchListState, blnSpurDPListLoaded, kNoLength).M(PitchListState, blnSpurModuleListLoaded, kNoLength)
      .M(PitchListState, blnBevelDPListLoaded, kNoLength).M(PitchListState, blnBevelModuleListLoaded, kNoLength)
      .M(PitchListState, blnChainListLoaded, kNoLength).M(PitchListState, blnWormDPListLoaded, kNoLength)
      .M(PitchListState, blnWormModuleListLoaded, kNoLength).M(PitchListState, blnSpline30ListLoaded, kNoLength)
      .M(PitchListState, blnSpline375ListLoaded, kNoLength).M(PitchListState, blnSpline45ListLoaded, kNoLength)
      .M(PitchListState, blnSplineNonStandardListLoaded, kNoLength).M(PitchListState, blnMountingPageLoaded, kNoLength);
  take(lists, MemberCount<PitchListState>());

  // The dedendum allowance is held in inches whatever the unit.
  RecordMembers<ToothProportionRack> rack("ToothProportionRack",
                                          [](DesignRecord& d) -> ToothProportionRack& { return d.rack; });
  rack.M(ToothProportionRack, ProportionDedendumAllowance, kNoLength)
      .M(ToothProportionRack, ProportionAddendumCoeff, kNoLength)
      .M(ToothProportionRack, ProportionDedendumCoeff, kNoLength);
  take(rack, MemberCount<ToothProportionRack>());

  RecordMembers<UnitSystem> units("UnitSystem", [](DesignRecord& d) -> UnitSystem& { return d.units; });
  units.M(UnitSystem, UnitsPerMeter, kNoLength).M(UnitSystem, UnitsPerInch, kNoLength)
      .M(UnitSystem, strUnit, kNoLength).M(UnitSystem, strNumberFormat, kNoLength);
  take(units, MemberCount<UnitSystem>());

  RecordMembers<WormDesign> worm("WormDesign", [](DesignRecord& d) -> WormDesign& { return d.worm; });
  worm.M(WormDesign, WormPitchOption, kNoLength).M(WormDesign, intWormToothProportions, kNoLength)
      .M(WormDesign, WormGearNumberOfTeeth, kNoLength).M(WormDesign, iGearThread, kNoLength)
      .M(WormDesign, iWormDirection, kNoLength).M(WormDesign, WormCreate, kNoLength)
      .M(WormDesign, WormMembers, kNoLength).M(WormDesign, WormPitchText, kNoLength)
      .M(WormDesign, WormDiametralPitch, kNoLength).M(WormDesign, WormModularPitch, kNoLength)
      .M(WormDesign, WormPressureAngle, kNoLength).M(WormDesign, WormPitchDiameter, kIsLength)
      .M(WormDesign, WormGearPitchDiameter, kIsLength).M(WormDesign, WormCenterDistance, kIsLength)
      .M(WormDesign, WormGearFaceWidth, kIsLength).M(WormDesign, WormAddendum, kIsLength)
      .M(WormDesign, WormDedendum, kIsLength).M(WormDesign, WormFilletRadius, kIsLength)
      .M(WormDesign, WormOD, kIsLength).M(WormDesign, WormGearOD, kIsLength).M(WormDesign, WormGearLead, kIsLength)
      .M(WormDesign, WormLead, kIsLength).M(WormDesign, WormLeadAngle, kNoLength).M(WormDesign, WormLength, kIsLength)
      .M(WormDesign, WormCircularPitch, kIsLength).M(WormDesign, WormPartName, kNoLength)
      .M(WormDesign, WormGearPartName, kNoLength)
      .M(WormDesign, WormGearToothPattern, kNoLength);
  take(worm, MemberCount<WormDesign>());

  RecordMembers<ToothGeometryArrays> arrays("ToothGeometryArrays",
                                            [](DesignRecord& d) -> ToothGeometryArrays& { return d.arrays; });
  arrays.M(ToothGeometryArrays, InvolutePoints, (Columns{{1}})).M(ToothGeometryArrays, ToothPoints, (Columns{{1, 2}}))
      .M(ToothGeometryArrays, FilletPoints, (Columns{{1, 2, 3, 4}})).M(ToothGeometryArrays, ToothPointCount, kNoLength)
      .M(ToothGeometryArrays, RootCircleCase, kNoLength).M(ToothGeometryArrays, ToothRotationAngle, kNoLength)
      .M(ToothGeometryArrays, intInvolutePrecision, kNoLength);
  take(arrays, MemberCount<ToothGeometryArrays>());

  RecordMembers<ChainData> chain("ChainData", [](DesignRecord& d) -> ChainData& { return d.chain; });
  chain.M(ChainData, ChainName, kNoLength).M(ChainData, DinChain, kNoLength).M(ChainData, Chain41, kNoLength)
      .M(ChainData, ChainPitch, kIsLength).M(ChainData, RollerDiameter, kIsLength)
      .M(ChainData, SprocketToothWidth, kIsLength).M(ChainData, TransversePitch, kIsLength)
      .M(ChainData, SprocketHubClearance, kIsLength).M(ChainData, SprocketChamferDepth, kIsLength)
      .M(ChainData, SprocketChamferWidth, kIsLength).M(ChainData, ChainPlateDepth, kIsLength)
      .M(ChainData, blnDoublePitch, kNoLength).M(ChainData, SingleDuty, kNoLength)
      .M(ChainData, SprocketTeeth, kNoLength)
      .M(ChainData, ToothFormRollerDiameter, kIsLength).M(ChainData, SeatingCurveRadius, kIsLength)
      .M(ChainData, ToothAngleA, kNoLength).M(ChainData, ToothAngleB, kNoLength)
      .M(ChainData, WorkingCurveOffsetX, kIsLength).M(ChainData, WorkingCurveOffsetY, kIsLength)
      .M(ChainData, WorkingCurveRadius, kIsLength).M(ChainData, ToppingCurveOffsetX, kIsLength)
      .M(ChainData, ToppingCurveOffsetY, kIsLength).M(ChainData, ToppingCurveRadius, kIsLength)
      .M(ChainData, ToothFormH, kIsLength).M(ChainData, ToothFormS, kIsLength)
      .M(ChainData, ToothFormPitchDiameter, kIsLength).M(ChainData, DinSeatingRadius, kIsLength)
      .M(ChainData, DinSeatingAngle, kNoLength).M(ChainData, DinFlankRadius, kIsLength)
      .M(ChainData, ShroudFilletRadius, kIsLength).M(ChainData, SprocketOutsideDiameter, kIsLength)
      .M(ChainData, SprocketMaxHubDiameter, kIsLength).M(ChainData, SprocketTotalWidth, kIsLength)
      .M(ChainData, SprocketNumberOfTeeth, kNoLength).M(ChainData, PointedTooth, kNoLength)
      .M(ChainData, MultiStrand, kNoLength).M(ChainData, NumberOfStrands, kNoLength)
      .M(ChainData, StrandWidthClass, kNoLength).M(ChainData, ChainSeries, kNoLength)
      .M(ChainData, SprocketPitchDiameter, kIsLength).M(ChainData, SprocketRootDiameter, kIsLength)
      .M(ChainData, SprocketToothPattern, kNoLength);
  take(chain, MemberCount<ChainData>());

  // The belt's pitch over pi is held in inches whatever the unit.
  RecordMembers<GearBeltPulley> belt("GearBeltPulley", [](DesignRecord& d) -> GearBeltPulley& { return d.gearBelt; });
  belt.M(GearBeltPulley, Belt, kNoLength).M(GearBeltPulley, BeltWidth, kNoLength)
      .M(GearBeltPulley, GearBeltPitchDiameter, kIsLength).M(GearBeltPulley, GearBeltNumberOfTeeth, kNoLength)
      .M(GearBeltPulley, FlangeType, kNoLength).M(GearBeltPulley, blnFlangeThicknessEntered, kNoLength)
      .M(GearBeltPulley, GearBeltPitchLineOffset, kIsLength).M(GearBeltPulley, GearBeltOutsideDiameter, kIsLength)
      .M(GearBeltPulley, GearBeltFlangeThickness, kIsLength).M(GearBeltPulley, GearBeltFlangeOD, kIsLength)
      .M(GearBeltPulley, GearBeltFlangeID, kIsLength).M(GearBeltPulley, GearBeltPulleyWidth, kIsLength)
      .M(GearBeltPulley, GearBeltShoulderWidth, kIsLength).M(GearBeltPulley, GearBeltToothWidth, kIsLength)
      .M(GearBeltPulley, GearBeltGrooveBottomWidth, kIsLength).M(GearBeltPulley, GearBeltGrooveDepth, kIsLength)
      .M(GearBeltPulley, GearBeltGrooveAngle, kNoLength).M(GearBeltPulley, GearBeltBottomRadius, kIsLength)
      .M(GearBeltPulley, GearBeltTipRadius, kIsLength).M(GearBeltPulley, GearBeltPitch, kIsLength)
      .M(GearBeltPulley, BeltPitchOverPi, kNoLength).M(GearBeltPulley, Profile, kNoLength)
      .M(GearBeltPulley, GearBeltHubAllowance, kIsLength).M(GearBeltPulley, loadedBelt, kNoLength)
      .M(GearBeltPulley, CreateToothPattern, kNoLength);
  take(belt, MemberCount<GearBeltPulley>());

  RecordMembers<VBeltPulley> pulley("VBeltPulley", [](DesignRecord& d) -> VBeltPulley& { return d.vBelt; });
  pulley.M(VBeltPulley, Section, kNoLength).M(VBeltPulley, DeepGroove, kNoLength)
      .M(VBeltPulley, MultiGroove, kNoLength).M(VBeltPulley, groove, kNoLength).M(VBeltPulley, NumberOfGrooves, kNoLength)
      .M(VBeltPulley, PulleyOD, kIsLength).M(VBeltPulley, PulleyPitchDiameter, kIsLength)
      .M(VBeltPulley, VBeltPulleyWidth, kIsLength);
  take(pulley, MemberCount<VBeltPulley>());
  RecordMembers<VBeltGroove> groove("VBeltGroove", [](DesignRecord& d) -> VBeltGroove& { return d.vBelt.groove; });
  groove.M(VBeltGroove, VBeltPitchLineOffset, kIsLength).M(VBeltGroove, GrooveAngle, kNoLength)
      .M(VBeltGroove, GrooveTopWidth, kIsLength).M(VBeltGroove, GrooveDepth, kIsLength)
      .M(VBeltGroove, GrooveSpacing, kIsLength).M(VBeltGroove, GrooveEdgeDistance, kIsLength)
      .M(VBeltGroove, GrooveBottomWidth, kIsLength).M(VBeltGroove, loadedSection, kNoLength)
      .M(VBeltGroove, loadedDeep, kNoLength).M(VBeltGroove, rowFound, kNoLength);
  take(groove, MemberCount<VBeltGroove>());

  // The spline's pitches are per inch and its module in millimetres whatever
  // the unit.
  RecordMembers<SplineData> spline("SplineData", [](DesignRecord& d) -> SplineData& { return d.spline; });
  spline.M(SplineData, Pitch, kNoLength).M(SplineData, SplinePitchDiameter, kIsLength)
      .M(SplineData, SplineBaseDiameter, kIsLength).M(SplineData, SplineBasicSpaceWidth, kIsLength)
      .M(SplineData, SplineModelSpaceWidth, kIsLength).M(SplineData, SplineModelToothThickness, kIsLength)
      .M(SplineData, SplineFormDiameterInt, kIsLength).M(SplineData, SplineFormDiameterExt, kIsLength)
      .M(SplineData, SplineCircularPitch, kIsLength).M(SplineData, SplinePressureAngle, kNoLength)
      .M(SplineData, SplineFormClearance, kIsLength).M(SplineData, SplineToothClearance, kIsLength)
      .M(SplineData, SplineMaxActualClearance, kIsLength).M(SplineData, SplineMinActualClearance, kIsLength)
      .M(SplineData, SplineOD, kIsLength).M(SplineData, SplineLengthInt, kIsLength)
      .M(SplineData, SplineLengthExt, kIsLength).M(SplineData, SplinePinDiameterInt, kIsLength)
      .M(SplineData, SplinePinDiameterExt, kIsLength).M(SplineData, SplineBasicSpaceWidthMetric, kIsLength)
      .M(SplineData, SplineEffectiveClearance, kIsLength).M(SplineData, SplineMaxEffectiveClearance, kIsLength)
      .M(SplineData, SplineMinEffectiveClearance, kIsLength).M(SplineData, SplineMinorDiaIntMin, kIsLength)
      .M(SplineData, SplineMinorDiaIntMax, kIsLength).M(SplineData, SplineMajorDiaIntMax, kIsLength)
      .M(SplineData, SplineMajorDiaIntMin, kIsLength).M(SplineData, SplineMajorDiaExtMin, kIsLength)
      .M(SplineData, SplineMajorDiaExtMax, kIsLength).M(SplineData, SplineMinorDiaExtMin, kIsLength)
      .M(SplineData, SplineMinorDiaExtMax, kIsLength).M(SplineData, SplineToothThicknessActMax, kIsLength)
      .M(SplineData, SplineToothThicknessActMin, kIsLength).M(SplineData, SplineToothThicknessEffMax, kIsLength)
      .M(SplineData, SplineToothThicknessEffMin, kIsLength).M(SplineData, SplineTotalTolerance, kIsLength)
      .M(SplineData, SplineSpaceWidthActMax, kIsLength).M(SplineData, SplineSpaceWidthActMin, kIsLength)
      .M(SplineData, SplineSpaceWidthEffMin, kIsLength).M(SplineData, SplineSpaceWidthEffMax, kIsLength)
      .M(SplineData, SplineEffVariationInt, kIsLength).M(SplineData, SplineEffVariationExt, kIsLength)
      .M(SplineData, SplineTotalIndexVariationMetric, kIsLength).M(SplineData, SplineTotalIndexVariationExt, kIsLength)
      .M(SplineData, SplineTotalIndexVariationInt, kIsLength).M(SplineData, SplineTotalProfileVariation, kIsLength)
      .M(SplineData, SplineProfileVariationPos, kIsLength).M(SplineData, SplineProfileVariationNeg, kIsLength)
      .M(SplineData, SplineLeadVariationIntMetric, kIsLength).M(SplineData, SplineLeadVariationExtMetric, kIsLength)
      .M(SplineData, SplineLeadVariationInt, kIsLength).M(SplineData, SplineLeadVariationExt, kIsLength)
      .M(SplineData, SplineProfileToleranceFactor, kIsLength).M(SplineData, SplineMachiningToleranceInt, kIsLength)
      .M(SplineData, SplineMachiningToleranceExt, kIsLength).M(SplineData, SplineOverPinsMin, kIsLength)
      .M(SplineData, SplineOverPinsMax, kIsLength).M(SplineData, SplineBetweenPinsMax, kIsLength)
      .M(SplineData, SplineBetweenPinsMin, kIsLength).M(SplineData, intSplineClass, kNoLength)
      .M(SplineData, intSplineInternal, kNoLength).M(SplineData, SplinePressureAngleStyle, kNoLength)
      .M(SplineData, intSplineTeeth, kNoLength)
      .M(SplineData, intSplineFit, kNoLength).M(SplineData, blnSplineExternal, kNoLength)
      .M(SplineData, SplineMembers, kNoLength).M(SplineData, SplineSheetLimitsHeld, kNoLength)
      .M(SplineData, intSplineToothCreation, kNoLength).M(SplineData, SplineFilletRadius, kIsLength)
      .M(SplineData, SplineStandard, kNoLength).M(SplineData, SplineTypedLimits, kNoLength);
  take(spline, MemberCount<SplineData>());

  // The key's width and height are held in inches whatever the unit.
  RecordMembers<KeyRecord> key("KeyRecord", [](DesignRecord& d) -> KeyRecord& { return d.mounting; });
  key.M(KeyRecord, KeyseatDepth, kIsLength).M(KeyRecord, SetScrewDiameter, kIsLength)
      .M(KeyRecord, SetScrewTapDrill, kIsLength).M(KeyRecord, KeyWidth, kNoLength).M(KeyRecord, KeyHeight, kNoLength)
      .M(KeyRecord, SetScrewTap, kNoLength);
  take(key, MemberCount<KeyRecord>());
  RecordMembers<CurrentMounting> mounting("CurrentMounting",
                                          [](DesignRecord& d) -> CurrentMounting& { return d.mounting; });
  mounting.M(CurrentMounting, BoreDiameter, kIsLength).M(CurrentMounting, HubDiameter, kIsLength)
      .M(CurrentMounting, HubProjection, kIsLength).M(CurrentMounting, HubFillet, kIsLength)
      .M(CurrentMounting, MountingStyle, kNoLength).M(CurrentMounting, FirstSideHub, kNoLength)
      .M(CurrentMounting, Hub, kNoLength).M(CurrentMounting, SetScrew, kNoLength)
      .M(CurrentMounting, TaperBushing, kNoLength)
      .M(CurrentMounting, BevelGearHubDiameter, kIsLength).M(CurrentMounting, BevelPinionHubDiameter, kIsLength)
      .M(CurrentMounting, BevelGearHubProjection, kIsLength).M(CurrentMounting, BevelPinionHubProjection, kIsLength)
      .M(CurrentMounting, BevelGearHubFillet, kIsLength).M(CurrentMounting, BevelPinionHubFillet, kIsLength);
  take(mounting, MemberCount<CurrentMounting>() - 1);  // its key record is listed above

  RecordMembers<MountingPageState> page("MountingPageState",
                                        [](DesignRecord& d) -> MountingPageState& { return d.mountingPage; });
  page.M(MountingPageState, PreviousTab, kNoLength).M(MountingPageState, MountingPartTab, kNoLength)
      .M(MountingPageState, ActiveHubSide, kNoLength);
  take(page, MemberCount<MountingPageState>());

  // Every slot of MountingSlots is one MountingSlot, marked alike.
  using SlotPlace = MountingSlot& (*)(DesignRecord&);
  const auto slot = [&take](const char* name, SlotPlace place) {
    RecordMembers<MountingSlot> s(std::string("MountingSlots::") + name, place);
    s.M(MountingSlot, bore, kIsLength).M(MountingSlot, hubDiameter, kIsLength)
        .M(MountingSlot, hubProjection, kIsLength).M(MountingSlot, hubFillet, kIsLength)
        .M(MountingSlot, hub, kNoLength).M(MountingSlot, mountingStyle, kNoLength)
        .M(MountingSlot, setScrew, kNoLength).M(MountingSlot, taperBushing, kNoLength);
    take(s, MemberCount<MountingSlot>());
  };
  slot("SpurPinion", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.SpurPinion; });
  slot("SpurGear", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.SpurGear; });
  slot("BevelPinion", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.BevelPinion; });
  slot("BevelGear", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.BevelGear; });
  slot("Sprocket", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.Sprocket; });
  slot("GearBelt", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.GearBelt; });
  slot("BeltPulley", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.BeltPulley; });
  slot("WormGear", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.WormGear; });
  slot("Worm", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.Worm; });
  slot("Spline", [](DesignRecord& d) -> MountingSlot& { return d.mountingSlots.Spline; });
  EXPECT_EQ(MemberCount<MountingSlots>(), 10u) << "MountingSlots has a slot this table does not list";

  RecordMembers<BushingData> bushing("BushingData", [](DesignRecord& d) -> BushingData& { return d.bushing; });
  bushing.M(BushingData, BushingBoreDiameter, kIsLength).M(BushingData, BushingKeywayLength, kIsLength)
      .M(BushingData, BushingKeywayWidth, kIsLength).M(BushingData, BushingScrewCount, kNoLength)
      .M(BushingData, BushingThreadDepth, kIsLength).M(BushingData, BushingHoleCircle, kIsLength)
      .M(BushingData, BushingKeywayAngle, kNoLength).M(BushingData, BushingScrewDiameter, kIsLength)
      .M(BushingData, BushingTapDrill, kIsLength).M(BushingData, BushingHubDiameter, kIsLength)
      .M(BushingData, BushingRemovalHoleDiameter, kIsLength).M(BushingData, BushingRemovalHoleDepth, kIsLength)
      .M(BushingData, BushingBoreDepth, kIsLength).M(BushingData, BushingTaperAngle, kNoLength)
      .M(BushingData, BushingTapText, kNoLength).M(BushingData, BushingHoleLayout, kNoLength);
  take(bushing, MemberCount<BushingData>());

  RecordMembers<PinCalculator> pins("PinCalculator", [](DesignRecord& d) -> PinCalculator& { return d.pins; });
  pins.M(PinCalculator, PinDiameter, kIsLength).M(PinCalculator, Measurement, kIsLength);
  take(pins, MemberCount<PinCalculator>());

  // The design is these records and nothing else.
  EXPECT_EQ(MemberCount<DesignRecord>(), 18u) << "the design has a record this table does not list";
  return all;
}
#undef M

}  // namespace rovindel::testing
