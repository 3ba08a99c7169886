/*
 * Holds a text either as a QString or as shared NUL-terminated UTF-8, converting only when asked.
 */
#include "course/Popis.h"

#include <cstring>

namespace kvizel {

TPopis TPopis::ZUtf8(std::shared_ptr<const char> utf8) {
  TPopis p;
  p.utf8_ = std::move(utf8);
  return p;
}

QString TPopis::Text() const {
  return utf8_ ? QString::fromUtf8(utf8_.get()) : text_;
}

bool TPopis::isEmpty() const {
  // Looks at the first byte only, so no conversion happens.
  return utf8_ ? *utf8_ == '\0' : text_.isEmpty();
}

qsizetype TPopis::Bajtu() const {
  return utf8_ ? qsizetype(std::strlen(utf8_.get())) : 2 * text_.size();
}

}  // namespace kvizel
