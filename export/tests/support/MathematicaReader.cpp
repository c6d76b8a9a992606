// The Mathematica reader of the app tests: a driver of sympy's parse_mathematica.
#include "export/tests/support/MathematicaReader.h"

#include <sstream>

namespace {

// Each text is read and valued alone, and an error in one becomes its error line while the next
// goes on. The order of steps in read matters: strings come out first, so that brackets, @ and $
// inside them stay untouched, and the rightmost @ is rewritten first, so f@g@x becomes f@g[x] and
// then f[g[x]]. module values the locals and then the definitions in order, each seeing those
// before it. Strings are printed as the hex of their UTF-8, so area comes out as 61726561 and no
// label can break a line. The raw string ends only at )py".
const char* const kReader = R"py(import re, sys
from sympy import Rational, Symbol, Tuple
from sympy.core.function import AppliedUndef
from sympy.parsing.mathematica import parse_mathematica


class ReadError(Exception):
    pass


def fail(message):
    raise ReadError(message)


# Mathematica's string rule: inside quotes a backslash takes the next character as it stands.
# Each string becomes a placeholder symbol before sympy reads the rest, whose own splitting
# would end a string at a quote after an escaped backslash.
def split_strings(text):
    out, strings, i = [], [], 0
    while i < len(text):
        if text[i] != '"':
            out.append(text[i])
            i += 1
            continue
        j, chars = i + 1, []
        while True:
            if j >= len(text):
                fail('a string is not closed')
            if text[j] == '\\':
                if j + 1 >= len(text):
                    fail('a string is not closed')
                chars.append(text[j + 1])
                j += 2
            elif text[j] == '"':
                break
            else:
                chars.append(text[j])
                j += 1
        out.append(' QStr%d ' % len(strings))
        strings.append(''.join(chars))
        i = j + 1
    return ''.join(out), strings


def check_structure(text):
    pairs, stack = {')': '(', ']': '[', '}': '{'}, []
    for c in text:
        if c in '([{':
            stack.append(c)
        elif c in ')]}':
            if not stack or stack.pop() != pairs[c]:
                fail('brackets do not balance')
    if stack:
        fail('brackets are left open')
    if re.search(r'[\[{(,]\s*,|,\s*[\]})]', text):
        fail('a list has an empty item')


def closing(text, i):
    pairs, depth = {'(': ')', '[': ']', '{': '}'}, []
    for j in range(i, len(text)):
        if text[j] in pairs:
            depth.append(pairs[text[j]])
        elif depth and text[j] == depth[-1]:
            depth.pop()
            if not depth:
                return j + 1
    fail('brackets are left open')


# f@x is f[x], x being the one primary after the @ (a name or number with its bracketed
# arguments, a list or a parenthesis); the rightmost first, so that no @ is left in it.
def prefix_applications(text):
    while '@' in text:
        at = text.rindex('@')
        head = re.search(r'(\w+)\s*$', text[:at])
        if not head:
            fail('an @ without a head')
        i = at + 1
        while i < len(text) and text[i].isspace():
            i += 1
        if i < len(text) and text[i] in '({':
            end = closing(text, i)
        else:
            word = re.match(r'[\w.$]+', text[i:])
            if not word:
                fail('an @ without an operand')
            end = i + word.end()
            while True:
                k = end
                while k < len(text) and text[k].isspace():
                    k += 1
                if k < len(text) and text[k] == '[':
                    end = closing(text, k)
                else:
                    break
        text = text[:head.start()] + head.group(1) + '[' + text[i:end] + ']' + text[end:]
    return text


# Inside brackets a line end is a blank to Mathematica; sympy's reader would end a statement
# there.
def join_lines(text):
    out, depth = [], 0
    for c in text:
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        out.append(' ' if c == '\n' and depth > 0 else c)
    return ''.join(out)


def read(text):
    text, strings = split_strings(text)
    check_structure(text)
    text = join_lines(text)
    text = prefix_applications(text)
    # sympy 1.11 reads no empty list and no empty argument list.
    text = re.sub(r'\{\s*\}', ' QEmpty ', text)
    text = re.sub(r'\[\s*\]', '[QEmpty]', text)
    # A $ is a letter of Mathematica's names (the figure's z$$1), which sympy does not read.
    text = text.replace('$', 'QDollar')
    try:
        return parse_mathematica(text), strings
    except Exception as error:
        fail('sympy cannot read it: %r' % error)


def head(e):
    return e.func.__name__ if isinstance(e, AppliedUndef) else ''


def items(e):
    return list(e.args) if isinstance(e, Tuple) else [e]


def value(e, env):
    if isinstance(e, Symbol):
        return env.get(e, e)
    if not e.args:
        return e
    # A control shows the value of its variable.
    if head(e) in ('Dynamic', 'InputField', 'Slider'):
        return value(e.args[0], env)
    return e.func(*[value(a, env) for a in e.args])


def hexed(s):
    return s.encode('utf-8').hex()


def text_of(e, strings):
    return strings[int(e.name[4:])] if isinstance(e, Symbol) and e.name.startswith('QStr') else None


def number(e):
    return repr(float(e.evalf(30))) if e.is_number else 'symbol %s' % e


# Where the graphics draw their points: a Point's place, or a labelled point's Text.
def places(e, env):
    if head(e) == 'Point' or (head(e) == 'Text' and len(e.args) > 1):
        spot = items(value(e.args[-1] if head(e) == 'Point' else e.args[1], env))
        if len(spot) == 2:
            print('point %s %s' % (number(spot[0]), number(spot[1])))
            return
    for a in e.args:
        places(a, env)


def module(e, strings, given, sets):
    if head(e) == 'Panel':
        e = e.args[0]
    if head(e) != 'DynamicModule' or len(e.args) != 2:
        fail('no DynamicModule of locals and a body')
    env, unused = {}, dict(given)
    for local in items(e.args[0]):
        if head(local) == 'Set':
            name = str(local.args[0])
            if name in unused:
                env[local.args[0]] = Rational(unused.pop(name))
            else:
                env[local.args[0]] = value(local.args[1], env)
            if sets:
                print('set %s %s' % (local.args[0], number(env[local.args[0]])))
        elif not isinstance(local, Symbol):
            fail('a local is no name: %s' % local)
    if unused:
        fail('no local holds %s' % ', '.join(sorted(unused)))
    body = e.args[1]
    statements = list(body.args) if head(body) == 'CompoundExpression' else [body]
    for statement in statements[:-1]:
        if head(statement) != 'Set':
            fail('a definition is no assignment: %s' % statement)
        env[statement.args[0]] = value(statement.args[1], env)
        if sets:
            print('set %s %s' % (statement.args[0], number(env[statement.args[0]])))
    column = statements[-1]
    if head(column) != 'Column':
        fail('the module ends in no Column')
    for item in items(column.args[0]):
        if head(item) == 'Row':
            label, shown = items(item.args[0])
            # A name no local or definition gives stays a name: Mathematica's global.
            shown = number(value(shown, env))
            print('row %s %s' % (hexed(text_of(label.args[0], strings)), shown))
        elif head(item) == 'Dynamic' and head(item.args[0]) == 'Show':
            print('graphics')
            if mode == 'points':
                places(item.args[0], env)
        else:
            fail('a column item is no row: %s' % item)


mode, path = sys.argv[1], sys.argv[2]
given = dict(pair.split('=', 1) for pair in sys.argv[3:])
for text in open(path, encoding='utf-8', newline='').read().split('\n%%NEXT\n'):
    print('%%TEXT')
    try:
        e, strings = read(text)
        if mode == 'strings':
            for item in items(e):
                print('string ' + hexed(text_of(item, strings)))
        else:
            module(e, strings, given, mode == 'values')
    except ReadError as error:
        print('error: %s' % error)
    except Exception as error:
        print('error: %r' % error)
)py";

}  // namespace

