// Keeps resolving, results and replanning quiet while a document is being read.
#pragma once

class znDoc;

class znDocSuspendUpdates {
 public:
  explicit znDocSuspendUpdates(znDoc* document);
  ~znDocSuspendUpdates();
  znDocSuspendUpdates(const znDocSuspendUpdates&) = delete;
  znDocSuspendUpdates& operator=(const znDocSuspendUpdates&) = delete;

  znDoc* document;
};
