#pragma once

// For documents whose format has no DOCTYPE (the bank's rates file): one
// that carries a DOCTYPE is refused whole, so no entity is ever expanded
// (no local file read in, no expansion bomb). Feeds, which may carry one,
// are read by FeedReader's own rules.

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
