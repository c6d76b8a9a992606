// Typed text sent through XTest with a synchronisation per event and no fixed pause.
#include "app/tests/support/TypingSimulator.h"

#include <dlfcn.h>

#include <cctype>
#include <cstring>
#include <string>

namespace TypingSimulator_cpp {

// The X calls, looked up in the libraries the toolkit already loaded (XTest has no link-time
// library here). Xlib's own header is left out: its macros (None, Bool) break the files built
// with this one.
struct XCalls {
  using Display = void;
  using KeyCode = unsigned char;
  using KeySym = unsigned long;
  using OpenDisplay = Display* (*)(const char*);
  using KeysymToKeycode = KeyCode (*)(Display*, KeySym);
  using Sync = int (*)(Display*, int);
  using FakeKeyEvent = int (*)(Display*, unsigned int, int, unsigned long);
  static constexpr KeySym kShiftL = 0xffe1;
  OpenDisplay open = nullptr;
  KeysymToKeycode keycode = nullptr;
  Sync sync = nullptr;
  FakeKeyEvent fakeKey = nullptr;
  Display* display = nullptr;

  XCalls() {
    open = reinterpret_cast<OpenDisplay>(dlsym(RTLD_DEFAULT, "XOpenDisplay"));
    keycode = reinterpret_cast<KeysymToKeycode>(dlsym(RTLD_DEFAULT, "XKeysymToKeycode"));
    sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "XSync"));
    fakeKey = reinterpret_cast<FakeKeyEvent>(dlsym(RTLD_DEFAULT, "XTestFakeKeyEvent"));
    // A connection of its own, as the toolkit's simulator has.
    if (open && keycode && sync && fakeKey) display = open(nullptr);
  }
  bool Usable() const { return display != nullptr; }
  // Pressed or released, then synchronised, so that every event reaches the server in order
  // with the toolkit simulator's own.
  bool Key(KeyCode code, bool down) const {
    const bool sent = fakeKey(display, code, down ? 1 : 0, 0) != 0;
    sync(display, 0);
    return sent;
  }
};

const XCalls& Calls() {
  static const XCalls calls;
  return calls;
}

// The unshifted key of a character the US layout types with Shift, as the toolkit maps it.
bool Unshifted(char& ch) {
  static const char kUnshifted[] = "`1234567890-=\\[];',./";
  static const char kShifted[] = "~!@#$%^&*()_+|{}:\"<>?";
  static_assert(sizeof kUnshifted == sizeof kShifted);
  const char* at = ch ? std::strchr(kShifted, ch) : nullptr;
  if (!at) return false;
  ch = kUnshifted[at - kShifted];
  return true;
}

}  // namespace TypingSimulator_cpp

bool TypingSimulator::Text(const char* text) {
  using namespace TypingSimulator_cpp;
  const XCalls& x = Calls();
  // Only printable ASCII maps to its keysym by its code; anything else goes the toolkit's way.
  bool plain = x.Usable();
  for (const char* c = text; plain && *c; ++c)
    plain = static_cast<unsigned char>(*c) >= 0x20 && static_cast<unsigned char>(*c) < 0x7f;
  if (!plain) return wxUIActionSimulator::Text(text);
  const XCalls::KeyCode shift = x.keycode(x.display, XCalls::kShiftL);
  for (const char* c = text; *c; ++c) {
    char ch = *c;
    const bool shifted = std::isupper(static_cast<unsigned char>(ch)) || Unshifted(ch);
    const XCalls::KeyCode code =
        x.keycode(x.display, static_cast<XCalls::KeySym>(static_cast<unsigned char>(ch)));
    if (code == 0 || (shifted && shift == 0)) return false;
    if (shifted && !x.Key(shift, true)) return false;
    const bool typed = x.Key(code, true) && x.Key(code, false);
    if (shifted) x.Key(shift, false);
    if (!typed) return false;
  }
  return true;
}
