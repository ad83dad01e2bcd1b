// A part document of the CAD layer: the feature tree, the open sketch, the
// selection list with marks, custom properties per configuration, the
// document units and switches. Every operation is here once; where the
// add-in has an older and a newer form of a call, both are thin entry points
// onto the one operation. Lengths are metres, angles radians. A failing call
// throws RuntimeError (numbers in errors.h); a call the host answered with
// "nothing" or False answers the same here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/assembly.h"
#include "platform/cad/default_names.h"
#include "platform/cad/dimension.h"
#include "platform/cad/entity.h"
#include "platform/cad/feature.h"
#include "platform/cad/geometry.h"
#include "platform/cad/sketch.h"

namespace rovindel::cad {

enum class DocumentType { Part = 1, Assembly = 2, Drawing = 3 };

// Custom property type codes.
inline constexpr int kPropertyText = 30;
inline constexpr int kPropertyNumber = 3;
inline constexpr int kPropertyYesNo = 11;

struct CustomProperty {
  std::string name;
  int type = kPropertyText;
  std::string value;
};

// The document's units call, as given: unit code (0 mm, 1 cm, 2 m, 3 in,
// 4 ft), fraction base, fraction denominator, decimal places, rounding.
struct DocumentUnits {
  int16_t unit = 0;
  int16_t fractionBase = 1;
  int16_t fractionDenominator = 4;
  int16_t decimalPlaces = 2;
  bool roundToFraction = false;
  bool operator==(const DocumentUnits&) const = default;
};

// In an assembly a plane or axis of a component's part is selected through
// the component, which places it.
struct SelectedItem {
  Entity* entity = nullptr;
  int mark = 0;
  Component* component = nullptr;
};

class Document;
class SolidCache;

// The document's selection list, read as the host's selection manager read
// it: items numbered from 1.
class SelectionManager {
 public:
  explicit SelectionManager(Document& document) : document_(document) {}
  int GetSelectedObjectCount() const;
  // The item's object; nothing outside the list. With mark >= 0 only items
  // of that mark count.
  Entity* GetSelectedObject3(int index, int mark = -1) const;
  Entity* GetSelectedObject2(int index) const { return GetSelectedObject3(index); }
  int GetSelectedObjectMark(int index) const;
  // The selection type text of the item ("SKETCHSEGMENT"); empty outside the list.
  std::string GetSelectedObjectType(int index) const;

 private:
  Document& document_;
};

// The document's extension: the select call with append and mark.
class ModelDocExtension {
 public:
  explicit ModelDocExtension(Document& document) : document_(document) {}
  bool SelectByID2(const std::string& name, const std::string& type, double x, double y, double z, bool append,
                   int mark, const void* callout = nullptr, int selectOption = 0);
  // Deletes the selected features, with the sketch relations that pin to
  // them. False, and nothing deleted, when nothing deletable is selected or
  // another feature is still made from one of them (a sketch its cut uses).
  bool DeleteSelection2(int options);
  // Moves the feature `moved` to stand right after `after` in the tree.
  // False, and nothing moved, where either is not there, they are one, or
  // the move would put a feature before one it is made from.
  bool ReorderFeature(const std::string& moved, const std::string& after);

 private:
  Document& document_;
};

// The document's feature manager: the forms of feature calls that return
// the new feature.
class FeatureManager {
 public:
  explicit FeatureManager(Document& document) : document_(document) {}
  Feature* FeatureCircularPattern(int count, double spacing, bool flipDirection, const std::string& dName,
                                  bool geometryPattern);
  Feature* FeatureLinearPattern(int count1, double spacing1, int count2, double spacing2, bool flip1, bool flip2,
                                const std::string& dName1, const std::string& dName2, bool geometryPattern);
  // The sweep cut's newest form: sixteen flags, recorded as given.
  Feature* InsertCutSwept(std::initializer_list<bool> flags);
  // The sweep cut's form of the latest hosts: nineteen arguments, recorded
  // as given.
  Feature* InsertCutSwept4(std::initializer_list<int> arguments);

