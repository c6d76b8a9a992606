// The Mathematica reader of the app tests: a driver of sympy's parse_mathematica.
#include "export/tests/support/MathematicaReader.h"

namespace {

const char* const kReader = R"py(import re, sys
from sympy import Symbol, Tuple
from sympy.core.function import AppliedUndef
from sympy.parsing.mathematica import parse_mathematica


def fail(message):
    print('error: ' + message)
    sys.exit(1)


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


def read(text):
    text, strings = split_strings(text)
    check_structure(text)
    text = prefix_applications(text)
    # sympy 1.11 reads no empty list and no empty argument list.
    text = re.sub(r'\{\s*\}', ' QEmpty ', text)
    text = re.sub(r'\[\s*\]', '[QEmpty]', text)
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
    if head(e) in ('Dynamic', 'InputField'):
        return value(e.args[0], env)
    return e.func(*[value(a, env) for a in e.args])


def hexed(s):
    return s.encode('utf-8').hex()


def text_of(e, strings):
    return strings[int(e.name[4:])] if isinstance(e, Symbol) and e.name.startswith('QStr') else None


def module(e, strings):
    if head(e) == 'Panel':
        e = e.args[0]
    if head(e) != 'DynamicModule' or len(e.args) != 2:
        fail('no DynamicModule of locals and a body')
    env = {}
    for local in items(e.args[0]):
        if head(local) == 'Set':
            env[local.args[0]] = value(local.args[1], env)
        elif not isinstance(local, Symbol):
            fail('a local is no name: %s' % local)
    body = e.args[1]
    statements = list(body.args) if head(body) == 'CompoundExpression' else [body]
    for statement in statements[:-1]:
        if head(statement) != 'Set':
            fail('a definition is no assignment: %s' % statement)
        env[statement.args[0]] = value(statement.args[1], env)
    column = statements[-1]
    if head(column) != 'Column':
        fail('the module ends in no Column')
    for item in items(column.args[0]):
        if head(item) == 'Row':
            label, shown = items(item.args[0])
            print('row %s %r' % (hexed(text_of(label.args[0], strings)),
                                 float(value(shown, env).evalf(30))))
        elif head(item) == 'Dynamic' and head(item.args[0]) == 'Show':
            print('graphics')
        else:
            fail('a column item is no row: %s' % item)


mode, path = sys.argv[1], sys.argv[2]
e, strings = read(open(path, encoding='utf-8', newline='').read())
if mode == 'strings':
    for item in items(e):
        print('string ' + hexed(text_of(item, strings)))
else:
    module(e, strings)
)py";

}  // namespace

ProgramRun ReadMathematica(const std::string& mode, const std::string& text) {
  const std::string folder = MakeWorkFolder();
  const std::string path = folder + "/module.m";
  WriteTextFile(path, text);
  ProgramRun run = RunProgram({"/usr/bin/python3", "-c", kReader, mode, path});
  RemoveFolder(folder);
  return run;
}
