// The outside programs that read generated code back, and the runner over one row.
#include "export/tests/consumers/ConsumerRow.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/ZQReal.h"
#include "engine/core/tests/patterns/TextPattern.h"
#include "engine/nodes/CodeGenerator.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalar.h"
#include "export/JavaCodeGenerator.h"
#include "export/tests/support/ProgramRunner.h"

namespace {

using Program = std::function<std::string(const std::vector<ConsumerCase>&)>;
using Command =
    std::function<std::vector<std::string>(const std::string& source, const std::string& binary)>;

// The 17 significant digits carry a double through text and back unchanged. The value has to be
// finite, because the suffix below goes on whatever text holds neither a point nor an exponent.
std::string Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  // A real literal in every language: Java reads 1000000000000 as an int that is too large.
  std::string text = buffer;
  // 1e12 prints as 1000000000000 and becomes 1000000000000.0, while 0.5 and 1e+20 already hold one
  // of the two characters and stay as they are.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Helper names are numbered per generator; each case gets its own prefix so that the cases
// share one translation unit.
std::string Separate(const std::string& text, std::size_t index) {
  // A case's helpers and its text must both go through here with the same index, or the calls
  // would name helpers that do not exist. With index 2, "F__f1(x)+F__f3(x)" becomes
  // "K2F__f1(x)+K2F__f3(x)".
  const std::string prefix = "K" + std::to_string(index);
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find("F__f", at);
    // When nothing more is found, found is npos and the count is huge; substr cuts it at the end
    // of the text, so this same line copies the tail before the loop breaks.
    out += text.substr(at, found - at);
    if (found == std::string::npos) break;
    out += prefix + "F__f";
    // Steps over the four characters of the marker just written, so that the search does not find
    // it again.
    at = found + 4;
  }
  return out;
}

// The plain expressions wrapped as functions of the parameters, each case's text with its own
// helper names.
std::string CaseTexts(const std::vector<ConsumerCase>& cases, const std::string& head,
                      const std::string& parameterType) {
  // Serves the languages whose functions have a braced body. An untyped language passes an empty
  // parameterType, so "double f(double x, double y){return x+y;}" becomes "function f(x, y){return
  // x+y;}". The function names get no prefix of their own, so the cases have to bring distinct
  // ones.
  std::ostringstream out;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ConsumerCase& c = cases[i];
    // Helpers come first because C needs a function declared before the call that uses it.
    out << Separate(c.helpers, i);
    // Such a text already has its own head and body, and wrapping it again would nest one function
    // in another.
    if (c.wholeFunction) {
      out << Separate(c.text, i) << "\n";
      continue;
    }
    out << head << c.function << "(";
    for (std::size_t p = 0; p < c.parameters.size(); ++p)
      out << (p ? ", " : "") << parameterType << c.parameters[p];
    out << "){return " << Separate(c.text, i) << ";}\n\n";
  }
  return out.str();
}

// Builds the call from the arguments alone, in their order, for example "c.f(1.0, 0.5)" with the
// object "c." and "f(1.0, 0.5)" with none. The order must therefore agree with the parameters in
// the function's head.
std::string Call(const ConsumerCase& c, const std::string& object) {
  std::string call = object + c.function + "(";
  for (std::size_t a = 0; a < c.arguments.size(); ++a)
    call += (a ? ", " : "") + Number(c.arguments[a]);
  return call + ")";
}

// Both the C and the C++ row use this program, so what is written here has to be valid in the two
// languages.
std::string CProgram(const std::vector<ConsumerCase>& cases) {
  std::ostringstream out;
  out << "#include <math.h>\n#include <stdio.h>\n\n" << CaseTexts(cases, "double ", "double ");
  out << "int main(void)\n{\n";
  // One line for each case, in the order of the cases: RunConsumer matches values to cases by
  // position and count alone.
  for (const ConsumerCase& c : cases) out << "    printf(\"%.17g\\n\", " << Call(c, "") << ");\n";
  out << "    return 0;\n}\n";
  return out.str();
}

// The case functions become instance methods, which the static Main can reach only through an
// object, hence the "c." before each call. The invariant culture keeps the decimal point a point
// whatever the machine's locale, as strtod needs here.
std::string CSharpProgram(const std::vector<ConsumerCase>& cases) {
  std::ostringstream out;
  out << "using System;\nusing System.Globalization;\n\nclass Cases\n{\n"
      << CaseTexts(cases, "double ", "double ");
  out << "static void Main()\n{\n    Cases c = new Cases();\n";
  for (const ConsumerCase& c : cases)
    out << "    Console.WriteLine(" << Call(c, "c.")
        << ".ToString(\"R\", CultureInfo.InvariantCulture));\n";
  out << "}\n}\n";
  return out.str();
}

