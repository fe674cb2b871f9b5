// The start-up benchmark's yardstick: a Qt Widgets window and nothing else, which reports its first
// paint on standard output and quits.
#include <QApplication>
#include <QWidget>

#include <cstdio>

namespace {

class EmptyWindow : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_painted) {
            m_painted = true;
            // The same report and exit as the program's own first-paint measurement.
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            QApplication::exit(0);
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    EmptyWindow window;
    window.resize(1100, 720);
    window.show();
    return app.exec();
}
