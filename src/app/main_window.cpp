#include "app/main_window.h"

#include "platform/app_info.h"
#include "platform/fonts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ombrin {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setMinimumSize(900, 640);
    // The title bar shows no title.
    setWindowTitle(QStringLiteral(" "));

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *title = new QLabel(AppInfo::displayName(), central);
    title->setObjectName(QStringLiteral("appTitle"));
    title->setFont(Fonts::fraunces(34));
    title->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(title);
    layout->addStretch();
    setCentralWidget(central);
}

} // namespace ombrin