// The public class has to bear the name of its file, so "Cases" is tied to the source name
// "Cases.java" and to the class name in the run command of JavaConsumer. Double.toString ignores
// the locale and gives enough digits to recover the same double.
std::string JavaProgram(const std::vector<ConsumerCase>& cases) {
  std::ostringstream out;
  out << "public class Cases\n{\n" << CaseTexts(cases, "double ", "double ");
  out << "public static void main(String[] args)\n{\n    Cases c = new Cases();\n";
  for (const ConsumerCase& c : cases)
    out << "    System.out.println(Double.toString(" << Call(c, "c.") << "));\n";
  out << "}\n}\n";
  return out.str();
}

// The engine's power rule (ZQReal's pow): a non-finite operand gives the base, an overflow is
// indeterminate unless the base vanishes.
const char* const kJavaSafePow = R"(static double safePow(double b, double e)
{
    if (Double.isNaN(b) || Double.isInfinite(b) || Double.isNaN(e) || Double.isInfinite(e)) return b;
    double r = Math.pow(b, e);
    if (!Double.isNaN(r) && !Double.isInfinite(r)) return r;
    if (Math.abs(b) < 1e-12 && e > 0) return 0;
    return Double.NaN;
}
)";

std::string JavaAppProgram(const std::vector<ConsumerCase>& cases) {
  std::string program = JavaProgram(cases);
  // The first brace is the one that opens the class; adding 2 passes the brace and its line break,
  // so safePow lands as the first member. A change to the opening lines of JavaProgram has to keep
  // that shape.
  return program.insert(program.find('{') + 2, kJavaSafePow);
}

// The with block lets the texts write sin or pow without "Math.". The calls stand inside the same
// block as the functions, and console is still found because Math has no member of that name.
std::string JavaScriptNoMathProgram(const std::vector<ConsumerCase>& cases) {
  std::ostringstream out;
  // Sloppy mode: strict code has no with statement.
  out << "with (Math) {\n" << CaseTexts(cases, "function ", "");
  for (const ConsumerCase& c : cases) out << "console.log(String(" << Call(c, "") << "));\n";
  out << "}\n";
  return out.str();
}

std::string JavaScriptProgram(const std::vector<ConsumerCase>& cases) {
  std::ostringstream out;
  // The directive counts only as the first statement of the script. With it, an assignment to an
  // undeclared variable in a generated text throws instead of quietly making a global.
  out << "\"use strict\";\n" << CaseTexts(cases, "function ", "");
  for (const ConsumerCase& c : cases) out << "console.log(String(" << Call(c, "") << "));\n";
  return out.str();
}

// Lua 5.1: the plain expressions as functions returning them, printed with "%.17g".
std::string LuaProgram(const std::vector<ConsumerCase>& cases) {
  // Follows the same steps as CaseTexts, which cannot be used because a Lua body closes with "end"
  // and not with a brace. A case comes out as "function f(a, b)", "return a+b" and "end" on lines
  // of their own.
  std::ostringstream out;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ConsumerCase& c = cases[i];
    out << Separate(c.helpers, i);
    if (c.wholeFunction) {
      out << Separate(c.text, i) << "\n";
      continue;
    }
    out << "function " << c.function << "(";
    for (std::size_t p = 0; p < c.parameters.size(); ++p) out << (p ? ", " : "") << c.parameters[p];
    out << ")\n    return " << Separate(c.text, i) << "\nend\n\n";
  }
  // Lua 5.1's print alone would round a number to 14 digits, so the value is formatted first.
  for (const ConsumerCase& c : cases)
    out << "print(string.format(\"%.17g\", " << Call(c, "") << "))\n";
  return out.str();
}

// Matlab: every function in a file of its own name, marked "%%FILE name.m"; the script holds the
// plain expressions as anonymous functions and prints with "%.17g".
void MatlabFiles(const std::string& text, std::ostringstream& out) {
  // Copies the text line by line and puts a mark before each function head. The text should begin
  // with a head: lines ahead of it would fall into whichever file was marked last, or into none.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("function ", 0) == 0) {
      // The name lies between "= " and the opening bracket: "function y = f(x)" gives the mark
      // "%%FILE f.m". The head must therefore have an output. Separate has already run, so a
      // helper's file gets the prefixed name by which it is called.
      const std::size_t name = line.find("= ") + 2;
      out << "%%FILE " << line.substr(name, line.find('(') - name) << ".m\n";
    }
    out << line << "\n";
  }
}

