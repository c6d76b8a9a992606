// The escaping of texts that the app writers put between a target's double quotes or into a
// page's markup: one function per target, each used once per text.
#pragma once

#include "engine/core/CEString.h"

// Valid between either quote, and inside a page's script element.
CEString EscapeJavaScriptString(const CEString& text);
CEString EscapeLuaString(const CEString& text);
// No backslash before a "u" reaches javac undoubled, so it reads no Unicode escape.
CEString EscapeJavaString(const CEString& text);
CEString EscapeMathematicaString(const CEString& text);
// Valid as element text and as a double-quoted attribute value.
CEString EscapeHtmlText(const CEString& text);
