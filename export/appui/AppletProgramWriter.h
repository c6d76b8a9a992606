// The program writer of one exported app: the model it writes, the names the program computes,
// takes as inputs and shows, the texts every target prints them with, and the Mathematica
// DynamicModule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/CEString.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/SymScalarList.h"
#include "geometry/solver/AppProgramWriter.h"
#include "geometry/solver/gobject.h"

class GeometryAppletModel;
class UIElementList;

class AppletProgramWriter : public AppProgramWriter {
 public:
  enum class Target { kJavaOrMathematica, kJavaScript, kLua };

  // The Java applet's and the Mathematica module's writer (an empty name for Mathematica).
  AppletProgramWriter(const AppletModel& appModel, const std::wstring& name);
  // The JavaScript writer; the page's style sheet comes through SetPageOptions.
  AppletProgramWriter(const AppletModel& appModel, const std::wstring& name, bool fixedAspect,
                      bool credit);
  // The Lua writer.
  AppletProgramWriter(const AppletModel& appModel, const std::wstring& name, bool fixedAspect);

  // The style sheet's text when embed is set, else the name the page links it by.
  void SetPageOptions(const std::wstring& options, bool embed) override;
  // Leaves the program empty when the module would name something Mathematica cannot read.
  void WriteMathematicaApp(std::wstring& program) override;
  // The program, then the page's head and tail, which the export puts around the program and
  // the runtime script.
  void WriteJavaScriptApp(std::wstring& program, std::wstring& head, std::wstring& tail) override;
  void WriteLuaApp(std::wstring& program) override;
  void WriteJavaApp(std::wstring& program) override;

  // Fills the three name lists; false without a model to write.
  bool PrepareModel();
  // The DynamicModule; false, with nothing written, without a model.
  bool WriteMathematicaModule(CodeIndent& text);
  // The JavaScript program; false, with nothing written, without a model.
  bool WriteJavaScriptProgram(CodeIndent& text);
  // The page's head, which opens the script element, and its tail, which closes it.
  void WriteHtmlPage(CodeIndent& head, CodeIndent& tail);
  // The integration step, the reset and the data sets' clearing of a simulating model.
  void WriteJavaScriptSimulation(CodeIndent& text);
  // The handheld's Lua script; false, with nothing written, without a model.
  bool WriteLuaProgram(CodeIndent& text);
  // The applet class, then the canvas class; false, with nothing written, without a model.
  bool WriteJavaProgram(CodeIndent& text);
  void WriteJavaAppletClass(CodeIndent& text);
  void WriteJavaCanvasClass(CodeIndent& text);

  // Appends each value whose node the list does not hold yet.
  static void AddAllNew(SymScalarList& list, const SymScalarList& values);
  // A name as every target prints it, Lua's included.
  static CEString NameText(const SymScalar& value);
  // The value at export time, evaluated now: "0" when it is not finite, else 15 significant
  // digits.
  static CEString ValueText(const SymScalar& value);
  static CEString JavaScriptDeclaration(const SymScalar& value);
  // The reset function's assignment of the declared name.
  static CEString JavaScriptReset(const SymScalar& value);
  static CEString LuaDeclaration(const SymScalar& value);
  static CEString JavaDeclaration(const SymScalar& value);

  CEString PanelName() const { return L"UIPanel"; }
  CEString CanvasName() const { return L"UICanvas"; }
  CEString HandleListName() const { return L"UIhandles"; }
  CEString HandlesFieldName() const { return L"handles"; }
  CEString CanvasClassName() const { return appName + L"Canvas"; }
  CEString GraphicsName() const { return appName + L"Graphics"; }
  CEString BoundsName() const { return appName + L"BB"; }
  CEString PanelPositionText() const { return panelPosition; }
  CEString AppName() const { return appName; }
  // The model's lists; only while there is a model.
  UIElementList& Inputs() const;
  UIElementList& Outputs() const;

  // Null when the facade handed a model of another kind: such a model writes nothing. The
  // generator that owns the model made it changeable; the writer changes only the objects'
  // drag and switch-off marks.
  GeometryAppletModel* model;
  const Target target;
  // The geometry objects' values, then the read-outs' values not among them.
  SymScalarList computedNames;
  // The free variables of those values, in canonical order.
  SymScalarList inputNames;
  SymScalarList outputValues;
  CEString appName;
  std::int32_t appletWidth = 400, appletHeight = 400;
  CEString panelPosition = L"\"South\"";
  CEString styleSheet;
  bool embedStyleSheet = false;
  bool fixedAspectRatio = false;
  bool showCredit = false;
  // The page's links: the canvas emulation of old browsers and the credit's.
  CEString canvasEmulationAddress = L"https://quirelle.org/appgen/excanvas.js";
  CEString creditAddress = L"https://quirelle.org/";
  // The dragged points of the drag-handle inputs, counted so that none can go while in use.
  std::vector<gobject_ptr> handleObjects;
};