std::string MatlabProgram(const std::vector<ConsumerCase>& cases) {
  // Two streams, because function files and script lines come up mixed as the cases go by. The
  // splitter starts a file afresh at its mark, so the script must stay in one piece under a single
  // mark.
  std::ostringstream files;
  std::ostringstream script;
  script << "%%FILE cases.m\n";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ConsumerCase& c = cases[i];
    MatlabFiles(Separate(c.helpers, i), files);
    if (c.wholeFunction) {
      MatlabFiles(Separate(c.text, i), files);
      continue;
    }
    // A plain expression becomes a line such as "f = @(x, y) x+y;", which has to stand in the
    // script before the calls written below.
    script << c.function << " = @(";
    for (std::size_t p = 0; p < c.parameters.size(); ++p)
      script << (p ? ", " : "") << c.parameters[p];
    script << ") " << Separate(c.text, i) << ";\n";
  }
  // The line break reaches the script as a backslash and an n; fprintf itself turns it into a
  // break, as single quotes leave it alone.
  for (const ConsumerCase& c : cases) script << "fprintf('%.17g\\n', " << Call(c, "") << ");\n";
  return files.str() + script.str();
}

// Writes each marked file beside the source and refuses what Octave reads but Matlab does not.
const char* const kMatlabSplit = R"(import re, sys, os
folder = os.path.dirname(sys.argv[1])
bad = [r'!', r'\+=', r'#', r'endfunction', r'(?<![\w.])_', r'\?']
name = None
files = {}
for line in open(sys.argv[1]):
    if line.startswith('%%FILE '):
        name = line.split()[1]
        files[name] = ''
        continue
    files[name] += line
for name, text in files.items():
    for pattern in bad:
        if re.search(pattern, text):
            sys.exit('%s: Matlab does not read %s:\n%s' % (name, pattern, text))
    open(os.path.join(folder, name), 'w').write(text)
)";

// Maxima: every function entered, then each case valued inside errcatch and printed after a
// mark, so that the driver tells the values from maxima's echo of its input.
std::string MaximaProgram(const std::vector<ConsumerCase>& cases) {
  // The settings keep a value on one line that the driver can find: no two-dimensional display, no
  // notes about floats turned into fractions, and a line width large enough to prevent wrapping.
  // errcatch gives a list of one value, or an empty list after an error, which quirelle_show tells
  // apart.
  std::ostringstream out;
  out << "display2d:false$\nratprint:false$\nlinel:100000$\n"
      << "quirelle_show(r) := if r = [] then print(\"@@ error\") else print(\"@@\", first(r))$\n";
  // Trailing line breaks are cut so that the "$", which ends a statement without showing its
  // result, follows the definition directly.
  for (const ConsumerCase& c : cases)
    if (c.wholeFunction) out << c.text.substr(0, c.text.find_last_not_of('\n') + 1) << "$\n";
  for (const ConsumerCase& c : cases) {
    // This must begin a line: the driver counts the lines starting with these words to know how
    // many values to expect. The definition of quirelle_show starts otherwise and is not counted.
    // A full line reads "quirelle_show(errcatch(float(ev(x+y, x=1.0, y=2.0))))$".
    out << "quirelle_show(errcatch(float(";
    if (c.wholeFunction) {
      out << Call(c, "");
    } else {
      out << "ev(" << c.text;
      // Walks the parameters but reads the arguments by the same index, so there must be at least
      // as many arguments as parameters.
      for (std::size_t p = 0; p < c.parameters.size(); ++p)
        out << ", " << c.parameters[p] << "=" << Number(c.arguments[p]);
      out << ")";
    }
    // Components count from 0 here and from 1 in Maxima, so component 1 is taken as "[2]". A
    // negative component means the whole value.
    if (c.component >= 0) out << "[" << c.component + 1 << "]";
    out << ")))$\n";
  }
  return out.str();
}

// Runs maxima over the program and prints the marked values alone, one a line.
const char* const kMaximaDriver = R"(import subprocess, sys
try:
    run = subprocess.run(['maxima', '--very-quiet', '-b', sys.argv[1]], stdin=subprocess.DEVNULL,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=900)
