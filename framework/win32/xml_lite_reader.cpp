/*
 * Pulls nodes one at a time from the system's XML reader, which is found at run time and attached
 * to the document's stream in the constructor. Each call of Next reads on until it meets a start,
 * an end or text, and skips the other node types. Names and values pass through one helper that
 * converts them to UTF-8. Failures, from a missing DLL to malformed XML, surface as EReadError.
 */
#include "framework/win32/xml_lite_reader.h"

#include <objidl.h>
#include <xmllite.h>

#include <string>

#include "framework/common/form_description.h"
#include "framework/win32/utf16.h"

namespace {

[[noreturn]] void Fail(HRESULT result) {
  char code[16];
  wsprintfA(code, "0x%08lX", static_cast<unsigned long>(result));
  throw EReadError(String("The form description is not well-formed XML (error ") + code + ").");
}

void Check(HRESULT result) {
  if (FAILED(result)) Fail(result);
}

// XmlLite has no import library in MinGW-w64; the system's DLL is asked for its entry. Only the
// system's own folder is searched, never the program's, where anyone could leave a DLL of that
// name.
using CreateXmlReaderFunction = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

HMODULE LoadXmlLite() {
  if (const HMODULE xmllite =
          LoadLibraryExW(L"xmllite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
    return xmllite;
  }
  // Vista and 7 without their library-loading update take no search flags: the DLL is named by
  // its full path in the system's folder instead.
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return LoadLibraryW((std::wstring(folder, length) + L"\\xmllite.dll").c_str());
}

CreateXmlReaderFunction CreateXmlReaderEntry() {
  const HMODULE xmllite = LoadXmlLite();
  const FARPROC entry = xmllite ? GetProcAddress(xmllite, "CreateXmlReader") : nullptr;
  if (!entry) throw EReadError("The system's XML reader, xmllite.dll, is missing.");
  // Going through void* avoids the compiler's warning about casts between unlike function types.
  return reinterpret_cast<CreateXmlReaderFunction>(reinterpret_cast<void*>(entry));
}

// Takes the getter as a member pointer, so that names and values share the error check and the
// conversion. The text belongs to the reader and lasts only until it moves, hence the copy.
String Current(IXmlReader& reader, HRESULT (STDMETHODCALLTYPE IXmlReader::*get)(LPCWSTR*, UINT*)) {
  const wchar_t* text = nullptr;
  UINT length = 0;
  Check((reader.*get)(&text, &length));
  return FromUtf16(std::wstring_view(text, length));
}

}  // namespace

XmlLiteReader::XmlLiteReader(std::string_view document) : stream_(document) {
  IXmlReader* reader = nullptr;
  Check(CreateXmlReaderEntry()(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader), nullptr));
  // The new object comes with one reference, which reader_ now owns and releases.
  reader_.reset(reader);
  Check(reader_->SetInput(&stream_));
}

XmlLiteReader::~XmlLiteReader() = default;

// Fills only the fields that belong to the node's kind; the others keep what earlier calls left
// there.
bool XmlLiteReader::Next(XmlNode& node) {
  // XmlLite reports no end for an element closed within its own start tag, so the end promised by
  // the previous call is delivered here before anything more is read.
  if (end_of_empty_element_) {
    end_of_empty_element_ = false;
    node.kind = XmlNode::Kind::kEndElement;
    node.name = empty_element_;
    return true;
  }
  XmlNodeType type = XmlNodeType_None;
  HRESULT result;
  while ((result = reader_->Read(&type)) == S_OK) {
    switch (type) {
      case XmlNodeType_Element: {
        node.kind = XmlNode::Kind::kStartElement;
        // The local name leaves out a namespace prefix: x:item reads as item.
        node.name = Current(*reader_, &IXmlReader::GetLocalName);
        node.attributes.clear();
        // Asked before the loop below moves the reader from the element to its attributes.
        const bool empty = reader_->IsEmptyElement();
        for (HRESULT attribute = reader_->MoveToFirstAttribute(); attribute == S_OK;
             attribute = reader_->MoveToNextAttribute()) {
          node.attributes.emplace_back(Current(*reader_, &IXmlReader::GetLocalName),
                                       Current(*reader_, &IXmlReader::GetValue));
        }
        reader_->MoveToElement();
        if (empty) {
          end_of_empty_element_ = true;
          empty_element_ = node.name;
        }
        return true;
      }
      case XmlNodeType_EndElement:
        node.kind = XmlNode::Kind::kEndElement;
        node.name = Current(*reader_, &IXmlReader::GetLocalName);
        return true;
      case XmlNodeType_Text:
      case XmlNodeType_CDATA:
        node.kind = XmlNode::Kind::kText;
        // Text and a CDATA section side by side arrive as separate nodes, so one element's content
        // may take several calls.
        node.text = Current(*reader_, &IXmlReader::GetValue);
        return true;
      default:
        break;  // declarations, comments, processing instructions, blanks between elements
    }
  }
  // The loop also ends on S_FALSE, the normal end of the input, which is no failure and returns
  // false.
  if (FAILED(result)) Fail(result);
  return false;
}
