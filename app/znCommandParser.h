// The interpreter of XML commands that the socket server and the test suites send; it comes
// with the request server and runs nothing yet.
#pragma once

class znCommandParser {
 public:
  // Releases what the interpreter holds before it is deleted.
  void TearDown() {}
};