except FileNotFoundError:
    sys.exit('maxima is missing')
values = [line[2:].strip() for line in run.stdout.splitlines() if line.startswith('@@')]
expected = sum(1 for line in open(sys.argv[1]) if line.startswith('quirelle_show(errcatch'))
if run.returncode != 0 or len(values) != expected:
    sys.exit('maxima gave %d values of %d (status %d):\n%s' % (len(values), expected, run.returncode, run.stdout))
print('\n'.join(values))
)";

// The Mathematica texts between marks: each case's text, then the values of its variables (a
// plain expression or a module) or the arguments of its function.
std::string MathematicaProgram(const std::vector<ConsumerCase>& cases) {
  // A case reads "%%CASE", its text, then one last line such as "%%AT #0 x=1.0 y=2.0" or "%%CALL
  // 1.0 2.0". The driver splits at the last line break, so the text may run over several lines but
  // the values may not.
  std::ostringstream out;
  for (const ConsumerCase& c : cases) {
    out << "%%CASE\n" << c.text << "\n" << (c.wholeFunction ? "%%CALL" : "%%AT");
    // Written without a shift, unlike in MaximaProgram, because the Python driver indexes from 0
    // too.
    if (c.component >= 0) out << " #" << c.component;
    // Values for a function go by position, those for a plain expression by name. The latter need
    // a parameter for each argument.
    for (std::size_t p = 0; p < c.arguments.size(); ++p)
      out << " " << (c.wholeFunction ? "" : c.parameters[p] + "=") << Number(c.arguments[p]);
    out << "\n";
  }
  return out.str();
}

// Reads each case with sympy's parse_mathematica and values it with 30 digits. A module is
// valued statement by statement; a function's patterns take the arguments. sympy 1.11's reader
// leaves Sum, Integrate, If and the non-finite words as unknown names: they are mapped here.
const char* const kMathematicaDriver = R"(import re, signal, sys
from sympy import Abs, Float, Integral, Piecewise, Sum, Symbol, Tuple, ceiling, floor, nan, oo, sign, zoo
from sympy.core.function import AppliedUndef
from sympy.core.parameters import evaluate
from sympy.parsing.mathematica import parse_mathematica

functions = {'Abs': Abs, 'Floor': floor, 'Ceiling': ceiling, 'Sign': sign}

# The tree rebuilt bottom-up with the values put in, so that sympy never compares a condition
# that still holds a variable.
def convert(e, env):
    if isinstance(e, Symbol):
        if e in env:
            return env[e]
        return {'Infinity': oo, 'Indeterminate': nan}.get(e.name, e)
    if not e.args:
        return e
    args = [convert(a, env) for a in e.args]
    if isinstance(e, AppliedUndef):
        name = e.func.__name__
        if name in functions:
            return functions[name](*args)
        if name == 'Piecewise':
            default = args[1] if len(args) > 1 else 0
            return Piecewise(*[tuple(branch) for branch in args[0]], (default, True))
        if name == 'If':
            return Piecewise((args[1], args[0]), (args[2], True))
        # Valued where they stand, their bounds being numbers by now, so that the
        # conditions and arc tangents around them compare numbers.
        if name == 'Sum':
            return Sum(args[0], *args[1:]).doit()
        if name == 'Integrate':
            return Integral(args[0], *args[1:]).evalf(30)
    return e.func(*args)

def value(e, env):
    name = e.func.__name__ if isinstance(e, AppliedUndef) else ''
    if name == 'Module':
        return value(e.args[1], dict(env))
    if name == 'CompoundExpression':
        for statement in e.args:
            result = value(statement, env)
        return result
    if name == 'Set':
        env[e.args[0]] = value(e.args[1], env)
        return env[e.args[0]]
    if isinstance(e, Tuple):
        return Tuple(*[value(element, env) for element in e.args])
    return convert(e, env).evalf(30)

def show(v):
    if v in (nan, zoo):
        return 'nan'
    if v == oo:
        return 'inf'
    if v == -oo:
        return '-inf'
    return repr(float(v))

def timeout(signum, frame):
    raise TimeoutError('no value within the time of one case')

# Read evaluated; a text whose reading compares a condition that holds a variable is read
# unevaluated instead.
def read(text):
    try:
        return parse_mathematica(text)
    except TypeError:
        with evaluate(False):
            return parse_mathematica(text)

