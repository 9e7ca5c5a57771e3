// A platform's XML reader as the description reader sees it: one node at a time, in document
// order. Each platform adapts its own reader to it.
#pragma once

#include <utility>
#include <vector>

#include "framework/common/basic_types.h"

struct XmlNode {
  enum class Kind { kStartElement, kEndElement, kText };
  Kind kind = Kind::kText;
  String name;                                        // of an element
  std::vector<std::pair<String, String>> attributes;  // of a start element
  String text;                                        // of a text node
};

class XmlPullReader {
 public:
  virtual ~XmlPullReader() = default;
  // The next start, end or text node; false at the end of the document. Comments, processing
  // instructions and blank text between elements are skipped. A malformed document throws.
  virtual bool Next(XmlNode& node) = 0;
};