 private:
  Document& document_;
};

// The view of the document: only its frame state is kept.
struct ModelView {
  int FrameState = 0;
};

// A note placed in a part or a drawing. Its text may link custom properties:
// $PRP:"name" in a part, $PRPSHEET:"name" in a drawing.
struct Note {
  std::string name;
  std::string text;
};

// A file kept whole inside the document (a workbook), with the name it came
// from.
struct EmbeddedObject {
  std::string name;
  std::string fileName;
  std::string content;
};

class Document {
 public:
  // A document with an empty tree, named by the host's language and version.
  Document(DocumentType type, Language language, int majorVersion);
  // A new part as the layer's default template makes it: the annotations
  // folder, the three main planes and the origin.
  static std::unique_ptr<Document> NewPart(Language language, int majorVersion);
  // A new assembly: the same planes and origin, and no components.
  static std::unique_ptr<Document> NewAssembly(Language language, int majorVersion);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Identity and files.
  int GetType() const { return static_cast<int>(type_); }
  Language NamingLanguage() const { return language_; }
  int NamingVersion() const { return majorVersion_; }
  const std::filesystem::path& GetPathName() const { return path_; }
  void SetPathName(std::filesystem::path path) { path_ = std::move(path); }
  // The name of the file without its extension; empty while unsaved.
  std::string Title() const { return path_.stem().string(); }
  // Writes the document as JSON, whole or not at all (error 75), and keeps
  // the path.
  void SaveAs(const std::filesystem::path& path);

  // The feature tree, in creation order.
  const std::vector<std::unique_ptr<Feature>>& Features() const { return features_; }
  Feature* FirstFeature() const { return features_.empty() ? nullptr : features_.front().get(); }
  Feature* FeatureByName(const std::string& name) const;
  // 0 is the newest feature, 1 the one before it; nothing past the first.
  Feature* FeatureByPositionReverse(int position) const;
  Entity* EntityById(int id) const;

  // Sketching. The sketch toggle opens a sketch on the selected plane (the
  // first plane when none is selected) or closes the open one; closing leaves
  // the sketch selected, ready for a feature.
  bool InsertSketch();
  // Opens the selected sketch for editing, or closes the open one.
  bool EditSketch();
  Sketch* GetActiveSketch() const { return activeSketch_; }
  // Sketch entities take the open sketch's coordinates (z is ignored) and
  // become the selection. Without an open sketch they fail with error 91.
  SketchSegment* CreateLine(double x1, double y1, double z1, double x2, double y2, double z2);
  SketchSegment* CreateCenterLine(double x1, double y1, double z1, double x2, double y2, double z2);
  SketchSegment* CreateCircle(double xc, double yc, double zc, double xp, double yp, double zp);
  SketchSegment* CreateCircleByRadius(double xc, double yc, double zc, double radius);
  SketchSegment* Create3PointArc(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                 double y3, double z3);
  // direction 1 turns counter-clockwise from start to end, -1 clockwise.
  SketchSegment* CreateArc(double xc, double yc, double zc, double x1, double y1, double z1, double x2, double y2,
                           double z2, int16_t direction);
  SketchPoint* CreatePoint(double x, double y, double z);
  // One fit point of a spline; the point given with 0 still to come ends it.
  bool SketchSpline(int pointsToCome, double x, double y, double z);
  // Adds the relation to the selected sketch entities; False when they do
  // not suit it. An unknown relation fails with error 5. "sgATPIERCE" takes
  // a sketch point and a curve through points, and holds only where the
  // curve passes through the sketch's plane within kCurveTolerance of the
  // point.
  bool SketchAddConstraints(const std::string& relation);
  // Rounds the corner between the two selected lines.
  bool SketchFillet(double radius);
  // Sets the fit tolerance of the selected splines.
  bool SketchSplineTolerance(double tolerance);
  // Dynamic mirroring in the open sketch: while it is on, every line, arc,
  // circle and spline drawn gets its mirror image about the line that was
  // selected when it was switched on, and both are selected. SketchMirror is
  // the older call, which switches it over; SetDynamicMirror the newer one.
  // Both answer whether it is on afterwards; without a selected line it stays
  // off. Closing the sketch ends it.
  bool SketchMirror();
  bool SetDynamicMirror(bool on);

