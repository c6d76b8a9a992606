// The outside programs that read generated code back, and the runner over one row.
#include "export/tests/consumers/ConsumerRow.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "engine/core/ZQReal.h"
#include "engine/nodes/NodeKind.h"
#include "engine/nodes/SymScalar.h"
#include "export/CCodeGenerator.h"
#include "export/tests/support/ProgramRunner.h"

namespace {

std::string Number(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// Helper names are numbered per generator; each case gets its own prefix so that the cases
// share one translation unit.
std::string Separate(const std::string& text, std::size_t index) {
  const std::string prefix = "K" + std::to_string(index);
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t found = text.find("F__f", at);
    out += text.substr(at, found - at);
    if (found == std::string::npos) break;
    out += prefix + "F__f";
    at = found + 4;
  }
  return out;
}

std::string CProgram(const std::vector<ConsumerCase>& cases) {
  std::ostringstream out;
  out << "#include <math.h>\n#include <stdio.h>\n\n";
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ConsumerCase& c = cases[i];
    out << Separate(c.helpers, i);
    if (c.wholeFunction) {
      out << Separate(c.text, i) << "\n";
      continue;
    }
    out << "double " << c.function << "(";
    for (std::size_t p = 0; p < c.parameters.size(); ++p)
      out << (p ? ", " : "") << "double " << c.parameters[p];
    out << "){return " << Separate(c.text, i) << ";}\n\n";
  }
  out << "int main(void)\n{\n";
  for (const ConsumerCase& c : cases) {
    out << "    printf(\"%.17g\\n\", " << c.function << "(";
    for (std::size_t a = 0; a < c.arguments.size(); ++a)
      out << (a ? ", " : "") << Number(c.arguments[a]);
    out << "));\n";
  }
  out << "    return 0;\n}\n";
  return out.str();
}

double ReadCNumber(const std::string& line) {
  // glibc prints "nan", "-nan", "inf" and "-inf", which strtod reads back.
  return std::strtod(line.c_str(), nullptr);
}

}  // namespace

const ConsumerRow& CConsumer() {
  static const ConsumerRow row{
      "C",
      "cases.c",
      CProgram,
      [](const std::string& source, const std::string& binary) {
        return std::vector<std::string>{
            "gcc", "-std=c99", "-O2",  "-Wall", "-Werror=implicit-function-declaration",
            "-o",  binary,     source, "-lm"};
      },
      [](const std::string& binary) { return std::vector<std::string>{binary}; },
      ReadCNumber,
  };
  return row;
}

ConsumerResult RunConsumer(const ConsumerRow& row, const std::vector<ConsumerCase>& cases) {
  ConsumerResult result;
  result.source = row.program(cases);
  const std::string folder = MakeWorkFolder();
  const std::string source = folder + "/" + row.sourceName;
  const std::string binary = folder + "/cases";
  WriteTextFile(source, result.source);
  const ProgramRun built = RunProgram(row.build(source, binary));
  result.log = built.output;
  if (built.status == 0) {
    const ProgramRun ran = RunProgram(row.run(binary));
    result.log += ran.output;
    if (ran.status == 0) {
      std::istringstream lines(ran.output);
      for (std::string line; std::getline(lines, line);) result.values.push_back(row.read(line));
      result.ok = result.values.size() == cases.size();
    }
  }
  RemoveFolder(folder);
  return result;
}

std::vector<std::string> CParameterNames(const std::string& text, const std::string& function) {
  std::vector<std::string> names;
  const std::size_t head = text.find("double " + function + "(");
  if (head == std::string::npos) return names;
  std::istringstream lines(text.substr(head));
  std::string line;
  std::getline(lines, line);
  if (line.find(')') != std::string::npos) return names;
  const std::regex parameter(R"(^\s*double (\w+) ([,)])$)");
  while (std::getline(lines, line)) {
    std::smatch match;
    if (!std::regex_match(line, match, parameter)) break;
    names.push_back(match[1]);
    if (match[2] == ")") break;
  }
  return names;
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  for (const wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

ConsumerCase CCase(const SymScalar& expression, const std::string& function,
                   const std::vector<CaseVariable>& point) {
  CCodeGenerator generator;
  const CEString text =
      generator.WriteExpressionText(CEString(function.begin(), function.end()), expression);
  ConsumerCase c;
  c.function = function;
  if (expression.ContainsType(CodeOf(NodeKind::IntermediateVariable))) {
    c.wholeFunction = true;
    c.text = Narrow(text);
    c.parameters = CParameterNames(c.text, function);
    for (const std::string& name : c.parameters)
      for (const CaseVariable& v : point)
        if (v.name == name) c.arguments.push_back(v.value);
    return c;
  }
  const std::size_t helpers = generator.Definitions().text.size();
  c.helpers = Narrow(text.substr(0, helpers));
  c.text = Narrow(text.substr(helpers));
  for (const CaseVariable& v : point) {
    c.parameters.push_back(v.name);
    c.arguments.push_back(v.value);
  }
  return c;
}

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
  return NAN;
}
