// The system's XML reader (XmlLite) as the form description reader reads it.
#pragma once

#include <windows.h>

#include <string_view>

#include "framework/common/xml_pull_reader.h"
#include "framework/win32/memory_stream.h"

struct IXmlReader;

class XmlLiteReader : public XmlPullReader {
 public:
  // Reads `document`, which must outlive the reader.
  explicit XmlLiteReader(std::string_view document);
  ~XmlLiteReader() override;
  XmlLiteReader(const XmlLiteReader&) = delete;
  XmlLiteReader& operator=(const XmlLiteReader&) = delete;

  bool Next(XmlNode& node) override;

 private:
  MemoryStream stream_;
  IXmlReader* reader_ = nullptr;
  bool end_of_empty_element_ = false;  // an empty element's end is still to come
  String empty_element_;
};
