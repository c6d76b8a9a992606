// The Java applet source of an exported app: the applet class with its controls, thread and
// event handlers, then the canvas class with the figure's values and drawing.
#include "export/JavaCodeGenerator.h"
#include "export/appmodel/GeometryAppletModel.h"
#include "export/appui/AppletProgramWriter.h"

namespace {

// Writes a Java applet in which a change runs through one chain: UpdateInputs reads the controls,
// ComputeGeometry recalculates, the canvas repaints and UpdateOutputs refreshes the read-outs. The
// applet class drives that chain from mouse, button, scroll and thread events, and the canvas
// class holds the values it works on. The two meet through the canvas field and one shared handle
// list, whose names come from the writer's name methods and so match on both sides.
void WriteLines(CodeIndent& text, std::initializer_list<const wchar_t*> lines) {
  for (const wchar_t* line : lines) text.WriteLine(line);
}

}  // namespace

void AppletProgramWriter::WriteJavaApp(std::wstring& program) {
  // The name becomes the applet's class name and the stem of the canvas class, so it cannot be
  // empty here: Foo gives the classes Foo and FooCanvas.
  if (target != Target::kJavaOrMathematica || appName.empty()) return;
  CodeIndent text;
  if (WriteJavaProgram(text)) program = text.text;
}

bool AppletProgramWriter::WriteJavaProgram(CodeIndent& text) {
  // Runs once for both classes, because the canvas class prints the name lists it fills.
  if (!PrepareModel()) return false;
  WriteJavaAppletClass(text);
  WriteJavaCanvasClass(text);
  return true;
}

