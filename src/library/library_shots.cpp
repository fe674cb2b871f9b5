/*
 * Registers named screenshot callbacks that build the library's views over sample data and hand
 * them to a camera. Registering builds no view; the sample library comes into being when a
 * callback first asks for it. Most shots then share that one library, so its selected folder and
 * search text carry over from shot to shot. For this reason the list shots that use it set both
 * themselves, and folders added for a picture are deleted again.
 */
#include "library/library_shots.h"

#include "library/add_to_ombrin_sheet.h"
#include "library/folder_editor_view.h"
#include "library/link_import_sheet.h"
#include "library/move_to_folder_view.h"
#include "library/note_action_sheet.h"
#include "library/notes_list_content.h"
#include "library/notes_list_view.h"
#include "backend/api_error.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "share/share_activity_view.h"
#include "share/share_sheet_view.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "ui/screen_shots.h"

#include <QDialog>
#include <QDir>
#include <QFile>

namespace ombrin {

namespace {

// A library of a few notes in every row state, kept alive for all the shots.
struct SampleLibrary
{
    // The store is declared before the view model, which is built on its context; members are
    // destroyed in reverse order, so the view model goes first.
    std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    std::unique_ptr<NotesViewModel> notes = std::make_unique<NotesViewModel>(store->mainContext());
    LegacyFolder work{QUuid::createUuid(), QStringLiteral("Work"), QStringLiteral("briefcase.fill"), QStringLiteral("blue"), QDateTime()};
    LegacyFolder ideas{QUuid::createUuid(), QStringLiteral("Ideas"), QStringLiteral("lightbulb.fill"), QStringLiteral("orange"), QDateTime()};
    // Ids in the order of the samples, so that shots can refer to a note by its index.
    QList<QUuid> ids;

