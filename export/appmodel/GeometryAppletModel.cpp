// The passes of an exported app's model over its objects, their names and the canvas fitting.
#include "export/appmodel/GeometryAppletModel.h"

#include <cmath>

#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/figure_engine.h"
#include "geometry/symbolic/SymVariableContext.h"

// The number is the list's size before the append, so the first object becomes JGOB0, and a name
// the object already had is overwritten. The returned pointer survives later additions: when the
// vector grows, only the owning pointers move.
AppletGeometryObject* AppletGeometryObjectList::Add(std::unique_ptr<AppletGeometryObject> object) {
  if (!object) return nullptr;
  CEString name;
  FormatString(name, L"JGOB%ld", static_cast<long>(objects_.size()));
  object->name = name;
  objects_.push_back(std::move(object));
  return objects_.back().get();
}

AppletGeometryObject* AppletGeometryObjectList::FindByGraphObject(const gobject* object) const {
  // Without this test a null argument would match the first object that has no graph object as its
  // key.
  if (!object) return nullptr;
  for (const auto& candidate : objects_)
    if (candidate->key.Get() == object) return candidate.get();
  return nullptr;
}

// Resetting one by one fixes the order of deletion, which the standard leaves open for a vector's
// own clear.
void AppletGeometryObjectList::Clear() {
  for (auto& object : objects_) object.reset();
  objects_.clear();
}

// The test must stay the same as in WriteInteractiveTraces, or the count would differ from the
// number of array entries written.
std::size_t AppletGeometryObjectList::CountPointTraces() const {
  std::size_t count = 0;
  for (const auto& object : objects_)
    if (auto* trace = dynamic_cast<const AppletGeometryPointTrace*>(object.get()))
      if (trace->tracedPoint) ++count;
  return count;
}

void AppletGeometryObjectList::WriteInteractiveTraces(CodeIndent& writer) const {
  std::int32_t index = 0;
  for (const auto& object : objects_)
    if (auto* trace = dynamic_cast<const AppletGeometryPointTrace*>(object.get()))
      if (trace->tracedPoint) trace->WriteInteractiveTrace(writer, index++);
}

void AppletGeometryObjectList::MarkFixedObjects(const SymScalarList& variables) {
  for (const auto& object : objects_) object->MarkFixedUnlessVariable(variables);
}

void AppletGeometryObjectList::NotifyModelBuilt(GeometryAppletModel& model) {
  for (const auto& object : objects_) object->OnModelBuilt(model);
}

void AppletGeometryObjectList::WriteMathematicaCompute(CodeIndent& writer) {
  for (const auto& object : objects_) object->WriteMathematicaCompute(writer);
}

void AppletGeometryObjectList::WriteMathematicaDeclarations(CodeIndent& writer) {
  for (const auto& object : objects_) object->WriteMathematicaDeclaration(writer);
}

// Each channel takes at least two hex digits, so 255, 128, 0 gives #ff8000. Nothing is clamped: a
// channel above 255 would print more digits and spoil the text.
CEString ColourHexText(std::int32_t red, std::int32_t green, std::int32_t blue) {
  CEString text;
  FormatString(text, L"#%.02x%.02x%.02x", static_cast<unsigned>(red), static_cast<unsigned>(green),
               static_cast<unsigned>(blue));
  return text;
}

// Gives only the list of numbers, so the caller adds whatever surrounds it. Red at transparency 25
// gives 255, 0, 0, 0.75; dividing by 100.0 keeps the fraction.
CEString ColourRgbaText(std::int32_t red, std::int32_t green, std::int32_t blue,
                        std::int32_t transparency) {
  CEString text;
  FormatString(text, L"%d, %d, %d, %.2f", static_cast<int>(red), static_cast<int>(green),
               static_cast<int>(blue), (100 - transparency) / 100.0);
  return text;
}

CEString ColourLuaText(std::int32_t red, std::int32_t green, std::int32_t blue) {
  CEString text;
  FormatString(text, L"{%d, %d, %d}", static_cast<int>(red), static_cast<int>(green),
               static_cast<int>(blue));
  return text;
}

ZQReal RegionAspectRatio(const s_region& region) {
  const ZQReal height = region.top - region.bottom;
  // A flat region would otherwise lead to a division by nearly zero. The absolute value below
  // keeps the ratio from going negative when the edges are swapped: 4 wide and 2 high gives 2
  // either way round.
  if (height.IsFinite() && std::fabs(height.value) < 1e-8) return ZQReal(1);
  return abs((region.right - region.left) * (ZQReal(1) / height));
}

