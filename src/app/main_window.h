#pragma once

#include <QMainWindow>

namespace ombrin {

// The one window of the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

} // namespace ombrin
