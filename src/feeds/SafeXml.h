#pragma once

// Documents from the network never need a DOCTYPE: refusing it whole means no
// entity is ever expanded (no local file read in, no expansion bomb).

#include <QXmlStreamReader>

namespace orbisal::feeds {

// Call after each readNext(): true (and the reader in error) when the token
// is a DOCTYPE or an entity reference the reader could not resolve.
inline bool RefuseDoctype(QXmlStreamReader& xml) {
  if (xml.tokenType() == QXmlStreamReader::DTD || xml.tokenType() == QXmlStreamReader::EntityReference) {
    xml.raiseError("the document declares a DOCTYPE, which is not accepted");
    return true;
  }
  return false;
}

}  // namespace orbisal::feeds
