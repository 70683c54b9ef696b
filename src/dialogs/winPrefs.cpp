#include "dialogs/winPrefs.h"

#include "app/App.h"
#include "platform/SharedInstance.h"

#include <QPushButton>
#include <QVBoxLayout>

winPrefs* winPrefsInstance() {
    return platform::SharedInstance<winPrefs>::get();
}

winPrefs::winPrefs() {
    setObjectName(QStringLiteral("winPrefs"));
    setWindowTitle(App::ltMenuPrefs());
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    (new QVBoxLayout(this))->addWidget(PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
}
