// The app generators an export runs over the figure, generating nothing yet.
#include "document/znAppGeneratorVisitors.h"

std::function<void(const znAppletGeneratorVisitor&)> znAppletGeneratorVisitor::generated;
std::function<void(const znJavaScriptGeneratorVisitor&)> znJavaScriptGeneratorVisitor::generated;
std::function<void(const znLuaGeneratorVisitor&)> znLuaGeneratorVisitor::generated;

void znAppletGeneratorVisitor::Generate() {
  if (generated) generated(*this);
}

void znJavaScriptGeneratorVisitor::Generate() {
  if (generated) generated(*this);
}

void znLuaGeneratorVisitor::Generate() {
  if (generated) generated(*this);
}