void AppletProgramWriter::WriteJavaAppletClass(CodeIndent& text) {
  UIElementList& inputs = model->inputs;
  UIElementList& outputs = model->outputs;
  const CEString canvas = CanvasName(), panel = PanelName(), handles = HandleListName();

  WriteLines(text, {L"import java.applet.*;", L"import java.awt.*;", L"import java.util.*;", L" "});
  text.WriteLine(L"public class " + appName + L" extends Applet implements Runnable");
  text.WriteLine(L"{");
  text.WriteLine(L"DraggableHandleList " + handles + L";");
  // The written start() is empty: the thread is created only by the Go button. Setting runner to
  // null is also what ends the loop in run().
  WriteLines(
      text, {L"private Thread runner;", L"int direction = 1;", L"Button animbutton;",
             L"public void start()", L"{", L"}", L" ", L"public void stop()", L"{",
             L"if (runner != null && runner.isAlive()) runner.stop();", L"runner = null;", L"}",
             L" ", L"public void run()", L"{", L"while (runner != null)", L"{", L"DoIncrement();"});
  text.WriteLine(canvas + L".repaint();");
  // The pause is in milliseconds, so the animation makes at most five steps a second.
  WriteLines(text,
             {L"try { Thread.sleep(200);} catch(InterruptedException e) {}", L"}", L"}", L" "});

  text.WriteLine(L"public boolean mouseDown(Event evt, int x, int y)");
  text.WriteLine(L"{");
  text.WriteLine(L"if (" + handles + L".OnMouseDown(x,y)) " + canvas + L".repaint();");
  WriteLines(text, {L"return true;", L"}", L" "});
  text.WriteLine(L"public boolean mouseUp(Event evt, int x, int y)");
  text.WriteLine(L"{");
  text.WriteLine(L"if (" + handles + L".OnMouseUp(x,y)) " + canvas + L".repaint();");
  WriteLines(text, {L"return true;", L"}", L" "});
  // A drag moves input values, so it needs the whole chain, whereas press and release only
  // repaint. Unlike DoUpdate it does not call ResetBounds, so the bounds stay put while the
  // pointer moves.
  text.WriteLine(L"public boolean mouseDrag(Event evt, int x, int y)");
  text.WriteLine(L"{");
  text.WriteLine(L"if (" + handles + L".OnMouseDrag(x,y)) ");
  WriteLines(text, {L"{", L"UpdateInputs();"});
  text.WriteLine(canvas + L".ComputeGeometry();");
  text.WriteLine(canvas + L".repaint();");
  WriteLines(text, {L"UpdateOutputs();", L"}", L"return true;", L"}", L" "});

  inputs.WriteJavaField(text);
  outputs.WriteJavaField(text);
  text.WriteLine(CanvasClassName() + L"  " + canvas + L";");
  text.WriteLine(L"Panel " + panel + L";");

  WriteLines(text, {L"public void init()", L"{"});
  CEString size, grid;
  FormatString(size, L"resize( %ld , %ld );", static_cast<long>(appletWidth),
               static_cast<long>(appletHeight));
  text.WriteLine(size);
  text.WriteLine(canvas + L" = new " + CanvasClassName() + L"();");
  text.WriteLine(handles + L" = new DraggableHandleList();");
  // The applet feeds mouse events to this list and the canvas draws it, so both must hold the same
  // object. It has to be set before the DoUpdate that ends init(), because ResetBounds calls a
  // method on it.
  text.WriteLine(canvas + L"." + HandlesFieldName() + L" = " + handles + L";");
  text.WriteLine(L"setLayout(new BorderLayout()); ");
  text.WriteLine(L"add(\"Center\"," + canvas + L");");
  text.WriteLine(panel + L" = new Panel();");
  // One grid serves both lists, so their rows are added: 3 input rows and 2 output rows give
  // GridLayout( 5 , 2).
  FormatString(grid, L".setLayout(new GridLayout( %ld , 2));",
               static_cast<long>(inputs.JavaPanelRows() + outputs.JavaPanelRows()));
  text.WriteLine(panel + grid);
  inputs.WriteJavaConstruction(canvas, panel, text);
  outputs.WriteJavaConstruction(canvas, panel, text);
  // panelPosition carries its own quotation marks, so by default the line reads
  // add("South",UIPanel);
  text.WriteLine(L"add(" + panelPosition + L"," + panel + L");");
  WriteLines(text, {L"DoUpdate();", L"}"});

  // The button's label is the state: pressing Go starts the thread and turns the label to Stop,
  // and pressing Stop reverses both. Any other control's action goes straight to DoUpdate.
  WriteLines(text, {L"public boolean action(Event evt, Object arg)",
                    L"{",
                    L"if (arg.equals(\"Go\"))",
                    L"{",
                    L"if (runner == null)",
                    L"{",
                    L"runner = new Thread(this);",
                    L"runner.start();",
                    L"}",
                    L"animbutton.setLabel(\"Stop\");",
                    L"}",
                    L"else if (arg.equals(\"Stop\"))",
                    L"{",
                    L"if (runner != null && runner.isAlive()) runner.stop();",
                    L"runner = null;",
                    L"animbutton.setLabel(\"Go\");",
                    L"}",
                    L"DoUpdate();",
                    L"return true;",
                    L"}",
                    L" "});
  // Events not handled here must reach the superclass, whose handleEvent calls action and the
  // mouse methods; without that line those would never run.
  WriteLines(text,
             {L"public boolean handleEvent(Event evt)", L"{",
              L"if (evt.id == Event.WINDOW_DESTROY) System.exit(0);",
              L"else if (evt.id == Event.SCROLL_ABSOLUTE", L"|| evt.id == Event.SCROLL_LINE_DOWN",
              L"|| evt.id == Event.SCROLL_LINE_UP", L"|| evt.id == Event.SCROLL_PAGE_DOWN",
              L"|| evt.id == Event.SCROLL_PAGE_UP)", L"{", L"DoUpdate();", L"return true;", L"}",
              L"return super.handleEvent(evt);", L"}", L" "});

  // The full refresh. Bounds are reset after ComputeGeometry, so that they are taken from the new
  // values.
  WriteLines(text, {L"void DoUpdate()", L"{", L"UpdateInputs();"});
  text.WriteLine(canvas + L".ComputeGeometry();");
  text.WriteLine(canvas + L".ResetBounds();");
  text.WriteLine(canvas + L".repaint();");
  WriteLines(text, {L"UpdateOutputs();", L"}", L" "});
  // An animation step changes values through the model's increment code. It leaves out
  // UpdateInputs and ResetBounds, so the controls are not read back and the bounds do not jump
  // between frames.
  WriteLines(text, {L"void DoIncrement()", L"{"});
  model->WriteJavaIncrement(canvas, text);
  text.WriteLine(canvas + L".ComputeGeometry();");
  text.WriteLine(canvas + L".repaint();");
  WriteLines(text, {L"}", L" "});
  WriteLines(text, {L"public void UpdateInputs()", L"{"});
  inputs.WriteJavaUpdateInput(canvas, text);
  text.WriteLine(L"}");
  WriteLines(text, {L"public void UpdateOutputs()", L"{"});
  outputs.WriteJavaUpdateOutput(canvas, text);
  text.WriteLine(L"}");
  WriteLines(text, {L"}", L"  "});
}

