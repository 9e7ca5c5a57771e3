// Fuzz target for the form descriptions' XML reader and the description reader above it. Every
// input must be read to its end or refused with EReadError; what is read must nest, every end
// closing the element last opened. Anything else (another exception, a sanitizer report, an end
// that closes the wrong element) aborts, so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/form_description.h"
#include "framework/common/form_description_reader.h"
#include "framework/common/xml_reader.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void ReadNodes(std::string_view document) {
  XmlReader reader(document);
  XmlNode node;
  std::vector<std::string> open;
  bool ended = false;
  try {
    ended = !reader.Next(node);
    for (; !ended; ended = !reader.Next(node)) {
      if (node.kind == XmlNode::Kind::kStartElement) {
        if (node.name.empty()) Fail("a start without a name");
        open.push_back(node.name);
      } else if (node.kind == XmlNode::Kind::kEndElement) {
        if (open.empty() || open.back() != node.name) Fail("an end of </" + node.name + "> unopened");
        open.pop_back();
      } else if (open.empty()) {
        Fail("text outside the element");
      }
    }
  } catch (const EReadError&) {
    return;
  }
  if (!open.empty()) Fail("the end of the document with <" + open.back() + "> open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  ReadNodes(document);
  try {
    ReadFormDescription(document);
  } catch (const EReadError&) {
  }
  return 0;
}
