#pragma once

#include <QString>

// Every user text, one static getter per line of the text table: AppTexts::ltCancel() and the rest. The
// application object derives from it, so App::ltCancel() names the same getter. Code that needs only
// texts includes this header rather than the application object's.
class AppTexts {
  public:
#define KST_TEXT(name, english) static QString name(const QString& language = QString());
#include "texts/TextTable.inc"
#undef KST_TEXT

  protected:
    AppTexts() = default;
};