// The coordinates and the visibility are written as functions, so the running program reads the
// point's current values on each call instead of those at set-up. Without a visibility condition
// the last function returns 1.
void AppletGeometryPointTrace::WriteInteractiveTrace(CodeIndent& writer, std::int32_t index) const {
  if (!tracedPoint) return;
  CEString number, width;
  FormatString(number, L"%d", static_cast<int>(index));
  FormatString(width, L"%d", static_cast<int>(lineWidth));
  // JavaScript wants no semicolon before the Y function's closing brace.
  writer.WriteLine(L"interactiveTraces[" + number +
                   L"] = new interactiveTrace(InteractiveTraceArrayMax,function() { return " +
                   tracedPoint->GetXName() + L";}, function() {return " + tracedPoint->GetYName() +
                   L"},\"" + ColourHexText(GetRed(), GetGreen(), GetBlue()) + L"\" , " + width +
                   L", function() {return " +
                   (HasVisibilityCondition() ? GetVisibilityName() : CEString(L"1")) + L";});");
}

std::unique_ptr<GeometryAppletModel> GeometryAppletModel::Create(figure_engine& engine) {
  // The constructor is private, so make_unique cannot reach it. The context pointer below stays
  // null if the engine's context is of another type.
  std::unique_ptr<GeometryAppletModel> model(new GeometryAppletModel());
  model->variableContext = dynamic_cast<SymVariableContext*>(engine.symbolic_context());
  return model;
}

GeometryAppletModel::~GeometryAppletModel() {
  // The item list holds no objects of its own: drop it before the objects go; the controls
  // may name objects, so they go after them, the read-outs before the inputs.
  itemObjects.clear();
  // Left to themselves, the members would be destroyed in reverse order of declaration, the
  // controls before the objects; the explicit calls are what turn this round.
  objects.Clear();
  outputs.Clear();
  inputs.Clear();
}

void GeometryAppletModel::AddItemObject(AppletGeometryObject* object) {
  if (object) itemObjects.push_back(object);
}

void GeometryAppletModel::WriteJavaDeclarations(CodeIndent& writer) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].WriteJavaDeclaration(writer);
}

// Unlike the JavaScript and Lua passes, this one also visits fixed and switched-off objects.
void GeometryAppletModel::WriteJavaCompute(CodeIndent& writer) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].WriteJavaCompute(writer);
}

// As the page: the visible items' objects are drawn, never a hidden item's, though its object
// is still computed for those that use it.
void GeometryAppletModel::WriteJavaDraw(const CEString& graphicsName, CodeIndent& writer) {
  for (AppletGeometryObject* object : itemObjects) object->WriteJavaDraw(graphicsName, writer);
}

void GeometryAppletModel::WriteJavaBounds(const CEString& boxName, CodeIndent& writer) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].WriteJavaBounds(boxName, writer);
}

// Fixed and switched-off objects are declared too, although the compute pass skips them, so their
// names still go through the declaration writers.
void GeometryAppletModel::WriteJavaScriptDeclarations(CodeIndent& writer,
                                                      CodeGenerator& generator) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    writer.WriteLine(L"// Declare " + objects[i].name);
    objects[i].WriteJavaScriptDeclaration(writer, generator);
  }
}

void GeometryAppletModel::WriteJavaScriptCompute(CodeIndent& writer) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // The bounds passes use the same test, so an object left out here is left out there as well.
    // Objects are taken in list order, which puts the code of one added earlier before that of one
    // added later.
    if (objects[i].fixed || objects[i].switchedOff) continue;
    writer.WriteLine(L"// Compute " + objects[i].name);
    objects[i].WriteJavaScriptCompute(writer);
  }
}

void GeometryAppletModel::WriteJavaScriptDraw(CodeIndent& writer) {
  for (AppletGeometryObject* object : itemObjects) {
    writer.WriteLine(L"// Draw " + object->name);
    object->WriteJavaScriptDraw(writer, L"ctx");
  }
}

// Two loops keep the order in the program: the bounds code of every ordinary extent comes before
// any infinite-line code. Merging them would mix the two.
void GeometryAppletModel::WriteJavaScriptBounds(CodeIndent& writer) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].fixed || objects[i].switchedOff) continue;
    writer.WriteLine(L"// Bounds " + objects[i].name);
    objects[i].WriteJavaScriptBounds(writer);
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].fixed || objects[i].switchedOff) continue;
    writer.WriteLine(L"// ILine Bounds " + objects[i].name);
    objects[i].WriteJavaScriptInfiniteLineBounds(writer);
  }
}

void GeometryAppletModel::CheckProgramNames(const SymScalarList& names) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].CheckProgramNames(names);
}

// Objects must already be in the list, as they are found by their graph object. A handle with no
// object, or whose object is not a point, is passed over, and marks set earlier are not cleared.
void GeometryAppletModel::MarkDragHandles(const std::vector<gobject_ptr>& handles) {
  for (const gobject_ptr& handle : handles)
    if (auto* point = dynamic_cast<AppletGeometryPoint*>(objects.FindByGraphObject(handle.Get())))
      point->draggable = true;
}

void GeometryAppletModel::WriteLuaDeclarations(CodeIndent& writer, CodeGenerator& generator) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    writer.WriteLine(L"-- Declare " + objects[i].name);
    objects[i].WriteLuaDeclaration(writer, generator);
  }
}

