// The Java runner of the app tests: javac over the program and the runtime classes, and a
// reflection driver run by java.
#include "export/tests/support/JavaAppRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Reflection lets the driver reach members that are not public. With no mode word in args[1] it
// makes two passes over the arguments: the first sets the name=value fields and then calls
// ComputeGeometry, the second prints the bare names, so settings and names may mix in any order.
// For "Shape a=2 area" it sets a to 2, computes and prints area. Paint keeps one growing box per
// colour: pixels (7,4) and (3,5) of colour 0000ff print "0000ff 3 4 7 5". The Java text must not
// contain a closing parenthesis directly followed by a double quote, which ends the raw string.
constexpr const char* kDriver = R"(import java.lang.reflect.*;
import java.awt.*;
import java.awt.event.InputEvent;
import java.awt.event.MouseEvent;
import java.awt.image.BufferedImage;
import java.util.TreeMap;
public class Driver {
  // The applet laid out in a frame of the display and its handles dragged on the canvas, for
  // each group "i px py count dx1 dy1 ... dxcount dycount" before "--": pressed px, py pixels
  // from handle i, the button held through the moves (pixels from the press) and released at
  // the last. After
  // drag n each name after "--" is printed as "n.name value": a label of the applet by its text,
  // else a field of the canvas; then the world place of the last pointer pixel and whether a
  // handle is still held.
  static void Drag(Container applet, Class<?> kind, String[] args) throws Exception {
    Frame frame = new Frame();
    frame.setLayout(null);
    frame.add(applet);
    kind.getMethod("init").invoke(applet);
    frame.addNotify();
    applet.setLocation(0, 0);
    applet.validate();
    Field canvasField = kind.getDeclaredField("UICanvas");
    canvasField.setAccessible(true);
    RealCanvas canvas = (RealCanvas) canvasField.get(applet);
    Field listField = kind.getDeclaredField("UIhandles");
    listField.setAccessible(true);
    DraggableHandleList list = (DraggableHandleList) listField.get(applet);
    int names = 2;
    while (!args[names].equals("--")) names += 4 + 2 * Integer.parseInt(args[names + 3]);
    for (int at = 2, n = 0; at < names; at += 4 + 2 * Integer.parseInt(args[at + 3]), ++n) {
      DraggableHandle handle = list.handles.get(Integer.parseInt(args[at]));
      int sx = (int) Math.round(canvas.ToScreenX(handle.x)) + Integer.parseInt(args[at + 1]);
      int sy = (int) Math.round(canvas.ToScreenY(handle.y)) + Integer.parseInt(args[at + 2]);
      Mouse(canvas, MouseEvent.MOUSE_PRESSED, sx, sy);
      int x = sx, y = sy;
      for (int k = 0; k < Integer.parseInt(args[at + 3]); ++k) {
        x = sx + Integer.parseInt(args[at + 4 + 2 * k]);
        y = sy + Integer.parseInt(args[at + 5 + 2 * k]);
        Mouse(canvas, MouseEvent.MOUSE_DRAGGED, x, y);
      }
      Mouse(canvas, MouseEvent.MOUSE_RELEASED, x, y);
      for (int i = names + 1; i < args.length; ++i) {
        String value;
        try {
          Field field = kind.getDeclaredField(args[i]);
          field.setAccessible(true);
          value = ((Label) field.get(applet)).getText();
        } catch (NoSuchFieldException e) {
          Field field = canvas.getClass().getDeclaredField(args[i]);
          field.setAccessible(true);
          value = Double.toString(field.getDouble(canvas));
        }
        System.out.println(n + "." + args[i] + " " + value);
      }
      System.out.println(n + ".pointerX " + canvas.ToWorldX(x));
      System.out.println(n + ".pointerY " + canvas.ToWorldY(y));
      System.out.println(n + ".held " + (list.dragged == null ? 0 : 1));
    }
  }

  // As the display hands the canvas a press, move or release of the first button.
  static void Mouse(Component target, int id, int x, int y) {
    int held = id == MouseEvent.MOUSE_RELEASED ? 0 : InputEvent.BUTTON1_DOWN_MASK;
    target.dispatchEvent(new MouseEvent(target, id, System.currentTimeMillis(), held, x, y, 1,
                                        false, MouseEvent.BUTTON1));
  }