// Answers each text with the lines the script printed for it. The mode values adds a set line for
// each assigned local and definition, points adds the places drawn under graphics, and strings
// lists string items without valuing a module. A local given as name=value replaces the module's
// own initial value before later ones are worked out: for {a = 1} followed by b = a + 1, "a=2" in
// values mode gives "set a 2.0" and "set b 3.0". In a module, a given name that no assigned local
// has is an error, and $ in a name is spelled QDollar in locals and output.
std::vector<std::vector<std::string>> ReadMathematica(const std::string& mode,
                                                      const std::vector<std::string>& texts,
                                                      const std::vector<std::string>& locals) {
  std::string joined;
  // The separator must be the one the script splits at; two texts A and B become A, a line %%NEXT
  // and B. One file for all of them means python3 starts and imports sympy once.
  for (const std::string& text : texts) joined += (joined.empty() ? "" : "\n%%NEXT\n") + text;
  const std::string folder = MakeWorkFolder();
  const std::string path = folder + "/texts.m";
  // The script reads the file as UTF-8 and without newline translation, so a carriage return in a
  // text is not turned into a line end on the way.
  WriteTextFile(path, joined);
  // With -c, python3 puts "-c" itself in sys.argv[0], so mode and path arrive as sys.argv[1] and
  // sys.argv[2], and what follows them is taken as locals.
  std::vector<std::string> command = {"/usr/bin/python3", "-c", kReader, mode, path};
  // Each local must hold an =, at which the script splits it once, and a value Rational can read:
  // 0.5 becomes exactly 1/2. In strings mode they are split but not used.
  command.insert(command.end(), locals.begin(), locals.end());
  // A text that cannot be read still leaves the exit status at 0, because the script catches its
  // error; a nonzero status means the script itself broke, as when sympy cannot be imported.
  const ProgramRun run = RunProgram(command);
  // The folder can go before the parsing below, as run.output already holds what the script
  // printed.
  RemoveFolder(folder);
  std::vector<std::vector<std::string>> read;
  std::istringstream in(run.output);
  for (std::string line; std::getline(in, line);) {
    // The script prints this line ahead of each text's answer, so it opens a new list that later
    // lines join. Anything printed before the first marker belongs to no text and is dropped. The
    // lines "%%TEXT", "set a 2.0", "%%TEXT", "error: ..." give two lists of one line each.
    if (line == "%%TEXT")
      read.emplace_back();
    else if (!read.empty())
      read.back().push_back(line);
  }
  // A reader that could not run answers every text with what it said.
  if (run.status != 0 || read.size() != texts.size())
    read.assign(texts.size(), {"error: the reader failed (status " + std::to_string(run.status) +
                               "): " + run.output});
  // There is one list for each text, in order, on failure too, so callers can match answers to
  // texts by index; no texts give an empty result.
  return read;
}
