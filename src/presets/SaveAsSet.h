#pragma once

#include "platform/SharedDialog.h"

class ComboBox;
class QLabel;
class QPushButton;

// The save-preset dialog: asks the name under which a preset menu stores its fields. The caller
// fills ComboBox1's rows with the names of the kind's presets, empties the preset window's name (the main
// window's newSetName) and shows the dialog; Save (or Return) puts the typed or chosen name there and
// closes the dialog, Cancel, Escape and the close button close it and leave the name as it is. A closed
// dialog is discarded; the next SaveAsSetInstance() makes a new one.
class SaveAsSet : public platform::SharedDialog {
    Q_OBJECT
  public:
    SaveAsSet();

    QLabel* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton2 = nullptr;
    ComboBox* ComboBox1 = nullptr;

    void runOpening() { Event_Opening(); }
    void Event_Opening();
    void PushButton1_Pressed(QPushButton* button);
    void PushButton2_Pressed(QPushButton* button);

    // Whether the dialog takes this text as a name: one that is empty once made one line and
    // trimmed is refused.
    static bool isAcceptableName(const QString& text);

  private:
    void Layout();
    void CreateControls();
    void CreateControls0();
};

// The open save-preset dialog, or a new one.
SaveAsSet* SaveAsSetInstance();
