#pragma once

#include "aihub/favorites_store.h"
#include "app/app_services.h"
#include "app/main_window.h"
#include "audio/recording_view_model.h"
#include "pipeline/notes_pipeline.h"
#include "pipeline/processing_coordinator.h"
#include "pipeline/review_coordinator.h"
#include "platform/preferences.h"
#include "platform/store_container.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "ui/language_manager.h"
#include "ui/system_colors.h"
#include "ui/theme_manager.h"

#include "audio/audio_fixture.h"
#include "support/fake_backend.h"
#include "support/leftover_work.h"

#include <QCoreApplication>

#include <memory>

namespace ombrin::test {

// The window's shared objects on an in-memory store, a generated microphone, virtual time and a
// backend stand-in on 127.0.0.1 (what the window asks of the service stays on this machine).
class AppFixture : public GeneratedMicTest
{
protected:
    void SetUp() override
    {
        GeneratedMicTest::SetUp();
        standIn = std::make_unique<FakeBackend>();
        standIn->acceptRegistrations();
        standIn->useAsBackend();
        LanguageManager::resetShared();
        container = NotesSchema::openInMemory();
        notes = std::make_unique<NotesViewModel>(container->mainContext());
        pipeline = new NotesPipeline(*notes);
        RecordingViewModel::Backend backend;
        backend.hasToken = [] { return true; };
        backend.registerDevice = []() -> QCoro::Task<> { co_return; };
        backend.upload = [](QString, std::optional<QString>, std::shared_ptr<HttpCancellation>) -> QCoro::Task<RecordingViewModel::UploadReply> {
            co_return RecordingViewModel::UploadReply{QStringLiteral("hello there"), std::nullopt, 2};
        };
        recording = std::make_unique<RecordingViewModel>(backend, nullptr);
        theme = std::make_unique<ThemeManager>();
        favorites = std::make_unique<FavoritesStore>();
        services = std::make_unique<AppServices>(AppServices{*notes, *pipeline, *recording, ReviewCoordinator::shared(),
                                                             ProcessingCoordinator::shared(), *theme, *favorites});
    }
    void TearDown() override
    {
        window.reset();
        ReviewCoordinator::shared().setPresented(false);
        ProcessingCoordinator::shared().dismiss();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        services.reset();
        favorites.reset();
        theme.reset();
        recording.reset();
        notes.reset();
        container.reset();
        // What the window asked of the stand-in ends while the stand-in and the home are there.
        endRequestsInFlight();
        standIn.reset();
        SystemColors::setDark(false);
        LanguageManager::resetShared();
        GeneratedMicTest::TearDown();
    }

    // Sets the three first-run flags.
    static void passGate(Preferences &preferences = Preferences::standard())
    {
        for (const char *key : {"hasCompletedOnboarding", "hasSeenAuthGate", "hasAcknowledgedAIDisclosure",
                                "hasCreatedWelcomeNote"})
            preferences.setBool(QString::fromLatin1(key), true);
    }

    // The main window, shown offscreen at the size it opens at on a desktop screen, its first events handled.
    MainWindow &open()
    {
        window = std::make_unique<MainWindow>(*services, Preferences::standard());
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->resize(1200, 800);
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    // Opens the record screen over the window and records a second of a tone; true once recording.
    bool recordASecond()
    {
        window->startRecording();
        if (!window->recordCover())
            return false;
        recording->startRecording();
        mic().pushTone(440, -12, 1.0);
        advanceTicks();
        return recording->state() == RecordingState::recording;
    }
    LegacyNote note(const QString &title, int secondsAgo = 0)
    {
        LegacyNote record;
        record.id = QUuid::createUuid();
        record.title = title;
        record.createdAt = Clock::shared().now().addSecs(-secondsAgo);
        return record;
    }

    std::unique_ptr<FakeBackend> standIn;
    std::unique_ptr<StoreContainer> container;
    std::unique_ptr<NotesViewModel> notes;
    NotesPipeline *pipeline = nullptr;
    std::unique_ptr<RecordingViewModel> recording;
    std::unique_ptr<ThemeManager> theme;
    std::unique_ptr<FavoritesStore> favorites;
    std::unique_ptr<AppServices> services;
    std::unique_ptr<MainWindow> window;
};

} // namespace ombrin::test