signal.signal(signal.SIGALRM, timeout)
cases = open(sys.argv[1]).read().split('%%CASE\n')[1:]
for case in cases:
    signal.alarm(20)
    text, _, given = case.rstrip('\n').rpartition('\n')
    words = given.split()
    part = None
    if len(words) > 1 and words[1].startswith('#'):
        part = int(words.pop(1)[1:])
    try:
        if words[0] == '%%CALL':
            # The reader takes no empty brackets: a head without parameters is dropped.
            bare = re.match(r'\s*\w+\[\s*\]:=(.*)$', text, re.S)
            if bare:
                names, body = [], read(bare.group(1))
            else:
                head, body = read(text).args
                names = [pattern.args[0] for pattern in head.args]
            env = dict(zip(names, [Float(w, 30) for w in words[1:]]))
            e = body
        else:
            e = read(text)
            env = {Symbol(w.split('=')[0]): Float(w.split('=')[1], 30) for w in words[1:]}
        result = value(e, env)
        print(show(result if part is None else result[part]))
        signal.alarm(0)
    except Exception as error:
        print('error')
        print(repr(error), file=sys.stderr)
)";

// glibc prints "nan", "-nan", "inf" and "-inf", C# and Java "NaN" and "Infinity": strtod reads
// them all back.
double ReadNumber(const std::string& line) {
  // A line holding no number reads as 0; the rows whose programs can print "error" use
  // ReadSystemNumber instead.
  return std::strtod(line.c_str(), nullptr);
}

std::vector<std::string> RunBinary(const std::string&, const std::string& binary) {
  return {binary};
}

// Maxima's words for the non-finite values; "error" and any text that is no number, which a
// consumer prints for a value it could not compute, read as a value no case expects.
double ReadSystemNumber(const std::string& line) {
  // strtod knows "inf" and "-inf" but none of "minf", "und" and "ind", so Maxima's words are
  // matched before it is tried.
  if (line == "inf") return HUGE_VAL;
  if (line == "minf") return -HUGE_VAL;
  if (line == "und" || line == "ind" || line == "nan") return NAN;
  char* end = nullptr;
  const double value = std::strtod(line.c_str(), &end);
  // For "error" strtod consumes nothing and leaves end at the start of the line. The lowest double
  // is finite, so it cannot be taken for an infinity or a NaN, both of which EngineValue may
  // return.
  return end == line.c_str() ? std::numeric_limits<double>::lowest() : value;
}

// Every row's shape: the program, build and run commands of one consumer, strtod reading what
// it prints; the rows set what else differs.
ConsumerRow Row(std::string target, CodeTarget language, std::string functionHead,
                std::string parameterType, std::string sourceName, Program program, Command build,
                Command run) {
  // make is left unset on purpose for most rows: MakeCase then picks the generator by language.
  // Rows that need another generator or reader change their copy after this call.
  ConsumerRow row;
  row.target = std::move(target);
  row.language = language;
  row.functionHead = std::move(functionHead);
  row.parameterType = std::move(parameterType);
  row.sourceName = std::move(sourceName);
  row.program = std::move(program);
  row.build = std::move(build);
  row.run = std::move(run);
  row.read = ReadNumber;
  return row;
}

// For a build step that does not depend on the files, such as asking whether a tool is there. The
// command is captured by copy, so it outlives the call.
Command Fixed(std::vector<std::string> command) {
  return [command](const std::string&, const std::string&) { return command; };
}

}  // namespace

const ConsumerRow& CConsumer() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The other rows work the same way.
  static const ConsumerRow row = Row(
      "C", CodeTarget::C, "double ", "double ", "cases.c", CProgram,
      [](const std::string& source, const std::string& binary) {
        // Under C99 a call to an undeclared function may pass with a mere warning and be taken to
        // return int, which would give wrong numbers; the flag makes it fail the build. "-lm"
        // follows the source because the linker resolves libraries from left to right.
        return std::vector<std::string>{
            "gcc", "-std=c99", "-O2",  "-Wall", "-Werror=implicit-function-declaration",
            "-o",  binary,     source, "-lm"};
      },
      RunBinary);
  return row;
}

const ConsumerRow& CppConsumer() {
  static const ConsumerRow row = Row(
      "C++", CodeTarget::Cpp, "double ", "double ", "cases.cpp", CProgram,
      [](const std::string& source, const std::string& binary) {
        // Needs neither of the two extra C flags: C++ refuses an undeclared function by itself,
        // and g++ links the math library.
        return std::vector<std::string>{"g++", "-std=c++17", "-O2", "-Wall", "-o", binary, source};
      },
      RunBinary);
  return row;
}

