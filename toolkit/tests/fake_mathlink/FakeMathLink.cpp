// A stand-in MathLink library for the tests: it records every call as one JSON line in the
// file QUIRELLE_FAKE_MATHLINK_LOG names and answers the front end's window-title question.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "toolkit/MathLinkTypes.h"

// Exports plain C functions that log each call other than character conversion and string or token
// reading, and play back a scripted reply. A link remembers the first function put since
// MLNewPacket; MLEndPacket looks at that name and may queue tokens, which MLGetNext, MLGetArgCount
// and MLGetString then take from the front. Environment variables, read afresh at each use, choose
// the log file, the failure and the reply. The macro keeps the names unmangled and visible, so
// they can be looked up in the built library.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// A token of kind 70 carries its value in count; tokens of other kinds carry theirs in text.
struct Token {
  int kind;
  std::string text;
  int count;
};

struct Link {
  std::string packetHead;
  std::deque<Token> reply;
};

// The one environment; its address is all the program sees.
char environment = 0;

// An unset variable and an empty one look the same to the callers.
std::string Option(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  // The bytes are taken as unsigned: as negative chars, UTF-8 bytes from 0x80 up would fall below
  // 0x20 and be escaped. They pass through unchanged instead.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Each argument must already be JSON, a number or the result of Quoted, since it is joined in as
// it stands.
void Record(const char* call, const std::vector<std::string>& args) {
  const std::string path = Option("QUIRELLE_FAKE_MATHLINK_LOG");
  if (path.empty()) return;
  // The file is opened for appending and closed again on each call, so a test can read or empty
  // the record between calls.
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) return;
  std::string line = std::string("{\"call\": ") + Quoted(call) + ", \"args\": [";
  for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
  line += "]}\n";
  std::fputs(line.c_str(), file);
  std::fflush(file);
  std::fclose(file);
}

Link* AsLink(MathLinkHandle link) {
  return reinterpret_cast<Link*>(link);
}

}  // namespace

FAKE_EXPORT MathLinkEnv MLInitialize(void*) {
  // Recorded before the failure is decided, so a refused attempt shows in the log too.
  Record("MLInitialize", {});
  if (Option("QUIRELLE_FAKE_MATHLINK_FAIL") == "initialize") return nullptr;
  return reinterpret_cast<MathLinkEnv>(&environment);
}

FAKE_EXPORT MathLinkHandle MLOpenArgv(MathLinkEnv, char** first, char** last, int* error) {
  std::vector<std::string> args;
  for (char** at = first; at != last; ++at) args.push_back(Quoted(*at));
  Record("MLOpenArgv", args);
  if (Option("QUIRELLE_FAKE_MATHLINK_FAIL") == "open") {
    if (error) *error = 1;
    return nullptr;
  }
  if (error) *error = 0;
  // The handle is the only owner of the link; MLClose deletes it.
  auto* link = new Link;
  return reinterpret_cast<MathLinkHandle>(link);
}

FAKE_EXPORT int MLConnect(MathLinkHandle) {
  Record("MLConnect", {});
  return 1;
}

FAKE_EXPORT int MLNewPacket(MathLinkHandle link) {
  Record("MLNewPacket", {});
  // Only the head is forgotten; reply tokens not yet read stay queued.
  AsLink(link)->packetHead.clear();
  return 1;
}

FAKE_EXPORT int MLPutFunction(MathLinkHandle link, const char* name, int count) {
  Record("MLPutFunction", {Quoted(name), std::to_string(count)});
  // Functions nested in the packet arrive later and leave the head as it is.
  if (AsLink(link)->packetHead.empty()) AsLink(link)->packetHead = name;
  return 1;
}

FAKE_EXPORT int MLEndPacket(MathLinkHandle link) {
  Record("MLEndPacket", {});
  Link& l = *AsLink(link);
  if (l.packetHead == "FrontEnd`AbsoluteOptions") {
    // The notebook reply reads as List with one argument, which is Rule with two: WindowTitle and
    // "Untitled-1". Assigning the queue drops what was left of an earlier reply.
    if (Option("QUIRELLE_FAKE_MATHLINK_REPLY") == "notebook")
      l.reply = {{70, "", 1},     {35, "List", 0},        {70, "", 2},
                 {35, "Rule", 0}, {35, "WindowTitle", 0}, {34, "Untitled-1", 0}};
    else
      l.reply = {{35, "$Failed", 0}};
  }
  return 1;
}

FAKE_EXPORT int MLFlush(MathLinkHandle) {
  Record("MLFlush", {});
  return 1;
}

FAKE_EXPORT void MLClose(MathLinkHandle link) {
  Record("MLClose", {});
  delete AsLink(link);
}

FAKE_EXPORT void MLDeinitialize(MathLinkEnv) {
  Record("MLDeinitialize", {});
}

FAKE_EXPORT int MLReady(MathLinkHandle) {
  Record("MLReady", {});
  return 1;
}

FAKE_EXPORT int MLError(MathLinkHandle) {
  Record("MLError", {});
  // Every link reports the error: the program checks only once a send, before it reconnects.
  return Option("QUIRELLE_FAKE_MATHLINK_FAIL") == "error" ? 1 : 0;
}

#ifndef FAKE_MATHLINK_WITHOUT_PUT_STRING
// Defining FAKE_MATHLINK_WITHOUT_PUT_STRING builds a library that lacks just this name.
FAKE_EXPORT int MLPutString(MathLinkHandle, const char* text) {
  Record("MLPutString", {Quoted(text)});
  return 1;
}
#endif

// One UTF-16 unit in; its UTF-8 bytes out (a lone surrogate as its three-byte form).
FAKE_EXPORT long MLConvertCharacter(unsigned long c, unsigned char** cursor) {
  unsigned char bytes[4];
  long n = 0;
  if (c < 0x80) {
    bytes[n++] = static_cast<unsigned char>(c);
  } else if (c < 0x800) {
    bytes[n++] = static_cast<unsigned char>(0xc0 | (c >> 6));
    bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3f));
  } else {
    // For 0x20AC the three bytes are E2, 82 and AC.
    bytes[n++] = static_cast<unsigned char>(0xe0 | ((c >> 12) & 0x0f));
    bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3f));
    bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3f));
  }
  // The caller's buffer needs room for up to three bytes; the cursor moves past them and no
  // terminator is written.
  std::memcpy(*cursor, bytes, static_cast<std::size_t>(n));
  *cursor += n;
  return n;
}

FAKE_EXPORT int MLGetNext(MathLinkHandle link) {
  Link& l = *AsLink(link);
  // Looks at the front token without removing it, so asking twice gives the same kind; 0 means
  // nothing is left.
  if (l.reply.empty()) return 0;
  return l.reply.front().kind;
}

FAKE_EXPORT int MLGetArgCount(MathLinkHandle link, int* count) {
  Link& l = *AsLink(link);
  // On a mismatch the token stays in the queue, so the caller can still read it with the other
  // function.
  if (l.reply.empty() || l.reply.front().kind != 70) return 0;
  *count = l.reply.front().count;
  l.reply.pop_front();
  return 1;
}

FAKE_EXPORT int MLGetString(MathLinkHandle link, const char** text) {
  Link& l = *AsLink(link);
  if (l.reply.empty() || l.reply.front().kind == 70) return 0;
  *text = strdup(l.reply.front().text.c_str());
  // The text was copied before this, because removing the token destroys its string. The caller
  // hands the copy back through MLDisownString, which frees it.
  l.reply.pop_front();
  return 1;
}

FAKE_EXPORT void MLDisownString(MathLinkHandle, const char* text) {
  std::free(const_cast<char*>(text));
}
