#include "about/winSplash.h"

#include "app/App.h"
#include "platform/SharedInstance.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

winSplash* winSplashInstance() {
    return platform::SharedInstance<winSplash>::get();
}

winSplash::winSplash() {
    setObjectName(QStringLiteral("winSplash"));
    setWindowTitle(App::ltAbout());
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Kestrola v") + App::ShortVersion(), this);
    heading->setTextFormat(Qt::PlainText);
    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    layout->addWidget(heading);
    layout->addWidget(PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
}