void GeometryAppletModel::WriteLuaCompute(CodeIndent& writer) {
  // Skipped as in JavaScript: a switched-off object's code may name what the program lacks.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].fixed || objects[i].switchedOff) continue;
    writer.WriteLine(L"-- Compute " + objects[i].name);
    objects[i].WriteLuaCompute(writer);
  }
}

void GeometryAppletModel::WriteLuaDraw(CodeIndent& writer) {
  for (AppletGeometryObject* object : itemObjects) {
    writer.WriteLine(L"-- Draw " + object->name);
    object->WriteLuaDraw(writer, L"ctx");
  }
}

// Follows the same two stages as WriteJavaScriptBounds, with the same objects skipped.
void GeometryAppletModel::WriteLuaBounds(CodeIndent& writer) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].fixed || objects[i].switchedOff) continue;
    writer.WriteLine(L"-- Bounds " + objects[i].name);
    objects[i].WriteLuaBounds(writer);
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (objects[i].fixed || objects[i].switchedOff) continue;
    writer.WriteLine(L"-- ILine Bounds " + objects[i].name);
    objects[i].WriteLuaInfiniteLineBounds(writer);
  }
}

void GeometryAppletModel::WriteMathematicaGraphics(CodeIndent& writer) {
  // The separators go between the primitives actually written: an object that writes nothing
  // (an arc, an axis, a trace) after the last one drawn would leave its comma before the brace.
  // Only the visible items' objects, as the page draws.
  std::size_t last = itemObjects.size();
  for (std::size_t i = 0; i < itemObjects.size(); ++i) {
    // The trial writer only shows whether the object produces text, and its output is thrown away.
    // Each object is thus asked twice and must write the same both times. If, of three items, the
    // third writes nothing, last ends at 1 and the second item goes without its comma.
    CodeIndent trial;
    trial.unit = writer.unit;
    trial.level = writer.level;
    itemObjects[i]->WriteMathematicaDraw(trial, true);
    if (!trial.text.empty()) last = i;
  }
  for (std::size_t i = 0; i < itemObjects.size(); ++i)
    itemObjects[i]->WriteMathematicaDraw(writer, i == last);
}

void GeometryAppletModel::WriteMathematicaShowOptions(CodeIndent& writer) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].WriteMathematicaShowOptions(writer);
}

void GeometryAppletModel::CollectObjectVariables(SymScalarList& variables) {
  for (std::size_t i = 0; i < objects.size(); ++i) objects[i].BuildFromSymbolic(variables);
}

void GeometryAppletModel::WriteJavaIncrement(const CEString& canvasName, CodeIndent& writer) {
  inputs.WriteJavaIncrement(canvasName, writer);
}

// The order of the appended expressions is the order of the outputs list, with a vector taking two
// places. An element's own additional expressions follow its value.
void GeometryAppletModel::CollectOutputExpressions(SymScalarList& expressions) {
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    UIElement& element = outputs[i];
    if (element.kind == UIElement::kScalar) {
      if (auto* scalar = dynamic_cast<ScalarUIElement*>(&element))
        expressions.Append(scalar->variable);
    } else if (auto* vector = dynamic_cast<VectorUIElement*>(&element)) {
      expressions.Append(vector->vector.GetX());
      expressions.Append(vector->vector.GetY());
    }
    element.CollectOutputExpressions(expressions);
  }
}

// Giving bounds also ends automatic sizing, after which the page canvas methods fit the canvas to
// an aspect ratio.
void GeometryAppletModel::SetBounds(const s_region& region) {
  bounds = region;
  boundsAutomatic = false;
}

void GeometryAppletModel::SetFixedBounds(const s_region& region) {
  fixedBounds = region;
  boundsAutomatic = false;
}

// Keeps the requested width unless the height is what limits the fit. For a 400 by 300 canvas,
// ratio 2 would need 600 across, so the width stays 400; ratio 1 needs only 300 and gives 300.
// Rounding up cannot pass the requested width, which is a whole number.
std::uint32_t GeometryAppletModel::PageCanvasWidth() const {
  if (boundsAutomatic) return canvasWidth;
  const double ratio = RegionAspectRatio(fixedBounds).value;
  const double width = canvasWidth, height = canvasHeight;
  if (ratio * height > width) return canvasWidth;
  return static_cast<std::uint32_t>(std::ceil(height * ratio));
}

// Shrinks the height only when the full height would need more width than there is: at 400 by 300,
// ratio 2 gives 400 / 2 = 200, while ratio 1 keeps 300. The division is reached only with a ratio
// above zero, since ratio times height has just exceeded the width.
std::uint32_t GeometryAppletModel::PageCanvasHeight() const {
  if (boundsAutomatic) return canvasHeight;
  const double ratio = RegionAspectRatio(bounds).value;
  const double width = canvasWidth, height = canvasHeight;
  if (ratio * height > width) return static_cast<std::uint32_t>(std::ceil(width / ratio));
  return canvasHeight;
}