const ConsumerRow& CSharpConsumer() {
  static const ConsumerRow row = Row(
      "C#", CodeTarget::CSharp, "double ", "double ", "cases.cs", CSharpProgram,
      [](const std::string& source, const std::string& binary) {
        // A branch whose condition is a constant of the figure is no fault of the text.
        return std::vector<std::string>{"mcs", "-warn:4", "-nowarn:429", "-out:" + binary + ".exe",
                                        source};
      },
      [](const std::string&, const std::string& binary) {
        // The suffix has to match the one given to "-out:" in the build command.
        return std::vector<std::string>{"mono", binary + ".exe"};
      });
  return row;
}

const ConsumerRow& JavaConsumer() {
  static const ConsumerRow row = Row(
      "Java", CodeTarget::Java, "double ", "double ", "Cases.java", JavaProgram,
      [](const std::string& source, const std::string& binary) {
        // Here the binary path only supplies the folder: "work/cases" gives "work". javac puts
        // Cases.class there, and the run command cuts the path the same way to find it.
        const std::string folder = binary.substr(0, binary.rfind('/'));
        return std::vector<std::string>{"javac", "-Xlint:all", "-d", folder, source};
      },
      [](const std::string&, const std::string& binary) {
        const std::string folder = binary.substr(0, binary.rfind('/'));
        return std::vector<std::string>{"java", "-cp", folder, "Cases"};
      });
  return row;
}

const ConsumerRow& JavaScriptConsumer() {
  static const ConsumerRow row = Row(
      "JavaScript", CodeTarget::JavaScript, "function ", "", "cases.js", JavaScriptProgram,
      [](const std::string& source, const std::string&) {
        // Checks the syntax without running anything, so a text that does not parse fails as a
        // build and not as a run.
        return std::vector<std::string>{"node", "--check", source};
      },
      [](const std::string& source, const std::string&) {
        return std::vector<std::string>{"node", source};
      });
  return row;
}

const ConsumerRow& JavaScriptNoMathConsumer() {
  // Starts from a copy, so a change to the JavaScript row's commands or name patterns carries over
  // here.
  static const ConsumerRow row = [] {
    ConsumerRow r = JavaScriptConsumer();
    r.target = "JavaScriptNoMath";
    r.program = JavaScriptNoMathProgram;
    // With make set, MakeCase does not look at language, which stays JavaScript from the copied
    // row.
    r.make = [] { return std::make_unique<JavaScriptNoMathCodeGenerator>(); };
    return r;
  }();
  return row;
}

const ConsumerRow& JavaAppConsumer() {
  static const ConsumerRow row = [] {
    ConsumerRow r = JavaConsumer();
    r.target = "JavaApp";
    // Goes together with the generator below: this program is the one that defines safePow for the
    // texts.
    r.program = JavaAppProgram;
    r.make = [] { return std::make_unique<JavaAppletCodeGenerator>(); };
    return r;
  }();
  return row;
}

const ConsumerRow& LuaConsumer() {
  static const ConsumerRow row = Row(
      "Lua", CodeTarget::Lua, "function ", "", "cases.lua", LuaProgram,
      [](const std::string& source, const std::string&) {
        // "-p" only parses and writes no compiled file; the run reads the source itself.
        return std::vector<std::string>{"luac5.1", "-p", source};
      },
      [](const std::string& source, const std::string&) {
        return std::vector<std::string>{"lua5.1", source};
      });
  return row;
}

const ConsumerRow& MatlabConsumer() {
  // The head is "= " because a Matlab function's name follows its output, as in "function y =
  // f(x)", and ParameterNames looks for head and name side by side.
  static const ConsumerRow row = Row(
      "Matlab", CodeTarget::Matlab, "= ", "", "cases.txt", MatlabProgram,
      [](const std::string& source, const std::string&) {
        // The build step is what creates the .m files. The splitter leaves with a message and a
        // failing status when a text holds a refused pattern, so Octave is then not started.
        return std::vector<std::string>{"/usr/bin/python3", "-c", kMatlabSplit, source};
      },
      [](const std::string& source, const std::string&) {
        // Octave finds a function by its file name in the current folder, hence the change of
        // folder before the script "cases" is called.
        const std::string folder = source.substr(0, source.rfind('/'));
        // No history: a test program's fresh home has no folder octave could keep one in, and
        // octave fails its exit over it.
        return std::vector<std::string>{"octave-cli",   "--norc", "--quiet",
                                        "--no-history", "--eval", "cd('" + folder + "'); cases"};
      });
  return row;
}