  // Dimensions on the selected sketch entities, with the text at (x, y, z).
  // The older forms return nothing and leave the new dimension selected; the
  // newer ones (ending in 2) return it. Entities the kind cannot measure give
  // no dimension.
  void AddDimension(double x, double y, double z);
  Dimension* AddDimension2(double x, double y, double z);
  void AddDiameterDimension(double x, double y, double z);
  Dimension* AddDiameterDimension2(double x, double y, double z);
  void AddHorizontalDimension(double x, double y, double z);
  Dimension* AddHorizontalDimension2(double x, double y, double z);
  void AddVerticalDimension(double x, double y, double z);
  Dimension* AddVerticalDimension2(double x, double y, double z);
  // A dimension by its full name, "D1@Sketch1"; nothing when there is none.
  Dimension* Parameter(const std::string& fullName) const;

  // Reference geometry from the selection: an axis through two planes, a
  // point and a plane (along the plane's normal) or two points; a plane
  // turned by `angle` about the selected axis from the selected plane.
  bool InsertAxis();
  Feature* CreatePlaneAtAngle(double angle, bool flip);
  void CreatePlaneAtAngleOld(double angle, bool flip) { CreatePlaneAtAngle(angle, flip); }
  // A plane parallel to the selected plane, `distance` along its normal;
  // `sameSide` False puts it on the other side.
  Feature* CreatePlaneAtOffset(double distance, bool sameSide);

  // Extrusions of the open sketch (closed first) or of the selected sketch.
  // End conditions: 0 blind, 1 through all, 6 mid plane. A draft leans the
  // side faces by its angle (lines and arcs only): drafted inward, an
  // extrusion narrows away from its sketch and a cut widens; outward, the
  // other way round.
  Feature* FeatureExtrusion(bool singleDirection, bool flip, bool reverseDirection, int endCondition1,
                            int endCondition2, double depth1, double depth2, bool draft1, bool draft2,
                            bool draftInward1, bool draftInward2, double draftAngle1, double draftAngle2,
                            bool offsetReverse1, bool offsetReverse2);
  void FeatureCut(bool singleDirection, bool flip, bool reverseDirection, int endCondition1, int endCondition2,
                  double depth1, double depth2, bool draft1, bool draft2, bool draftInward1, bool draftInward2,
                  double draftAngle1, double draftAngle2, bool offsetReverse1, bool offsetReverse2);
  void FeatureCut2(bool singleDirection, bool flip, bool reverseDirection, int endCondition1, int endCondition2,
                   double depth1, double depth2, bool draft1, bool draft2, bool draftInward1, bool draftInward2,
                   double draftAngle1, double draftAngle2, bool offsetReverse1, bool offsetReverse2,
                   bool normalCut);
  Feature* FeatureCut3(bool singleDirection, bool flip, bool reverseDirection, int endCondition1, int endCondition2,
                       double depth1, double depth2, bool draft1, bool draft2, bool draftInward1, bool draftInward2,
                       double draftAngle1, double draftAngle2, bool offsetReverse1, bool offsetReverse2,
                       bool normalCut);
  // Revolves of the open or selected sketch about the selected axis, or a
  // centre line of the sketch selected beside it, or else its first centre
  // line.
  Feature* FeatureRevolve(double angle, bool reverseDirection, double angle2, int revolveType);
  Feature* FeatureRevolveCut(double angle, bool reverseDirection, double angle2, int revolveType);

  // A helix on the circle of the open sketch (closed first) or of the
  // selected sketch.
  Feature* InsertHelix(bool variablePitch, bool clockwise, bool tapered, bool outward, int definedBy, double height,
                       double pitch, double revolutions, double taperAngle, double startAngle);

