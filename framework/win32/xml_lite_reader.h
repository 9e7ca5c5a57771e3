// The system's XML reader (XmlLite) as the form description reader reads it.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "framework/common/xml_pull_reader.h"
#include "framework/win32/memory_stream.h"

struct IXmlReader;

// Holds one reference to a COM object and releases it when it goes.
struct ComReleaser {
  template <class Interface>
  void operator()(Interface* object) const {
    object->Release();
  }
};
template <class Interface>
using ComReference = std::unique_ptr<Interface, ComReleaser>;

class XmlLiteReader : public XmlPullReader {
 public:
  // Reads `document`, which must outlive the reader.
  explicit XmlLiteReader(std::string_view document);
  ~XmlLiteReader() override;

  bool Next(XmlNode& node) override;

 private:
  MemoryStream stream_;
  ComReference<IXmlReader> reader_;    // after the stream, so that it goes first
  bool end_of_empty_element_ = false;  // an empty element's end is still to come
  String empty_element_;
};
