#pragma once

#include "app/app_startup.h"
#include "app/main_layout.h"
#include "app/main_window.h"
#include "backend/api_client.h"
#include "pipeline/processing_coordinator.h"
#include "platform/generated_audio_input.h"
#include "platform/preferences.h"

#include "support/async.h"
#include "support/fake_backend.h"
#include "support/leftover_work.h"
#include "support/person_click.h"
#include "support/temp_home.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <memory>

namespace ombrin::test {

// The program's own start-up in a fresh home, past the first-run screens, against the fake backend
// (which each test scripts further), and its main window shown offscreen at a desktop size.
class RealWindowTest : public TempHomeTest
{
protected:
    void SetUp() override
    {
        TempHomeTest::SetUp();
        backend = std::make_unique<FakeBackend>();
        backend->acceptRegistrations();
        backend->useAsBackend();
        for (const char *key : {"hasCompletedOnboarding", "hasSeenAuthGate", "hasAcknowledgedAIDisclosure"})
            Preferences::standard().setBool(QString::fromLatin1(key), true);
    }
    void TearDown() override
    {
        window.reset();
        startup.reset();
        AudioInput::setFactory({});
        ProcessingCoordinator::shared().dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the program still asks (a note's first summary waiting for the device's registration, say) ends
        // while the stand-in and the home are there.
        endRequestsInFlight();
        backend.reset();
        TempHomeTest::TearDown();
    }

    MainWindow &openWindow()
    {
        startup = std::make_unique<AppStartup>();
        window = std::make_unique<MainWindow>(startup->services(), Preferences::standard());
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(1300, 820);
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    // Every microphone the program opens from now on is a generated one that hears nothing.
    static void useGeneratedMicrophone()
    {
        AudioInput::setFactory([] {
            auto input = std::make_unique<GeneratedAudioInput>();
            input->setPermission(AudioInput::Permission::Granted);
            return input;
        });
    }

    // The device registered as a guest, as the program does at its first request to the backend.
    static bool registerAsGuest()
    {
        await(APIClient::shared().ensureRegistered());
        return APIClient::streamURL({}).has_value();
    }

    MainLayout *layout() const { return window ? qobject_cast<MainLayout *>(window->gatedContent()) : nullptr; }

    // A press and release of the left button in the middle of the widget, as a person clicks; one a
    // person could not reach fails the test.
    static void click(QWidget *widget) { test::click(widget); }

    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<AppStartup> startup;
    std::unique_ptr<MainWindow> window;
};

} // namespace ombrin::test