  // Sweep cuts of the profile sketch (mark 1, else the selected sketch) along
  // the selected helix (mark 4, else any selected one); a selected axis is
  // kept as the sweep's guide. With curves through points selected with
  // mark 2 the cut follows those guide curves instead: each must pierce a
  // point of the profile, and the profile is carried along them so that
  // every pierced point stays on its own curve (see solid.h). Nothing when a
  // marked curve pierces no point of the profile. The older forms return nothing; each form
  // takes its own count of flags (5, 13; 16 on the feature manager), which
  // the feature records as given. A wrong count fails with error 450.
  void InsertCutSwept(std::initializer_list<int> flags);
  void InsertCutSwept2(std::initializer_list<bool> flags);

  // A cut lofted through the sketches selected with mark 1, in the order
  // they were selected: the first a closed profile, each later one a
  // profile or a sketch of one point, where the loft ends in a vertex. The
  // faces run straight from each edge to the next section (a ruled loft), so
  // a loft to a point is exact. The flags are recorded as given. Nothing
  // when fewer than two sketches are marked or there is no body.
  Feature* InsertCutBlend(bool closed, bool keepTangency, bool forceNonRational, double tessToleranceFactor,
                          int startMatchingType, int endMatchingType);

  // A 3-D curve through points: begin, add each point (model coordinates),
  // end. The curve passes through every point (curve_through_points.h) and
  // is named with the host's curve word and a running number ("Curve1").
  // Adding a point without a curve begun fails with error 91; ending gives
  // nothing, and makes no curve, when the points make none.
  bool InsertCurveFileBegin();
  bool InsertCurveFilePoint(double x, double y, double z);
  Feature* InsertCurveFileEnd();

  // Circular pattern of the selected body features about the selected axis;
  // `spacing` is the angle between instances. The document form returns
  // nothing; the newest feature is the pattern when one was made.
  void FeatureCircularPattern(int count, double spacing, bool flipDirection, const std::string& dName);

  // Suppression of the selected features.
  bool EditSuppress();
  bool EditUnsuppress();
  // Deletes the selected segments and points of the open sketch (what they
  // alone defined and what refers to them goes too); other selected entities
  // stay. False when the open sketch had none selected.
  bool EditDelete();
  // Hides the selected sketches and reference curves.
  bool BlankSelection();
  bool EditRebuild();
  int RebuildCount() const { return rebuildCount_; }
  // The document's repaint; nothing of the model changes.
  void Refresh() { ++refreshCount_; }
  int RefreshCount() const { return refreshCount_; }

  // Selection. A name and a type text pick the entity; see Select for the
  // rules. Marks tell the entities of one call apart.
  void ClearSelection2(bool all = true);
  bool SelectByID(const std::string& name, const std::string& type, double x, double y, double z);
  bool AndSelectByID(const std::string& name, const std::string& type, double x, double y, double z);
  bool SelectByMark(const std::string& name, const std::string& type, double x, double y, double z, int mark);
  bool AndSelectByMark(const std::string& name, const std::string& type, double x, double y, double z, int mark);
  // The one select operation. A non-empty name selects the entity of that
  // name and type; an empty name, or a sketch segment or point name that no
  // entity has, selects the nearest entity of the type to (x, y, z) in model
  // coordinates. A feature name that no feature has selects nothing.
  bool Select(const std::string& name, const std::string& type, double x, double y, double z, bool append, int mark);
  bool SelectEntity(Entity& entity, bool append, int mark, Component* through = nullptr);
  const std::vector<SelectedItem>& Selection() const { return selection_; }
  SelectionManager& GetSelectionManager() { return selectionManager_; }
  ModelDocExtension& Extension() { return extension_; }
  FeatureManager& GetFeatureManager() { return featureManager_; }
  // The selection type text an entity answers to.
  static std::string SelectionTypeOf(const Entity& entity);

