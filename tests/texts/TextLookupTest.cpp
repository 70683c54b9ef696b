/*
 * Checks how a text of App finds its words: a translator is asked by key in the context "App", and
 * the English default steps in when there is no usable answer. Translators and the lookup function
 * belong to the whole process, so a test has to put back what it changes.
 */
#include "texts/TextLookup.h"
#include "app/App.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// A translator with a few answers for the context "App", installed for the life of the object.
class FakeTranslator : public QTranslator {
  public:
    explicit FakeTranslator(QHash<QString, QString> answers) : m_answers(std::move(answers)) {
        // Qt keeps the bare pointer and asks the translator installed last first, so the
        // destructor has to take this one out again.
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslator() override { QCoreApplication::removeTranslator(this); }
    // A translator without a loaded file counts as empty, and installTranslator reports failure
    // for such a one. The answers here come from the hash instead.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("App"))
            return QString();
        return m_answers.value(QString::fromUtf8(sourceText)); // null when there is no answer
    }

  private:
    QHash<QString, QString> m_answers;
};

} // namespace

TEST(TextLookup, TextsWithTheSameEnglishWordsAreTranslatedApartByTheirKeys) {
    // The first two texts are both "Value" in English. A lookup by the English words could not
    // tell them apart.
    FakeTranslator translator({{QStringLiteral("App.ltValue"), QStringLiteral("Wert")},
                               {QStringLiteral("App.ltTab4OtherHead2"), QStringLiteral("Inhalt")},
                               {QStringLiteral("App.ltTab2GeotagLat"), QStringLiteral("Breite")}});
    EXPECT_EQ(App::ltValue(), QStringLiteral("Wert"));
    EXPECT_EQ(App::ltTab4OtherHead2(), QStringLiteral("Inhalt"));
    EXPECT_EQ(App::ltTab2GeotagLat(), QStringLiteral("Breite"));
    EXPECT_EQ(App::ltCancel(), QStringLiteral("Cancel")); // no answer for this key
}

TEST(TextLookup, AnEmptyAnswerOrTheKeyItselfGivesTheEnglishDefault) {
    FakeTranslator translator({{QStringLiteral("App.ltSave"), QStringLiteral("")},
                               {QStringLiteral("App.ltClose"), QStringLiteral("App.ltClose")}});
    EXPECT_EQ(App::ltSave(), QStringLiteral("Save"));
    EXPECT_EQ(App::ltClose(), QStringLiteral("Close"));
}

TEST(TextLookup, AnEmptyFunctionRestoresTheProgramsLookup) {
    texts::setLookupFunction(
        [](const QString&, const QString&, const QString&) { return QStringLiteral("x"); });
    EXPECT_EQ(App::ltCancel(), QStringLiteral("x"));
    // Setting a function hands back the one it replaces, here the lambda, as the next call shows.
    const texts::LookupFunction replaced = texts::setLookupFunction({});
    EXPECT_EQ(replaced(QString(), QString(), QString()), QStringLiteral("x"));
    EXPECT_EQ(App::ltCancel(), QStringLiteral("Cancel"));
}
