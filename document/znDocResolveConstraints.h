// The update lock: the figure is solved and the views updated once, when the outermost lock ends.
#pragma once

class znDoc;

class znDocResolveConstraints {
 public:
  explicit znDocResolveConstraints(znDoc* document);
  ~znDocResolveConstraints();
  znDocResolveConstraints(const znDocResolveConstraints&) = delete;
  znDocResolveConstraints& operator=(const znDocResolveConstraints&) = delete;

  znDoc* document;
};
