// The model of one exported app: its drawn objects and their code names, the page texts, the
// canvas and the world bounds, and the passes that let every object write its part.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/SymScalar.h"
#include "export/appmodel/AppletGeometryObject.h"
#include "export/appmodel/AppletGeometryPoint.h"
#include "export/appmodel/UIElementList.h"
#include "geometry/numeric/s_region.h"
#include "geometry/solver/AppletModel.h"

class figure_engine;
class SymVariableContext;

// Owns its objects and names them JGOB0, JGOB1, ... in the order they are added.
class AppletGeometryObjectList {
 public:
  // Names and appends the object; a null one is not stored. Answers the stored object.
  AppletGeometryObject* Add(std::unique_ptr<AppletGeometryObject> object);
  AppletGeometryObject* FindByGraphObject(const gobject* object) const;
  void MarkFixedObjects(const SymScalarList& variables);
  void NotifyModelBuilt(GeometryAppletModel& model);
  void WriteMathematicaCompute(CodeIndent& writer);
  void WriteMathematicaDeclarations(CodeIndent& writer);
  // Deletes the objects in creation order.
  void Clear();
  // The point traces with a traced point: a trace without one would leave a hole in the
  // program's trace array, so it is neither counted nor numbered.
  std::size_t CountPointTraces() const;
  // Each point trace's line of the JavaScript trace array, numbered from 0 in creation order.
  void WriteInteractiveTraces(CodeIndent& writer) const;

  std::size_t size() const { return objects_.size(); }
  bool empty() const { return objects_.empty(); }
  AppletGeometryObject& operator[](std::size_t index) const { return *objects_[index]; }

 private:
  std::vector<std::unique_ptr<AppletGeometryObject>> objects_;
};

// The colour texts the objects and the page share.
CEString ColourHexText(std::int32_t red, std::int32_t green, std::int32_t blue);
// The fourth value is the opacity (100 - transparency) / 100.
CEString ColourRgbaText(std::int32_t red, std::int32_t green, std::int32_t blue,
                        std::int32_t transparency);
CEString ColourLuaText(std::int32_t red, std::int32_t green, std::int32_t blue);
// Width over height; 1 for a rectangle of no height.
ZQReal RegionAspectRatio(const s_region& region);

// The trace a point leaves while the app runs. It is written only as its line of the JavaScript
// trace array: its draw, declaration and bounds writers write nothing in every target.
class AppletGeometryPointTrace : public AppletGeometryObject {
 public:
  void WriteJavaScriptDraw(CodeIndent& /*writer*/, const CEString& /*context*/) override {}
  void WriteLuaDraw(CodeIndent& /*writer*/, const CEString& /*context*/) override {}
  // Writes nothing without a traced point.
  void WriteInteractiveTrace(CodeIndent& writer, std::int32_t index) const;

  // Not owned: the model's object list holds it.
  AppletGeometryPoint* tracedPoint = nullptr;
};

class GeometryAppletModel : public AppletModel {
 public:
  // A model for the engine's figure; the caller owns it.
  static std::unique_ptr<GeometryAppletModel> Create(figure_engine& engine);
  ~GeometryAppletModel() override;

