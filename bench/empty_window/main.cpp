// The start-up benchmark's yardsticks: a Qt Widgets window and nothing else, or with "--label" the same
// window showing one line of text in the default font. Each reports its first paint on standard output
// and quits.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

// The same report and exit as the program's own first-paint measurement.
void reportPainted()
{
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    QApplication::exit(0);
}

class EmptyWindow : public QWidget
{
public:
    explicit EmptyWindow(bool reports) : m_reports(reports) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_reports && !m_painted) {
            m_painted = true;
            reportPainted();
        }
    }

private:
    bool m_reports;
    bool m_painted = false;
};

// Reports once its text has been drawn, which is after the window behind it.
class ReportingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!m_painted) {
            m_painted = true;
            reportPainted();
        }
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool withLabel = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    EmptyWindow window(!withLabel);
    window.resize(1100, 720);
    if (withLabel) {
        auto *label = new ReportingLabel(QStringLiteral("One line of text in the default font"), &window);
        label->move(24, 24);
        label->adjustSize();
    }
    window.show();
    return app.exec();
}
