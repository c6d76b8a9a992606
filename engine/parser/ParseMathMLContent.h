// The content MathML reader: a symbolic value from the text that documents and other programs
// write.
#pragma once

#include <string>

#include "engine/simplify/SymExpression.h"

// Reads the vocabulary the content MathML printers write and ignores elements it does not know,
// except as the operator of an application, which refuses the expression naming the element.
// The text is cleaned (tabs, line breaks and form feeds deleted, HTML entity names replaced),
// parsed by the XML layer (which must be initialised, XMLLibrary.h) and walked; the first value
// at top level is the result, empty when the text holds none. With normalise the value is
// deep-normalised. False, leaving out unchanged, when the XML is not well formed (or refused by
// the XML layer) or a value in it cannot be read (a number that is not of its type, a degree
// that is not an integer, a value too large for the engine); the reason goes to errorText
// when given. Cancellation of the engine passes to the caller.
bool ParseMathMLContent(SymExpression& out, const std::wstring& text, bool normalise,
                        std::wstring* errorText = nullptr);