  void WriteJavaDeclarations(CodeIndent& writer);
  void WriteJavaCompute(CodeIndent& writer);
  void WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer);
  void WriteJavaBounds(const CEString& boxName, CodeIndent& writer);
  void WriteJavaScriptDeclarations(CodeIndent& writer, CodeGenerator& generator);
  void WriteJavaScriptCompute(CodeIndent& writer);
  void WriteJavaScriptDraw(CodeIndent& writer);
  void WriteJavaScriptBounds(CodeIndent& writer);
  void CheckProgramNames(const SymScalarList& names);
  // Sets the draggable mark of the points made for these graph objects.
  void MarkDragHandles(const std::vector<gobject_ptr>& handles);
  void WriteLuaDeclarations(CodeIndent& writer, CodeGenerator& generator);
  void WriteLuaCompute(CodeIndent& writer);
  void WriteLuaDraw(CodeIndent& writer);
  void WriteLuaBounds(CodeIndent& writer);
  void WriteMathematicaGraphics(CodeIndent& writer);
  void WriteMathematicaShowOptions(CodeIndent& writer);
  // The inputs' steps inside the Java program's increment function.
  void WriteJavaIncrement(const CEString& canvasName, CodeIndent& writer);
  void CollectObjectVariables(SymScalarList& variables);
  // Every read-out's value in list order: a scalar's expression, a vector's x then y.
  void CollectOutputExpressions(SymScalarList& expressions);
  void SetBounds(const s_region& region);
  void SetFixedBounds(const s_region& region);

  // The canvas on the page: the requested size while the bounds are automatic, else fitted to
  // the aspect of the given bounds.
  std::uint32_t PageCanvasWidth() const;
  std::uint32_t PageCanvasHeight() const;

  // Appends the top-level object of a visible item; a null one is not appended.
  void AddItemObject(AppletGeometryObject* object);

  // The controls and read-outs of the exported inputs and outputs, each made and appended to
  // its list (GeometryAppletModelControls.cpp).
  void AddTextInput(const SymScalar& variable, const CEString& label, ZQReal initialValue,
                    std::int32_t format);
  void AddFunctionTextInput(const SymScalar& variable, const CEString& label, bool multiline,
                            std::int32_t format);
  void AddSliderInput(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                      ZQReal initialValue, const CEString& label, std::int32_t animationMode,
                      std::int32_t animationDuration, std::int32_t format);
  void AddAdvanceButton(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                        ZQReal initialValue, const CEString& label, std::int32_t animationMode);
  void AddTimerInput(const SymScalar& variable, ZQReal minimum, ZQReal maximum, ZQReal initialValue,
                     std::int32_t animationMode, std::int32_t animationDuration,
                     std::int32_t format, std::int32_t timerStyle);
  void AddRandomInput(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                      ZQReal initialValue, std::int32_t format, ZQReal step);
  void AddMediaControls(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                        const CEString& label);
  void AddDraggablePointProportional(const SymScalar& variable, ZQReal minimum, ZQReal maximum,
                                     ZQReal initialValue, ZQReal handleSize,
                                     AppletGeometryObject* point, AppletGeometryObject* path,
                                     AppletGeometryObject* secondPoint);
  void AddDragHandleInput(const SymVector& vector, ZQReal handleSize, const gobject_ptr& point);
  void AddDefinedVelocityInput(const SymScalar& coordinate, const SymScalar& velocitySymbol,
                               const SymScalar& velocity, const SymScalar& acceleration,
                               bool inDegrees);
  void AddFreeAccelerationOutput(const SymScalar& coordinate, const SymScalar& acceleration,
                                 const CEString& velocityName, bool inDegrees);
  // A prescribed velocity whose coordinate also has an acceleration read-out leaves the state
  // to the read-out; the JavaScript writer asks once, before it writes.
  void PairMechanicsControls();
  // The read-outs work on deep copies, renamed with their place in the outputs list, so that an
  // export never changes the engine's expressions. False when the value cannot be copied; no
  // read-out is made then.
  bool AddTextOutputScalar(const SymScalar& value, const CEString& label, std::int32_t format,
                           bool button, bool mathematica);
  bool AddTextOutputVector(const SymVector& vector, const CEString& label, std::int32_t format,
                           bool button, bool mathematica);

  std::int32_t backgroundRed = 255, backgroundGreen = 255, backgroundBlue = 255;
  std::int32_t backgroundTransparency = 0;
  // Picture ids (vqImage_0, ...) to their PNG images in base64.
  std::map<CEString, CEString> imageData;
  std::int32_t pictureCounter = 0;
  AppletGeometryObjectList objects;
  // Not owned: the objects of the visible items in the order they were met, which the
  // draw passes of every target walk.
  std::vector<AppletGeometryObject*> itemObjects;
  UIElementList inputs;
  UIElementList outputs;
  bool boundsAutomatic = true;
  bool simulation = false;
  std::uint32_t canvasWidth = 0, canvasHeight = 0;
  CEString title, headerText, footerText;
  s_region bounds, fixedBounds;
  // The simulation's time variable; the integer 0 while no simulation runs.
  SymScalar timeVariable;
  // The engine's variables; not owned.
  SymVariableContext* variableContext = nullptr;

 private:
  GeometryAppletModel() = default;
};