  // Custom properties: the document's own under the empty configuration
  // name, and those of each configuration.
  std::vector<std::string> GetConfigurationNames() const { return configurations_; }
  bool AddCustomInfo3(const std::string& configuration, const std::string& name, int type,
                      const std::string& value);
  bool AddCustomInfo2(const std::string& name, int type, const std::string& value) {
    return AddCustomInfo3("", name, type, value);
  }
  // The value text; empty when the property is absent.
  std::string CustomInfo2(const std::string& configuration, const std::string& name) const;
  std::string CustomInfo(const std::string& name) const { return CustomInfo2("", name); }
  // Sets an existing property's value; a property that is absent stays absent.
  void SetCustomInfo2(const std::string& configuration, const std::string& name, const std::string& value);
  void SetCustomInfo(const std::string& name, const std::string& value) { SetCustomInfo2("", name, value); }
  std::vector<std::string> GetCustomInfoNames2(const std::string& configuration) const;
  int GetCustomInfoType3(const std::string& configuration, const std::string& name) const;
  bool DeleteCustomInfo2(const std::string& configuration, const std::string& name);
  const std::map<std::string, std::vector<CustomProperty>>& CustomProperties() const { return properties_; }

  // Notes and embedded objects, in the order they were placed. A note's
  // shown text has each link of the document's kind replaced by the
  // property's value (empty when there is none).
  Note* InsertNewNote3(const std::string& text, bool noLeader, bool bentLeader, int16_t arrowStyle,
                       int16_t leaderSide, int16_t angle, int16_t balloonStyle, int16_t balloonSize,
                       int16_t balloonText);
  // Fails with error 53 when the file cannot be read; nothing is placed then.
  EmbeddedObject* InsertObjectFromFile(const std::filesystem::path& file, bool link, double x, double y,
                                       int16_t displayAsIcon);
  const std::vector<Note>& Notes() const { return notes_; }
  const std::vector<EmbeddedObject>& EmbeddedObjects() const { return objects_; }
  std::string ShownText(const Note& note) const;
  // For the file reader.
  std::vector<Note>& MutableNotes() { return notes_; }
  std::vector<EmbeddedObject>& MutableEmbeddedObjects() { return objects_; }

  // Assemblies (error 5 in any other document). A part file is inserted
  // with a configuration it has at (x, y, z), its axes the assembly's; a
  // missing file fails with error 53 naming it. The first component is
  // fixed. "COMPONENT" selects a component by "G-1" or "G-1@A", "PLANE" and
  // "AXIS" a component's plane or axis by "Plane1@G-1@A".
  Component* AddComponent4(const std::filesystem::path& file, const std::string& configuration, double x, double y,
                           double z);
  // The selected components move freely with mates, or stay where they are.
  bool UnfixComponent();
  bool FixComponent();
  // A mate of the kind between the two selected entities, the second moving
  // when it can. The oldest form takes a distance and an angle; the newer
  // ones take the distance with its limits, the gear ratio, the angle with
  // its limits, and the newest whether it is for positioning only. Status 1
  // is success; a mate that cannot be made fails with error 5 naming it and
  // changes nothing.
  void AddMate(int kind, int alignment, bool flip, double distance, double angle);
  Mate* AddMate2(int kind, int alignment, bool flip, double distance, double distanceUpper, double distanceLower,
                 double ratioNumerator, double ratioDenominator, double angle, double angleUpper, double angleLower,
                 int& status);
  Mate* AddMate3(int kind, int alignment, bool flip, double distance, double distanceUpper, double distanceLower,
                 double ratioNumerator, double ratioDenominator, double angle, double angleUpper, double angleLower,
                 int& status, bool positioningOnly);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  Component* ComponentByName(const std::string& name) const;
  Component* ComponentById(int id) const;
  const std::vector<std::unique_ptr<Mate>>& Mates() const { return mates_; }
  Mate* MateByName(const std::string& name) const;
  // For the file reader.
  std::vector<std::unique_ptr<Component>>& MutableComponents() { return components_; }
  std::vector<std::unique_ptr<Mate>>& MutableMates() { return mates_; }

  // Units, switches and views.
  void SetUnits(int16_t unit, int16_t fractionBase, int16_t fractionDenominator, int16_t decimalPlaces,
                bool roundToFraction);
  const DocumentUnits& GetUnits() const { return units_; }
  bool GetAddToDB() const { return addToDB_; }
  void SetAddToDB(bool on) { addToDB_ = on; }
  void ShowNamedView2(const std::string& viewName, int viewId);
  void ViewZoomtofit2() {}
  const std::string& CurrentViewName() const { return viewName_; }
  ModelView* ActiveView() { return &view_; }

