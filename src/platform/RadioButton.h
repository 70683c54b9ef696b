#pragma once

#include <QRadioButton>

// A radio button whose group is the radio buttons beside it (the same parent). Choosing one
// unticks the others, as usual; unlike QRadioButton's own groups, code may untick every button of
// the group, and a group may have none ticked. A click never unticks a button.
class RadioButton : public QRadioButton {
  public:
    explicit RadioButton(QWidget* parent = nullptr);

  protected:
    void nextCheckState() override;

  private:
    void untickOthers();
};
