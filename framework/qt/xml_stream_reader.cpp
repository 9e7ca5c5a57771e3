/*
 * Turns Qt's stream of XML tokens into start-element, end-element and text nodes, one for each
 * call of `Next`, and passes over the other tokens. The caller's node is filled in place and the
 * position lives in `reader_`, so a document can be read once, front to back.
 */
#include "framework/qt/xml_stream_reader.h"

#include <string>

#include "framework/common/form_description.h"

// Fields that the node's kind does not use keep what an earlier call left there: a text node still
// carries the last name.
bool XmlStreamReader::Next(XmlNode& node) {
  while (!reader_.atEnd()) {
    switch (reader_.readNext()) {
      case QXmlStreamReader::StartElement:
        node.kind = XmlNode::Kind::kStartElement;
        node.name = reader_.name().toString().toStdString();
        node.attributes.clear();
        for (const QXmlStreamAttribute& attribute : reader_.attributes()) {
          node.attributes.emplace_back(attribute.name().toString().toStdString(),
                                       attribute.value().toString().toStdString());
        }
        return true;
      case QXmlStreamReader::EndElement:
        node.kind = XmlNode::Kind::kEndElement;
        node.name = reader_.name().toString().toStdString();
        return true;
      case QXmlStreamReader::Characters:
        // Leaves the switch, not the loop, so the indentation between elements yields no node.
        if (reader_.isWhitespace()) break;
        node.kind = XmlNode::Kind::kText;
        node.text = reader_.text().toString().toStdString();
        return true;
      default:
        break;
    }
  }
  // An error also makes `atEnd` true, so a cut-off document arrives here and throws rather than
  // passing for a finished one.
  if (reader_.hasError()) {
    throw EReadError(
        "The form description is not well-formed XML: " + reader_.errorString().toStdString() +
        " at line " + std::to_string(reader_.lineNumber()) + ".");
  }
  return false;
}
