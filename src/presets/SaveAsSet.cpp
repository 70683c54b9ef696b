/*
 * Builds the fixed-size dialog that asks for a preset's name and hands the answer to the
 * registered preset window. The constructor sets up the frame first and then the controls, whose
 * clicks lead to the two Pressed methods. Saving checks the text, stores it through presetName()
 * and then accepts, while cancelling only rejects, so the stored name changes on the saving path
 * alone.
 */
#include "presets/SaveAsSet.h"

#include "app/PictureAssets.h"
#include "platform/ChoiceBox.h"
#include "platform/PresetEntry.h"
#include "platform/SharedInstance.h"
#include "presets/PresetWindow.h"
#include "texts/AppTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SaveAsSet* SaveAsSetInstance() {
    return platform::SharedInstance<SaveAsSet>::get();
}

SaveAsSet::SaveAsSet() {
    setObjectName(QStringLiteral("SaveAsSet"));
    Layout();
    CreateControls();
}

void SaveAsSet::Layout() {
    setWindowTitle(QStringLiteral("Untitled"));
    // A title bar with the close and minimise buttons only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(445, 148);
}

void SaveAsSet::CreateControls() {
    CreateControls0();
}

void SaveAsSet::CreateControls0() {
    Canvas1 = makeIconCanvas(this);

    // Its text colour is the palette's: black in a light appearance, readable in a dark one.
    StaticText1 = new QLabel(AppTexts::ltPresetName(), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(107, 24, 318, 21);
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
    StaticText1->setAutoFillBackground(true);

    PushButton1 = new QPushButton(AppTexts::ltSave(), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(345, 108, 80, 20);
    PushButton1->setDefault(true);

    PushButton2 = new QPushButton(AppTexts::ltCancel(), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(243, 108, 90, 20);

    ComboBox1 = new ComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(107, 66, 318, 20);
    ComboBox1->setAutoFillBackground(true);

    // Each call links one pair, so the order runs from Save to Cancel to the name field. Both
    // calls need their controls to exist already.
    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, ComboBox1);
    // The name is what the user came to type.
    ComboBox1->setFocus();

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Pressed(PushButton1); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Pressed(PushButton2); });
}

void SaveAsSet::Event_Opening() {
    // The name starts empty, and isAcceptableName() refuses empty text, so Save does nothing until
    // a name is typed or chosen.
    ComboBox1->setEditText(QString());
}

bool SaveAsSet::isAcceptableName(const QString& text) {
    return !presets::oneLine(text).trimmed().isEmpty();
}

void SaveAsSet::PushButton1_Pressed(QPushButton*) {
    const QString typed = ComboBox1->currentText();
    // Returning before accept() leaves the dialog open with the text as it stands.
    if (!isAcceptableName(typed))
        return;
    // The text is stored as typed, since the trimmed form serves only the check. It is stored
    // before accept(), so the name is in place once the dialog reports its end.
    presets::RegisteredPresetWindow::get().presetName() = typed;
    SaveAsSetInstance()->accept();
}

void SaveAsSet::PushButton2_Pressed(QPushButton*) {
    SaveAsSetInstance()->reject();
}