const ConsumerRow& MaximaConsumer() {
  static const ConsumerRow row = [] {
    // The empty function head sends ParameterNames down its path for the algebra systems. The
    // build merely asks for the version, which shows that maxima can be started.
    ConsumerRow r =
        Row("Maxima", CodeTarget::Maxima, "", "", "cases.mac", MaximaProgram,
            Fixed({"maxima", "--version"}), [](const std::string& source, const std::string&) {
              return std::vector<std::string>{"/usr/bin/python3", "-c", kMaximaDriver, source};
            });
    r.read = ReadSystemNumber;
    r.definesUserFunctions = false;
    r.selectsNearZero = false;
    return r;
  }();
  return row;
}

// The build only finds sympy: importing its reader took three quarters of a second of processor
// time in every row, and the run imports it again.
const char* const kSympyFound =
    "import importlib.util, sys; sys.exit(importlib.util.find_spec('sympy') is None)";

const ConsumerRow& MathematicaConsumer() {
  static const ConsumerRow row = [] {
    // The build's exit status is the truth value of "not found": True leaves as 1 and stops
    // RunConsumer before the run, False as 0.
    ConsumerRow r =
        Row("Mathematica", CodeTarget::Mathematica, "", "", "cases.txt", MathematicaProgram,
            Fixed({"/usr/bin/python3", "-c", kSympyFound}),
            [](const std::string& source, const std::string&) {
              return std::vector<std::string>{"/usr/bin/python3", "-c", kMathematicaDriver, source};
            });
    r.read = ReadSystemNumber;
    r.definesUserFunctions = false;
    r.selectsNearZero = false;
    // A Mathematica head marks its parameters as patterns, "f[x_, y_]"; the suffix lets
    // ParameterNames return "x" and "y".
    r.parameterSuffix = "_";
    return r;
  }();
  return row;
}

ConsumerResult RunConsumer(const ConsumerRow& row, const std::vector<ConsumerCase>& cases) {
  ConsumerResult result;
  // Kept in the result because the folder with the file is removed before returning, and a failing
  // case can still be shown with its program.
  result.source = row.program(cases);
  const std::string folder = MakeWorkFolder();
  const std::string source = folder + "/" + row.sourceName;
  const std::string binary = folder + "/cases";
  WriteTextFile(source, result.source);
  const ProgramRun built = RunProgram(row.build(source, binary));
  // Taken before the status is looked at, so that the messages of a failed build reach the caller.
  // The run's output is appended after it.
  result.log = built.output;
  if (built.status == 0) {
    const ProgramRun ran = RunProgram(row.run(source, binary));
    result.log += ran.output;
    if (ran.status == 0) {
      std::istringstream lines(ran.output);
      // Every line counts as a value, a blank one or a stray message included, so a program that
      // prints anything extra ends with too many values.
      for (std::string line; std::getline(lines, line);) result.values.push_back(row.read(line));
      // Success takes a good build, a good run and exactly one value for each case. The values
      // stay in the result even when the count is wrong.
      result.ok = result.values.size() == cases.size();
    }
  }
  RemoveFolder(folder);
  return result;
}