void AppletProgramWriter::WriteJavaCanvasClass(CodeIndent& text) {
  const CEString graphics = GraphicsName(), box = BoundsName(), handles = HandlesFieldName();
  text.WriteLine(L"class " + CanvasClassName() + L" extends RealCanvas");
  text.WriteLine(L"{");
  text.WriteLine(L" \tboolean bounds_computed = false; ");
  text.WriteLine(L" \tpublic DraggableHandleList " + handles + L";");
  text.WriteLine(L"  ");
  // Inputs and computed values become fields of the canvas that start at their export-time values,
  // so they hold numbers before the first recalculation.
  SymScalarListIterator eachInput(inputNames);
  for (const SymScalar* value = eachInput.First(); value; value = eachInput.Next())
    text.WriteLine(JavaDeclaration(*value));
  text.WriteLine(L"  ");
  SymScalarListIterator eachComputed(computedNames);
  for (const SymScalar* value = eachComputed.First(); value; value = eachComputed.Next())
    text.WriteLine(JavaDeclaration(*value));
  text.WriteLine(L"  ");
  model->WriteJavaDeclarations(text);

  // The flag makes the first paint set the bounds once; later paints keep them until DoUpdate
  // resets them.
  text.WriteLine(L"public void paint(Graphics " + graphics + L")");
  WriteLines(text, {L"{", L"if (!bounds_computed)", L"\t{", L"\t\tbounds_computed = true;",
                    L"\t\tResetBounds();", L"\t}"});
  model->WriteJavaDraw(graphics, text);
  // Drawn after the figure, so that the handles stay visible on top of it.
  text.WriteLine(handles + L".Draw(" + graphics + L");");
  WriteLines(text, {L"}", L"  "});

  WriteLines(text, {L"public void ResetBounds()", L"{", L"int i;"});
  text.WriteLine(L"DoubleBoundingBox " + box + L" = new DoubleBoundingBox ();");
  model->WriteJavaBounds(box, text);
  text.WriteLine(L"SetSlackBounds(" + box + L".xmin , " + box + L".ymin , " + box + L".xmax , " +
                 box + L".ymax , 0.075);");
  // Comes after SetSlackBounds, so that the handles learn of the change once the new bounds are in
  // place.
  text.WriteLine(handles + L".OnMappingChanged();");
  text.WriteLine(L"}");

  // The generator puts what it declares in front of what it wrote: written into a text of its
  // own, that stays inside the class rather than before the imports.
  {
    JavaAppletCodeGenerator generator;
    CodeIndent procedure;
    // Copied so that the appended procedure lines up with the rest of the class.
    procedure.unit = text.unit;
    procedure.level = text.level;
    generator.WriteProcedure(L"GeometryRecalc", computedNames, procedure);
    text.text += procedure.text;
  }
  WriteLines(text, {L"void ComputeGeometry()", L"{"});
  model->WriteJavaCompute(text);
  // This call must use the name given to WriteProcedure above.
  WriteLines(text, {L"GeometryRecalc();", L"}"});
  text.WriteLine(L"}");
}
