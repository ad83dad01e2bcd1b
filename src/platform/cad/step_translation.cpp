// The translator's module: the kernel's STEP translator and nothing else.
#include "platform/cad/step_translation.h"

#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Controller.hxx>
#include <STEPControl_Writer.hxx>
#include <StepAP214.hxx>
#include <StepAP214_Protocol.hxx>
#include <StepBasic_Product.hxx>
#include <StepBasic_ProductDefinition.hxx>
#include <StepBasic_ProductDefinitionFormation.hxx>
#include <StepData_StepModel.hxx>
#include <StepData_StepWriter.hxx>
#include <StepRepr_ProductDefinitionShape.hxx>
#include <StepRepr_PropertyDefinition.hxx>
#include <StepShape_ManifoldSolidBrep.hxx>
#include <StepShape_ShapeDefinitionRepresentation.hxx>
#include <Standard_Failure.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>
#include <XSControl_TransferWriter.hxx>
#include <XSControl_WorkSession.hxx>

#include <memory>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/cad/kernel_leaks.h"

namespace rovindel::cad {

namespace {

// The translator's settings are the kernel's globals: set once for the
// process, before the first file, so that no save changes them under another.
// A single solid is written as a plain product, a compound of placed parts as
// an assembly.
void PrepareStepTranslator() {
  static std::once_flag prepared;
  std::call_once(prepared, [] {
    // The kernel reports its translation on standard output; nobody reads it.
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    STEPControl_Controller::Init();
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetCVal("write.step.unit", "MM");
    Interface_Static::SetIVal("write.step.assembly", 2);
    // Each edge's curve on its faces is left for the reader to find again,
    // as STEP allows: its 3-D curve is exact, and the curves on the surfaces
    // would make up half the file.
    Interface_Static::SetIVal("write.surfacecurve.mode", 0);
  });
}

// The product a transferred shape became, to give it its name.
Handle(StepBasic_Product) ProductOf(const STEPControl_Writer& writer, const TopoDS_Shape& shape) {
  const Handle(Transfer_FinderProcess) process = writer.WS()->TransferWriter()->FinderProcess();
  Handle(StepShape_ShapeDefinitionRepresentation) representation;
  if (!process->FindTypedTransient(TransferBRep::ShapeMapper(process, shape),
                                   STANDARD_TYPE(StepShape_ShapeDefinitionRepresentation), representation))
    return nullptr;
  const Handle(StepRepr_PropertyDefinition) definition = representation->Definition().PropertyDefinition();
  if (definition.IsNull()) return nullptr;
  const Handle(StepBasic_ProductDefinition) product = definition->Definition().ProductDefinition();
  if (product.IsNull() || product->Formation().IsNull()) return nullptr;
  return product->Formation()->OfProduct();
}

// The writer numbers the names it is given; a product is named by ours alone.
void NameProduct(const STEPControl_Writer& writer, const TopoDS_Shape& shape, const std::string& name) {
  const Handle(StepBasic_Product) product = ProductOf(writer, shape);
  if (product.IsNull()) return;
  const Handle(TCollection_HAsciiString) text = new TCollection_HAsciiString(name.c_str());
  product->SetId(text);
  product->SetName(text);
}

// Whether the translation holds a solid: one the kernel finds faulty may
// come out as nothing but the file's header and context.
bool HoldsSolid(const StepData_StepModel& model) {
  for (Standard_Integer i = 1; i <= model.NbEntities(); ++i)
    if (model.Value(i)->IsKind(STANDARD_TYPE(StepShape_ManifoldSolidBrep))) return true;
  return false;
}

// A translation's model and its printed lines. Freeing their tens of
// thousands of entities costs a tenth of making them, and a command ends
// soon after its files are written: the last translation is set aside and
// freed only when the next one starts, never at exit, unless the leak
// checker is to see everything freed.
struct StepTranslation {
  STEPControl_Writer writer;
  std::optional<StepData_StepWriter> printer;
};

}  // namespace

}  // namespace rovindel::cad

// The translated model is printed straight into the text the caller writes.
// Neither the transfer nor the printing builds the work session's reference
// graph of the model or checks every entity again: that costs more than the
// translation and serves only its own file writing. The translator's tables
// are shared by every writer of the process, so one file is translated at a
// time.
extern "C" __attribute__((visibility("default"))) void rovindel_cad_step_translate(
    const TopoDS_Shape& shape, const std::vector<rovindel::cad::NamedShape>& names, std::string& text) {
  using namespace rovindel::cad;
  PrepareStepTranslator();
  text.clear();
  static std::mutex translating;
  const std::lock_guard lock(translating);
  static auto* const lastTranslation = new std::unique_ptr<StepTranslation>();
  lastTranslation->reset();
  auto translation = std::make_unique<StepTranslation>();
  try {
    STEPControl_Writer& writer = translation->writer;
    if (writer.Transfer(shape, STEPControl_AsIs, Standard_False) == IFSelect_RetDone) {
      for (const NamedShape& named : names) NameProduct(writer, named.shape, named.name);
      if (HoldsSolid(*writer.Model())) {
        StepData_StepWriter& printer = translation->printer.emplace(writer.Model());
        printer.SendModel(StepAP214::Protocol());
        std::ostringstream printed;
        if (printer.Print(printed)) text = std::move(printed).str();
      }
    }
  } catch (const Standard_Failure&) {
    text.clear();
  }
  if (!kKernelLeaksChecked) *lastTranslation = std::move(translation);
}
