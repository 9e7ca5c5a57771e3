// Qt's XML reader as the form description reader reads it.
#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include "framework/common/xml_pull_reader.h"

class XmlStreamReader : public XmlPullReader {
 public:
  explicit XmlStreamReader(const QByteArray& document) : reader_(document) {}

  bool Next(XmlNode& node) override;

 private:
  QXmlStreamReader reader_;
};
