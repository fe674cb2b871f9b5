// The record screen's model on the default input, in a program of its own, so a test can give it a sound
// server of its own (one without any microphone, or one whose microphone it takes away). Reads commands on
// stdin, one a line, and answers each on stdout with one line:
//   record    "recording" once a recording runs (it is then thrown away), else "error: " and what the
//             screen says
//   no-input  "no input" once the input lists no device (within 10 s), else "an input"
#include "audio/recording_view_model.h"
#include "platform/audio_input.h"
#include "platform/qt_thread_ends.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTextStream>
#include <QThread>

#include <cstdio>

using namespace ombrin;

int main(int argc, char **argv)
{
    QtThreadEnds::awaitAtExit();
    QCoreApplication app(argc, argv);
    RecordingViewModel model(RecordingViewModel::Backend{}, nullptr);
    QTextStream in(stdin), out(stdout);
    const auto settle = [] {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    };
    settle();
    for (QString line; in.readLineInto(&line);) {
        if (line == QLatin1String("record")) {
            model.startRecording();
            settle();
            if (model.state() == RecordingState::recording) {
                out << "recording" << Qt::endl;
                model.cancelRecording();
            } else {
                out << "error: " << model.errorMessage().value_or(QString()) << Qt::endl;
            }
        } else if (line == QLatin1String("no-input")) {
            const QDeadlineTimer deadline(10000);
            while (model.recorder()->input().permission() != AudioInput::Permission::NoDevice && !deadline.hasExpired()) {
                QCoreApplication::processEvents();
                QThread::msleep(20);
            }
            out << (model.recorder()->input().permission() == AudioInput::Permission::NoDevice ? "no input" : "an input")
                << Qt::endl;
        } else {
            return 3;
        }
    }
    return 0;
}
