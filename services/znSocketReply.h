// The bytes a request's answer is sent as.
#pragma once

#include <string>

// The reply one byte per character (ISO 8859-1), after every no-break space became a space and
// every backslash was doubled. An empty reply is sent as "Invalid XML"; a reply holding a
// character above U+00FF is replaced whole by the invalid-characters text in UTF-8. Both texts
// are translated.
std::string znSocketReplyBytes(std::wstring reply);