  // The body evaluated from the features, kept between queries (solid.h);
  // evaluation fills it when the solid is first needed.
  std::shared_ptr<SolidCache>& SolidState() const { return solid_; }

  // For the file reader: entity ids and default-name counters as stored.
  int NextId();
  void SetNextId(int id) { nextId_ = id; }
  std::map<std::string, int>& NameCounters() { return nameCounters_; }
  const std::map<std::string, int>& NameCounters() const { return nameCounters_; }
  Feature& AppendFeature(FeatureType type, const std::string& name, int id);
  void SetConfigurationNames(std::vector<std::string> names) { configurations_ = std::move(names); }
  std::map<std::string, std::vector<CustomProperty>>& MutableCustomProperties() { return properties_; }

 private:
  Feature& AddFeature(FeatureType type, NameKind kind);
  Feature& AddBodyFeature(FeatureType type, NameKind kind, const std::function<void(Feature&)>& define);
  std::string NextFeatureName(NameKind kind);
  Sketch& RequireActiveSketch() const;
  void SelectOnly(Entity& entity);
  Feature* TakeProfile();
  Dimension* AddDimensionOfKind(DimensionKind kind, const Vec3& textPosition);
  Feature* Extrude(bool cut, bool singleDirection, bool flip, bool reverseDirection, int endCondition1,
                   int endCondition2, double depth1, double depth2, bool draft1, bool draft2, bool draftInward1,
                   bool draftInward2, double draftAngle1, double draftAngle2, bool offsetReverse1,
                   bool offsetReverse2, bool normalCut);
  Feature* Revolve(bool cut, double angle, bool reverseDirection, double angle2, int revolveType);
  Feature* CutSweep(const std::string& form, const std::vector<int>& flags);
  Feature* CircularPattern(int count, double spacing, bool flipDirection, bool geometryPattern);
  bool DeleteSelectedFeatures();
  bool MoveFeatureAfter(const std::string& moved, const std::string& after);
  Feature* LinearPattern(int count1, double spacing1, int count2, double spacing2, bool flip1, bool flip2,
                         bool geometryPattern);
  std::vector<Feature*> SelectedFeatures(bool (*accept)(const Feature&)) const;
  void FinishSpline();
  void MirrorNew(SketchSegment& segment);
  std::vector<Entity*> Candidates(const std::string& type, bool everySketch = false) const;
  Entity* FindByName(const std::string& name, const std::string& type) const;
  bool SelectInAssembly(const std::string& name, const std::string& type, bool append, int mark);
  std::string NextMateName(MateKind kind);
  friend class FeatureManager;
  friend class ModelDocExtension;

  DocumentType type_;
  Language language_;
  int majorVersion_;
  std::filesystem::path path_;
  std::vector<std::unique_ptr<Feature>> features_;
  std::map<std::string, int> nameCounters_;  // by stem
  int nextId_ = 1;
  Sketch* activeSketch_ = nullptr;
  std::vector<Point2> pendingSpline_;
  std::optional<std::vector<Vec3>> pendingCurve_;
  SketchSegment* mirrorLine_ = nullptr;  // the open sketch's mirror line while mirroring is on
  std::vector<SelectedItem> selection_;
  SelectionManager selectionManager_{*this};
  ModelDocExtension extension_{*this};
  FeatureManager featureManager_{*this};
  std::vector<std::string> configurations_{"Default"};
  std::map<std::string, std::vector<CustomProperty>> properties_;  // by configuration, "" the document's own
  std::vector<Note> notes_;
  std::vector<EmbeddedObject> objects_;
  DocumentUnits units_;
  bool addToDB_ = false;
  std::string viewName_;
  ModelView view_;
  int rebuildCount_ = 0;
  int refreshCount_ = 0;
  mutable std::shared_ptr<SolidCache> solid_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Mate>> mates_;
};

}  // namespace rovindel::cad
