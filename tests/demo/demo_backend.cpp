// The stand-in for the backend on 127.0.0.1 that ./dev demo starts beside the program, so a
// person can walk every road of the program without the real service. It prints its address and
// runs until killed. --transcription-delay SECONDS makes it a slow service that answers each
// transcription that much later.

#include "support/demo_backend.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ombrin::test::DemoBackend demo;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--transcription-delay")); at >= 0 && at + 1 < arguments.size())
        demo.setTranscriptionDelay(std::chrono::milliseconds(qint64(arguments.at(at + 1).toDouble() * 1000)));
    // The program started in the same OMBRIN_HOME talks to this stand-in.
    demo.useAsBackend();
    QTextStream(stdout) << demo.baseUrl() << Qt::endl;
    return app.exec();
}