    SampleLibrary()
    {
        // Read once, so the notes' ages are exact relative to each other and to the folders.
        const QDateTime now = Clock::shared().now();
        work.createdAt = ideas.createdAt = now;
        notes->createFolder(work);
        notes->createFolder(ideas);
        struct Sample
        {
            QString title;
            qint64 ageSeconds;
            QString status;
            double duration;
            bool podcast;
            std::optional<QUuid> folder;
        };
        // Shots pick rows by position: 3 is the design review, filed under Work and 1325 seconds
        // (22:05) long, and 5 is the garden journal. Inserting a row before them would change
        // which note those shots show. Ages count back from now, so a note of 26 hours falls on
        // yesterday, or on the day before that when now is earlier than two in the morning.
        const QList<Sample> samples{
            {"Weekly team sync", 600, "processing", 0, false, std::nullopt},
            {"Podcast: The Long Game", 900, "processing", 2400, true, std::nullopt},
            {"Client call, pricing", 3600, "failed", 0, false, work.id},
            {"Design review with the team", 7200, "success", 1325, false, work.id},
            {"", 26 * 3600, "success", 95, false, std::nullopt},
            {"idea: a garden journal", 30 * 3600, "success", 61, false, ideas.id},
            {"Quarterly planning", 5 * 86400, "success", 2710, false, work.id},
            {"Lecture notes: Typography", 6 * 86400, "success", 3120, false, std::nullopt},
        };
        for (const Sample &s : samples) {
            LegacyNote note;
            note.id = QUuid::createUuid();
            note.title = s.title;
            note.transcript = QStringLiteral("We talked about the roadmap and the team agreed to ship the first version "
                                             "before the summer, then review what users say.");
            note.duration = s.duration;
            note.createdAt = note.updatedAt = now.addSecs(-s.ageSeconds);
            note.transcriptionStatus = s.status;
            if (s.podcast)
                note.podcastJobID = QStringLiteral("job-1");
            notes->addNote(note);
            // The note is first added without a folder; the folder and the transcription start are
            // then written by an update under the same id.
            LegacyNote stored = note;
            stored.folderID = s.folder;
            // A tenth of the note's age, so the two processing rows show different running times:
            // 600 seconds old gives a start 60 seconds ago, 900 gives 90.
            if (s.status == QLatin1String("processing"))
                stored.transcriptionStartedAt = now.addSecs(-(s.ageSeconds / 10));
            notes->updateNote(stored);
            ids << note.id;
        }
    }
};

// Built at the first call and kept until the program ends, so the ids and changes one shot sees
// are those of the others.
SampleLibrary &sample()
{
    static SampleLibrary library;
    return library;
}

// A list whose actions do nothing; the co_return makes each import a coroutine that finishes at
// once. The list has no parent, so the caller owns it.
NotesListView *makeList(NotesViewModel &notes)
{
    NotesListView::Inputs inputs;
    inputs.onRecord = [] {};
    inputs.importPodcast = [](QString) -> QCoro::Task<> { co_return; };
    inputs.importVideo = [](QString, std::optional<QString>) -> QCoro::Task<> { co_return; };
    return new NotesListView(notes, inputs);
}

// The index must lie within the samples. A note that is no longer in the library comes back as an
// empty one.
LegacyNote noteAt(int index)
{
    return sample().notes->note(sample().ids.at(index)).value_or(LegacyNote());
}

} // namespace

void registerLibraryShots()
{
    ScreenShots &shots = ScreenShots::shared();
    // Captured by value below, because the callbacks may run after this function has returned.
    const QSize listSize(420, 720);
    shots.add(QStringLiteral("library_list_empty"), [listSize](ScreenShots::Camera &camera) {
        // A store of its own, since the shared library has notes. The order matters: the list is
        // destroyed before the view model it refers to, and that before the store.
        auto store = NotesSchema::openInMemory();
        NotesViewModel notes(store->mainContext());
        std::unique_ptr<NotesListView> list(makeList(notes));
        camera.capture(QStringLiteral("library_list_empty"), *list, listSize);
    });
    shots.add(QStringLiteral("library_list_rows"), [listSize](ScreenShots::Camera &camera) {
        NotesViewModel &notes = *sample().notes;
        notes.setSelectedFolderID(std::nullopt);
        notes.setSearchText(QString());
        std::unique_ptr<NotesListView> list(makeList(notes));
        // One picture for two states: row 3 is selected while row 5 is swiped open.
        list->setSelectedNoteID(sample().ids.at(3));
        list->resize(listSize);
        list->setSwipedOpen(sample().ids.at(5), NotesListView::SwipeEdge::Trailing);
        camera.capture(QStringLiteral("library_list_rows"), *list, listSize);
    });
    // The narrowest list column: a transcribing row too narrow for its label and its running time
    // on one line takes more.
    shots.add(QStringLiteral("library_list_narrow"), [](ScreenShots::Camera &camera) {
        NotesViewModel &notes = *sample().notes;
        notes.setSelectedFolderID(std::nullopt);
        notes.setSearchText(QString());
        const QSize size(300, 640);
        std::unique_ptr<NotesListView> list(makeList(notes));
        list->resize(size);
        camera.capture(QStringLiteral("library_list_narrow"), *list, size);
        // A name longer than the column: the strip scrolls, with a chevron where more lies.
        const LegacyFolder longName{QUuid::createUuid(), QStringLiteral("Quarterly planning with the regional sales leads"),
                                    QStringLiteral("folder.fill"), QStringLiteral("teal"), Clock::shared().now()};
        // Added while the list is alive, so the second picture shows the same list after the
        // change. "teal" is not a colour in the table, so its dot is drawn in the fallback indigo.
        // The folder is deleted afterwards to keep it out of the other shots.
        notes.createFolder(longName);
        camera.capture(QStringLiteral("library_list_narrow_long_folder"), *list, size);
        notes.deleteFolder(longName.id);
    }, ScreenShots::Appearances::LightAndDark);
    shots.add(QStringLiteral("library_list_search"), [listSize](ScreenShots::Camera &camera) {
        NotesViewModel &notes = *sample().notes;
        notes.setSelectedFolderID(std::nullopt);
        std::unique_ptr<NotesListView> list(makeList(notes));
        list->toggleSearch();
        // "team" stands in two titles and in the transcript all samples share; "zebra" stands in
        // none of them and gives the empty result.
        notes.setSearchText(QStringLiteral("team"));
        camera.capture(QStringLiteral("library_list_search"), *list, listSize);
        notes.setSearchText(QStringLiteral("zebra"));
        camera.capture(QStringLiteral("library_list_search_nothing"), *list, listSize);
        // Clears the shared search text, which would otherwise filter the list in later shots.
        notes.setSearchText(QString());
    });
    shots.add(QStringLiteral("library_list_folder"), [listSize](ScreenShots::Camera &camera) {
        NotesViewModel &notes = *sample().notes;
        notes.setSearchText(QString());
        // Chosen before the list is built, so the first picture already opens on the Work folder.
        notes.setSelectedFolderID(sample().work.id);
        std::unique_ptr<NotesListView> list(makeList(notes));
        camera.capture(QStringLiteral("library_list_folder"), *list, listSize);
        const LegacyFolder empty{QUuid::createUuid(), QStringLiteral("Empty"), QStringLiteral("star.fill"), QStringLiteral("pink"),
                                 Clock::shared().now()};
        notes.createFolder(empty);
        // A new folder holds no notes, so selecting it brings up the list's empty state for a
        // folder.
        notes.setSelectedFolderID(empty.id);
        camera.capture(QStringLiteral("library_list_folder_empty"), *list, listSize);
        notes.deleteFolder(empty.id);
        // Leaves no later shot on the id of the folder just deleted.
        notes.setSelectedFolderID(std::nullopt);
    });
    shots.add(QStringLiteral("library_add_sheet"), [](ScreenShots::Camera &camera) {
        // Filled by position, so the entries must follow the order of the Actions members. Nothing
        // is pressed in this shot.
        AddToOmbrinSheet::Actions actions{[] {}, {}, {}, [] {}, [] {}, [] {}, [] {}};
        AddToOmbrinSheet sheet(actions);
        camera.capture(QStringLiteral("library_add_sheet"), sheet, QSize(460, 450));
    });
    shots.add(QStringLiteral("library_action_sheet"), [](ScreenShots::Camera &camera) {
        const LegacyNote note = noteAt(3);
        // Row 3 lies in a folder and has a duration, so the header has both to work with. The last
        // argument, the actions, stays empty.
        NoteActionSheet sheet({note.displayTitle(), note.createdAt, note.formattedDuration(), note.folderID},
                              sample().notes->folders(), {});
        camera.capture(QStringLiteral("library_action_sheet"), sheet, QSize(440, 420));
        // The same sheet is pictured twice, before and after its folder picker opens.
        sheet.setShowFolderPicker(true);
        camera.capture(QStringLiteral("library_action_sheet_folders"), sheet, QSize(440, 420));
    });
    shots.add(QStringLiteral("library_folder_editor"), [](ScreenShots::Camera &camera) {
        FolderEditorView fresh(*sample().notes, std::nullopt);
        camera.capture(QStringLiteral("library_folder_editor_new"), fresh, QSize(460, 560));
        FolderEditorView edit(*sample().notes, sample().work);
        camera.capture(QStringLiteral("library_folder_editor_edit"), edit, QSize(460, 560));
    });
    shots.add(QStringLiteral("library_move_sheet"), [](ScreenShots::Camera &camera) {
        const LegacyNote note = noteAt(3);
        // Given the note's present folder, Work, as the current one.
        MoveToFolderView sheet(*sample().notes, note.id, note.folderID);
        camera.capture(QStringLiteral("library_move_sheet"), sheet, QSize(440, 420));
    });
    shots.add(QStringLiteral("library_import_sheets"), [](ScreenShots::Camera &camera) {
        LinkImportSheet podcast(LinkImportSheet::Kind::Podcast, [](QString, std::optional<QString>) -> QCoro::Task<> {
            throw APIError::serverError(500, QStringLiteral("The feed could not be read."));
            // Not reached, but it makes the lambda a coroutine: the exception is then kept in the
            // returned task instead of leaving the call itself.
            co_return;
        });
        camera.capture(QStringLiteral("library_podcast_sheet"), podcast, QSize(460, 420));
        podcast.setUrlText(QStringLiteral("https://podcasts.apple.com/us/podcast/episode"));
        // QCoro tasks start at once and this one does not suspend, so the import has already
        // failed when its call returns.
        podcast.submit();
        camera.capture(QStringLiteral("library_podcast_sheet_error"), podcast, QSize(460, 420));
        LinkImportSheet video(LinkImportSheet::Kind::Video, [](QString, std::optional<QString>) -> QCoro::Task<> {
            // Codes of different shapes: two letters, three letters, one with a region, and "xx",
            // which stands for no language.
            throw APIError::languageUnavailable({QStringLiteral("en"), QStringLiteral("yue"), QStringLiteral("zh-TW"), QStringLiteral("xx")});
            co_return;
        });
        video.setUrlText(QStringLiteral("https://video.example/watch?v=1"));
        video.submit();
        camera.capture(QStringLiteral("library_video_sheet_languages"), video, QSize(460, 560));
    });
    shots.add(QStringLiteral("share_sheet"), [](ScreenShots::Camera &camera) {
        ShareSheetView sheet(noteAt(3));
        camera.capture(QStringLiteral("share_sheet"), sheet, QSize(440, 560));
    });
    shots.add(QStringLiteral("share_dialog"), [](ScreenShots::Camera &camera) {
        // The share view is declared after its parent and so destroyed first; the other way round,
        // the host would try to delete an object on the stack.
        QWidget host;
        const QString path = QDir(Paths::temporaryExportDir()).filePath(QStringLiteral("Design_review_with_the_team.pdf"));
        QFile file(path);
        // The file holds only the marker a PDF begins with, not a readable document. If it cannot
        // be opened, the share view still gets its path.
        if (file.open(QIODevice::WriteOnly))
            file.write("%PDF");
        file.close();
        ShareActivityView share(&host);
        share.setItems({QUrl::fromLocalFile(path)});
        share.setPresented(true);
        // Without a dialog there is no picture. With one, it is closed here, before the share view
        // and its host go out of scope.
        if (QDialog *dialog = share.dialog()) {
            camera.capture(QStringLiteral("share_dialog"), *dialog, QSize(460, 160));
            dialog->reject();
        }
    });
}

} // namespace ombrin