  public static void main(String[] args) throws Exception {
    Class<?> kind = Class.forName(args[0]);
    Constructor<?> make = kind.getDeclaredConstructor();
    make.setAccessible(true);
    Object made = make.newInstance();
    if (args.length > 1 && args[1].equals("paint")) {
      BufferedImage image = new BufferedImage(400, 400, BufferedImage.TYPE_INT_RGB);
      Graphics2D g = image.createGraphics();
      g.setColor(Color.WHITE);
      g.fillRect(0, 0, 400, 400);
      // The applet hands the canvas its handle list before the first paint.
      Field handles = kind.getDeclaredField("handles");
      handles.setAccessible(true);
      handles.set(made, new DraggableHandleList());
      kind.getMethod("paint", Graphics.class).invoke(made, g);
      TreeMap<Integer, int[]> boxes = new TreeMap<>();
      for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
          int c = image.getRGB(x, y) & 0xffffff;
          if (c == 0xffffff) continue;
          int[] b = boxes.get(c);
          if (b == null) boxes.put(c, new int[] {x, y, x, y});
          else {
            b[0] = Math.min(b[0], x); b[1] = Math.min(b[1], y);
            b[2] = Math.max(b[2], x); b[3] = Math.max(b[3], y);
          }
        }
      for (var e : boxes.entrySet())
        System.out.println(String.format("%06x", e.getKey()) + " " + e.getValue()[0] + " " +
                           e.getValue()[1] + " " + e.getValue()[2] + " " + e.getValue()[3]);
      return;
    }
    if (args.length > 1 && args[1].equals("drag")) {
      Drag((Container) made, kind, args);
      // The display's event thread would keep the program running.
      System.exit(0);
    }
    if (args.length > 1 && args[1].equals("applet")) {
      Method init = kind.getMethod("init");
      init.invoke(made);
      Field panel = kind.getDeclaredField("UIPanel");
      panel.setAccessible(true);
      Panel p = (Panel) panel.get(made);
      System.out.println("rows " + ((GridLayout) p.getLayout()).getRows());
      System.out.println("components " + p.getComponentCount());
      return;
    }
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 1; i < args.length; ++i) {
        String[] pair = args[i].split("=");
        Field field = kind.getDeclaredField(pair[0]);
        field.setAccessible(true);
        if (pass == 0 && pair.length > 1) field.setDouble(made, Double.parseDouble(pair[1]));
        if (pass == 1 && pair.length == 1)
          System.out.println(pair[0] + " " + Double.toString(field.getDouble(made)));
      }
      if (pass == 0) {
        Method compute = kind.getDeclaredMethod("ComputeGeometry");
        compute.setAccessible(true);
        compute.invoke(made);
      }
    }
  }
}
)";

// A file that cannot be opened reads as an empty string, with no error of its own; binary mode
// keeps the line ends as they are on disk.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Java takes imports only ahead of the first type, so the runtime classes appended here must do
// with those the program opens with. The name must match the program's public class if it has one,
// as javac ties that to the file name.
ProgramRun CompileJavaApp(const std::string& folder, const std::string& name,
                          const std::string& program) {
  const std::string utility = CheckoutFile("res/Utility.j"),
                    canvas = CheckoutFile("res/RealCanv.j");
  EXPECT_TRUE(std::filesystem::exists(utility)) << utility;
  EXPECT_TRUE(std::filesystem::exists(canvas)) << canvas;
  const std::string source = folder + "/" + name + ".java";
  WriteTextFile(source, program + ReadFile(utility) + ReadFile(canvas));
  WriteTextFile(folder + "/Driver.java", kDriver);
  // -Werror turns a warning into a failed compile, so the lint kinds the deprecated applet API
  // would trip are switched off. The driver is compiled in the same call because it names
  // RealCanvas, DraggableHandle and DraggableHandleList directly.
  return RunProgram({"/usr/bin/javac", "-encoding", "UTF-8", "-Werror", "-Xlint:-removal",
                     "-Xlint:-deprecation", "-d", folder + "/classes", source,
                     folder + "/Driver.java"});
}

// The source is compiled where it stands and nothing is appended: a second copy of the runtime
// classes would be a duplicate class error. The driver and the compiled classes go into folder,
// which RunJavaApp must then be given.
ProgramRun CompileExportedJavaApp(const std::string& folder, const std::string& source) {
  WriteTextFile(folder + "/Driver.java", kDriver);
  return RunProgram({"/usr/bin/javac", "-encoding", "UTF-8", "-Werror", "-Xlint:-removal",
                     "-Xlint:-deprecation", "-d", folder + "/classes", source,
                     folder + "/Driver.java"});
}

// In a drag each group takes 4 + 2 * count words, and moves count from the press, not from the
// move before: "App drag 0 1 1 2 5 0 10 0 -- area" presses one pixel right of and below handle 0,
// drags to 5 and then 10 pixels right of the press, and prints 0.area. A drag opens a Frame, which
// Java refuses in headless mode, so it needs headless false and a display.
ProgramRun RunJavaApp(const std::string& folder, const std::vector<std::string>& arguments,
                      bool headless) {
  std::vector<std::string> command = {"/usr/bin/java", "-cp", folder + "/classes"};
  // The property must stand before the class name; after it, java would pass it to the driver as
  // an ordinary argument.
  if (headless) command.push_back("-Djava.awt.headless=true");
  command.push_back("Driver");
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram(command);
}

std::map<std::string, double> JavaFields(const std::string& output) {
  std::map<std::string, double> fields;
  std::istringstream lines(output);
  std::string name, value;
  while (lines >> name >> value) fields[name] = std::stod(value);
  return fields;
}

// The two accepted words cover both the note itself and its advice to recompile with an -Xlint
// option. A warning or even a blank line fails and is shown; empty output passes. The exit status
// is not looked at here, so the caller has to check it.
void ExpectOnlyAppletNotes(const std::string& output) {
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line))
    EXPECT_TRUE(line.rfind("Note: ", 0) == 0 && (line.find("deprecat") != std::string::npos ||
                                                 line.find("-Xlint:") != std::string::npos))
        << line;
}
