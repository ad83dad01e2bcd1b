// Everything a document holds that the add-in can select or name: features,
// sketch segments and points, dimensions, and an assembly's components. The add-in calls some members on
// whatever object it holds, as it called the host by member name; an object
// that lacks the member fails with error 438, as the host's did.
#pragma once

#include <string>

namespace rovindel::cad {

class Annotation;
class Document;

// Ids run from 1; the cap leaves room for every id a session can still make.
inline constexpr int kLargestEntityId = 1'000'000'000;

enum class EntityKind { Feature, SketchSegment, SketchPoint, Dimension, Component };

class Entity {
 public:
  Entity(Document& document, int id) : document_(document), id_(id) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  virtual EntityKind Kind() const = 0;
  virtual std::string Name() const = 0;
  // The name selections and lookups use from outside its container:
  // "Line1@Sketch2", "D1@Sketch2"; a feature's name alone.
  virtual std::string FullName() const { return Name(); }

  // Unique in the document for its lifetime; files refer to entities by it.
  int Id() const { return id_; }
  Document& GetDocument() const { return document_; }

  virtual void SetName(const std::string& name);
  virtual bool ConstructionGeometry() const;
  virtual void SetConstructionGeometry(bool construction);
  virtual Annotation* GetAnnotation();
  // Selects this entity with the mark, replacing the selection unless append.
  bool Select2(bool append, int mark);

 private:
  Document& document_;
  int id_;
};

}  // namespace rovindel::cad