std::vector<std::string> ParameterNames(const ConsumerRow& row, const std::string& text,
                                        const std::string& function) {
  std::vector<std::string> names;
  // The bracket is part of the search, so "f" does not match the head of "f2". If neither kind of
  // bracket is found the list comes back empty.
  std::size_t head = text.find(row.functionHead + function + "(");
  // Mathematica's head, and the algebra systems' heads, whose parameters follow on the next
  // line up to the closing bracket.
  if (head == std::string::npos) head = text.find(row.functionHead + function + "[");
  if (head == std::string::npos) return names;
  if (row.functionHead.empty()) {
    // Passes the name and its bracket: for "f(x, y)" found at 0, open is 2 and the text up to the
    // closing bracket is "x, y". The list may run over several lines, as the pattern below skips
    // white space around a name.
    const std::size_t open = head + function.size() + 1;
    const std::size_t close = text.find_first_of(")]", open);
    std::istringstream list(text.substr(open, close - open));
    const TextPattern name("^\\s*(\\w+?)" + row.parameterSuffix + "\\s*$");
    for (std::string item; std::getline(list, item, ',');) {
      const auto match = name.Match(item);
      if (!match.empty()) names.push_back(match[1]);
    }
    return names;
  }
  std::istringstream lines(text.substr(head));
  std::string line;
  std::getline(lines, line);
  // A head that holds its parameters on its own line, as Lua's: "name(a, b )".
  const std::size_t close = line.find(')');
  // A closing bracket on the head's line means that the whole list is there. "function f(a, b )"
  // is cut into "a" and " b ", which give "a" and "b"; empty brackets give no names.
  if (close != std::string::npos) {
    const std::size_t open = line.find('(');
    std::istringstream list(line.substr(open + 1, close - open - 1));
    const TextPattern name("^\\s*" + row.parameterType + "(\\w+)\\s*$");
    for (std::string item; std::getline(list, item, ',');) {
      const auto match = name.Match(item);
      if (!match.empty()) names.push_back(match[1]);
    }
    return names;
  }
  // Otherwise the parameters stand one to a line below the head, each followed by a space and a
  // comma or the closing bracket, as in "double x ," and "double y )".
  const TextPattern parameter("^\\s*" + row.parameterType + "(\\w+) ([,)])$");
  while (std::getline(lines, line)) {
    const auto match = parameter.Match(line);
    // The first line of another shape ends the list, so that nothing from the body is taken for a
    // parameter.
    if (match.empty()) break;
    names.push_back(match[1]);
    if (match[2] == ")") break;
  }
  return names;
}

// One character out for each one in; what lies outside ASCII becomes a question mark.
std::string Narrow(const std::wstring& text) {
  std::string out;
  for (const wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

ConsumerCase MakeCase(const ConsumerRow& row, const SymScalar& expression,
                      const std::string& function, const std::vector<CaseVariable>& point) {
  // One generator serves the whole case, because the definitions asked for further down must be
  // those of the text it has just written.
  const std::unique_ptr<CodeGenerator> generator =
      row.make ? row.make() : CodeGenerators().Make(row.language);
  const CEString text =
      generator->WriteExpressionText(CEString(function.begin(), function.end()), expression);
  ConsumerCase c;
  c.function = function;
  // An expression with intermediate variables is written as a complete function, so its parameters
  // are read back from the text and helpers stays empty.
  if (expression.ContainsType(CodeOf(NodeKind::IntermediateVariable))) {
    c.wholeFunction = true;
    c.text = Narrow(text);
    c.parameters = ParameterNames(row, c.text, function);
    // The arguments follow the head's order, not the point's: with a=1 and b=2 and the head "f(b,
    // a)" they are 2 and 1. A name that the point lacks adds no argument, so the point has to
    // cover all the parameters.
    for (const std::string& name : c.parameters)
      for (const CaseVariable& v : point)
        if (v.name == name) c.arguments.push_back(v.value);
    return c;
  }
  // The written text begins with the helper definitions, and their length tells where the
  // expression starts. The cut is made on the wide text, the one in which that length was counted.
  const std::size_t helpers = generator->Definitions().text.size();
  c.helpers = Narrow(text.substr(0, helpers));
  c.text = Narrow(text.substr(helpers));
  for (const CaseVariable& v : point) {
    c.parameters.push_back(v.name);
    c.arguments.push_back(v.value);
  }
  return c;
}

ConsumerCase CCase(const SymScalar& expression, const std::string& function,
                   const std::vector<CaseVariable>& point) {
  return MakeCase(CConsumer(), expression, function, point);
}

// Gives the engine's own value at the point, in the same doubles the consumers' outputs are read
// into. The two arrays are matched by index, and each variable pointer must be set, as it is
// dereferenced here.
double EngineValue(const SymScalar& expression, const std::vector<CaseVariable>& point) {
  std::vector<SymScalar> variables;
  std::vector<ZQReal> values;
  for (const CaseVariable& v : point) {
    variables.push_back(*v.variable);
    values.emplace_back(v.value);
  }
  const ZQReal value =
      expression.ValueAtMany(variables.data(), values.data(), static_cast<int>(variables.size()));
  switch (value.kind) {
    case ZQReal::Finite: return value.value;
    case ZQReal::PlusInfinity: return HUGE_VAL;
    case ZQReal::MinusInfinity: return -HUGE_VAL;
    case ZQReal::Indeterminate: break;
  }
  // NaN is not equal even to itself, so a caller has to test for it and not compare with ==.
  return NAN;
}
