#pragma once

#include <QString>
#include <memory>

namespace kvizel {

// The text of a question or of an answer. Read from a course file it stays in the file's UTF-8
// until it is asked for: a group of 100,000 questions opens without converting, and holding
// twice over, texts that are mostly never shown. Text() converts anew on each call and never
// changes the object, so records may be read from several threads.
class TPopis {
 public:
  TPopis() = default;
  TPopis(QString text) : text_(std::move(text)) {}  // a text made in the program
  // `utf8` ends with a NUL and shares the life of the memory it points into.
  static TPopis ZUtf8(std::shared_ptr<const char> utf8);

  QString Text() const;
  bool isEmpty() const;
  // Bytes the text takes as held: UTF-8 as read, UTF-16 once made in the program.
  qsizetype Bajtu() const;

  friend bool operator==(const TPopis& a, const TPopis& b) { return a.Text() == b.Text(); }

 private:
  QString text_;
  std::shared_ptr<const char> utf8_;
};

}  // namespace kvizel
