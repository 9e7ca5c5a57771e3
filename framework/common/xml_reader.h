// The XML reader of the form descriptions, the same on every platform: a pull reader over a
// UTF-8 document in memory, for the XML that descriptions use (elements, attributes, text,
// references, CDATA, comments and processing instructions; no document type declaration).
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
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

class XmlReader {
 public:
  // Reads `document`, which must outlive the reader.
  explicit XmlReader(std::string_view document) : document_(document) {}

  // The next start, end or text node, in document order; false at the end of the document.
  // Comments, processing instructions and blank text between elements are skipped. Throws
  // EReadError, naming the fault and its line, for a document that is not well-formed.
  bool Next(XmlNode& node);

 private:
  using Attributes = std::vector<std::pair<String, String>>;

  void StartDocument();
  void CheckCharacters() const;
  void ReadDeclaration();
  void SkipComment();
  void SkipProcessingInstruction();
  bool ReadText(XmlNode& node);
  void ReadCdata(XmlNode& node);
  void ReadStartTag(XmlNode& node);
  void ReadEndTag(XmlNode& node);
  void ReadAttributes(Attributes& attributes);
  String ReadAttributeValue();
  void ReadReference(String& text);
  std::string_view ReadName(std::string_view what);

  // The character at the reading place; '\0', which a document cannot hold, past its end.
  char Peek() const { return position_ < document_.size() ? document_[position_] : '\0'; }
  bool LooksAt(std::string_view text) const {
    return document_.substr(position_).starts_with(text);
  }
  bool Skip(std::string_view text);
  bool SkipSpace();
  [[noreturn]] void Fail(std::string_view what) const { FailAt(position_, what); }
  [[noreturn]] void FailAt(std::size_t place, std::string_view what) const;

  std::string_view document_;
  std::size_t position_ = 0;
  bool started_ = false;
  bool has_root_ = false;
  std::vector<std::string_view> open_elements_;  // innermost last; no recursion however deep
  std::optional<std::string_view> pending_end_;  // of an empty element, still to be reported
};
