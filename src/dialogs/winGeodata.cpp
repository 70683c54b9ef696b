#include "dialogs/winGeodata.h"

#include "app/App.h"
#include "platform/SharedInstance.h"

#include <QPushButton>
#include <QVBoxLayout>

winGeodata* winGeodataInstance() {
    return platform::SharedInstance<winGeodata>::get();
}

winGeodata::winGeodata() {
    setObjectName(QStringLiteral("winGeodata"));
    setWindowTitle(App::ltGetCoords());
    PushButton1 = new QPushButton(App::ltClose(), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    (new QVBoxLayout(this))->addWidget(PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::reject);
}
