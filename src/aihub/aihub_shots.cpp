/*
 * Registers the picture sets for the AI hub and its neighbours and builds the sample data they
 * show. A HubScene supplies one note in an in-memory store and clears the tools and favourites,
 * which are shared through the preferences, both before and after use. captureHub then puts a new
 * hub view on that scene, selects a tab, runs an optional last step and takes the picture. The
 * sheets and sliders need no scene and are captured directly.
 */
#include "aihub/aihub_shots.h"

#include "aihub/ai_hub_view.h"
#include "aihub/ai_tool_store.h"
#include "aihub/favorites_store.h"
#include "aihub/new_ai_tool_sheet.h"
#include "platform/store_container.h"
#include "share/ai_result_share_view.h"
#include "store/notes_schema.h"
#include "store/notes_view_model.h"
#include "ui/kit_widgets.h"
#include "ui/screen_shots.h"
#include "ui/slim_slider.h"
#include "ui/system_colors.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ombrin {

namespace {

const QSize hubSize(440, 720);

// One note, its store and the favourites; the tool store starts empty for every picture.
struct HubScene
{
    // Member order matters: notes is built from the store's context, so the store must be
    // constructed first, and it is then destroyed after notes.
    std::unique_ptr<StoreContainer> store = NotesSchema::openInMemory();
    std::unique_ptr<NotesViewModel> notes = std::make_unique<NotesViewModel>(store->mainContext());
    FavoritesStore favorites;
    LegacyNote note;

    explicit HubScene(bool conversation = false, const QString &status = QStringLiteral("success"))
    {
        AIToolStore::shared();
        // The tool store outlives a scene and saves to the preferences, so tools left by an
        // earlier scene or run would otherwise show up in this picture.
        while (!AIToolStore::shared().tools().isEmpty())
            AIToolStore::shared().removeTool(AIToolStore::shared().tools().first().id);
        // The loop walks a separate list of the keys because remove() changes the set that
        // favoriteKeys() refers to.
        for (const QString &key : QStringList(favorites.favoriteKeys().values()))
            favorites.remove(key);
        note.id = QUuid::createUuid();
        note.title = QStringLiteral("Launch planning sync");
        note.transcript = QStringLiteral("We settled the launch date and who owns the beta feedback.");
        note.createdAt = note.updatedAt = QDateTime::currentDateTimeUtc();
        note.transcriptionStatus = status;
        // Only a finished note keeps its transcript. This must happen before addNote, so that the
        // stored note and the copy given to the hub agree.
        if (status != QLatin1String("success"))
            note.transcript.clear();
        notes->addNote(note);
        // The raw string pieces join into one JSON array of three messages: a divider, the user's
        // turn and the assistant's answer. They are saved under the note's id, after the note
        // itself has been added.
        if (conversation)
            notes->saveChatMessages(note.id, QStringLiteral(R"([{"role":"divider","content":"Detailed"},)"
                                                            R"({"role":"user","content":"Detailed"},)"
                                                            R"({"role":"assistant","content":"Here it is."}])"));
    }
    // Clears the same shared data again, because the tools and stars were written to the
    // preferences and would outlast the in-memory note store.
    ~HubScene()
    {
        while (!AIToolStore::shared().tools().isEmpty())
            AIToolStore::shared().removeTool(AIToolStore::shared().tools().first().id);
        for (const QString &key : QStringList(favorites.favoriteKeys().values()))
            favorites.remove(key);
    }
    // The tool gets a new random id when it is constructed, and the returned copy carries the same
    // id as the stored one, so the caller can build its favourite key.
    CustomTool addTool(const QString &name, const QString &detail)
    {
        CustomTool tool;
        tool.name = name;
        tool.detail = detail;
        tool.instructions = QStringLiteral("Write it up.");
        AIToolStore::shared().add(tool);
        return tool;
    }
    // Adds two tools, one with a detail line and one without, and stars five actions: two
    // summaries, one rewrite, one translation and the first tool. Call it once per scene: toggle()
    // stars these keys only because the constructor emptied the set, and a second call would
    // unstar the four fixed ones. The fixed keys must match the ids in the HubActions tables.
    void withToolsAndFavourites()
    {
        const CustomTool recap = addTool(QStringLiteral("Weekly recap"), QStringLiteral("Wins, risks and next steps"));
        addTool(QStringLiteral("Tweet thread"), QString());
        for (const QString &key : {QStringLiteral("summary:short_summary"), QStringLiteral("summary:action_items"),
                                   QStringLiteral("rewrite:rewrite_professional"), QStringLiteral("translate:Japanese"),
                                   HubActions::toolKey(recap.id)})
            favorites.toggle(key);
    }
};

// Each picture gets its own hub view, while the note and the stores come from the scene and carry
// over to the next picture. The before step runs after the tab is selected and before the capture,
// so it can rely on the tab and its effect is in the picture.
void captureHub(ScreenShots::Camera &camera, const QString &name, HubScene &scene, HubTab tab, bool embedded = true,
                const std::function<void(AIHubView &)> &before = {})
{
    AIHubView hub(scene.note, embedded, *scene.notes, scene.favorites);
    hub.model().selectTab(tab);
    if (before)
        before(hub);
    camera.capture(name, hub, hubSize);
}

// The slider's states side by side: the hub's five stops, a value outside the range, a single-point range.
class SliderStates : public QWidget
{
public:
    SliderStates()
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(20, 16, 20, 16);
        column->setSpacing(10);
        // The range is fixed when the slider is constructed and the value is set afterwards, so
        // the two out-of-range samples go through setValue().
        const auto add = [&](const QString &caption, double lower, double upper, double value) {
            column->addWidget(plainLabel(caption, AppFonts::system(12), SystemColors::secondaryLabel(), this));
            auto *slider = new SlimSlider(lower, upper, this);
            slider->setValue(value);
            column->addWidget(slider);
        };
        for (int step = 0; step <= 4; ++step)
            add(QStringLiteral("0…4 at %1").arg(step), 0, 4, step);
        add(QStringLiteral("0…4 at -1 (below the range)"), 0, 4, -1);
        add(QStringLiteral("0…4 at 5 (above the range)"), 0, 4, 5);
        add(QStringLiteral("3…3 (one point)"), 3, 3, 3);
        // The stretch takes the spare height, which keeps the eight captioned sliders packed at
        // the top.
        column->addStretch(1);
    }

protected:
    // Paints the background from the system colours, so that the labels and sliders are seen
    // against the app's own background colour.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), SystemColors::background()); }
};

} // namespace

// The callbacks capture nothing and build their widgets and data when run, so no sheet or scene is
// shared between two sets or kept alive from here.
void registerAIHubShots()
{
    ScreenShots &shots = ScreenShots::shared();
    shots.add(QStringLiteral("aihub_tabs"), [](ScreenShots::Camera &camera) {
        {
            // Each scene lives in its own block. Scenes share the tool store and the favourites
            // preferences, so one must be destroyed before the next is filled, or its destructor
            // would wipe the other's tools.
            HubScene scene;
            captureHub(camera, QStringLiteral("aihub_summary"), scene, HubTab::Summary);
            captureHub(camera, QStringLiteral("aihub_rewrite"), scene, HubTab::Rewrite);
            captureHub(camera, QStringLiteral("aihub_translate"), scene, HubTab::Translate);
            captureHub(camera, QStringLiteral("aihub_favorites_empty"), scene, HubTab::Favorites);
            captureHub(camera, QStringLiteral("aihub_custom_empty"), scene, HubTab::Custom);
        }
        {
            HubScene scene(true);
            // Must come before the captures below, since each hub view is built from the scene as
            // it stands at that moment.
            scene.withToolsAndFavourites();
            captureHub(camera, QStringLiteral("aihub_favorites"), scene, HubTab::Favorites);
            captureHub(camera, QStringLiteral("aihub_custom"), scene, HubTab::Custom);
            captureHub(camera, QStringLiteral("aihub_summary_conversation"), scene, HubTab::Summary, true, [](AIHubView &hub) {
                // Moves the answer length to 4, the last of the five stops, and leaves a question
                // typed in the field but not sent.
                hub.model().setLengthSlider(4);
                hub.askField()->setPlainText(QStringLiteral("Who owns the beta feedback, and what did we decide "
                                                            "about the launch date if design is late?"));
            });
            captureHub(camera, QStringLiteral("aihub_cover"), scene, HubTab::Translate, false);
            // The stored conversation opened inside the hub, over its way back, in both forms.
            for (const bool embedded : {true, false})
                captureHub(camera, embedded ? QStringLiteral("aihub_chat_embedded") : QStringLiteral("aihub_chat_cover"),
                           scene, HubTab::Rewrite, embedded, [](AIHubView &hub) { hub.model().openConversation(); });
        }
        // An action on a note still being transcribed, and on one whose transcription failed.
        for (const QString &status : {QStringLiteral("processing"), QStringLiteral("failed")}) {
            // The status is fixed when the note is stored, so each of the two states needs a scene
            // of its own. The hub is shown as a cover and the first summary option is run just
            // before the capture.
            HubScene scene(false, status);
            captureHub(camera, QStringLiteral("aihub_unavailable_") + status, scene, HubTab::Summary, false,
                       [](AIHubView &hub) { hub.model().runOption(HubActions::summaryOptions().first()); });
        }
    }, ScreenShots::Appearances::LightAndDark);
    shots.add(QStringLiteral("aihub_tool_sheet"), [](ScreenShots::Camera &camera) {
        const QSize size(520, 640);
        {
            // A sheet given no tool starts a new one; the editing picture further down passes an
            // existing tool instead. The second argument is left empty throughout.
            NewAIToolSheet sheet(std::nullopt, {});
            camera.capture(QStringLiteral("aihub_tool_sheet_empty"), sheet, size);
        }
        {
            NewAIToolSheet sheet(std::nullopt, {});
            sheet.setName(QStringLiteral("Weekly recap"));
            sheet.setDetail(QStringLiteral("Wins, risks and next steps"));
            sheet.applyTemplate(2);
            // The argument is a WritingStyle id, not its label, so it has to match a row of
            // WritingStyle::all().
            sheet.tapStyle(QStringLiteral("professional"));
            camera.capture(QStringLiteral("aihub_tool_sheet_filled"), sheet, size);
        }
        {
            // Tall enough to show every writing style wrapped onto rows.
            NewAIToolSheet sheet(std::nullopt, {});
            sheet.tapStyle(QStringLiteral("professional"));
            camera.capture(QStringLiteral("aihub_tool_sheet_styles"), sheet, QSize(size.width(), 1100));
        }
        {
            // This tool goes straight to the sheet and is not added to the store, so there is
            // nothing to clear up afterwards. Its detail stays empty.
            CustomTool tool;
            tool.name = QStringLiteral("Tweet thread");
            tool.instructions = QStringLiteral("Turn the transcript into a thread of five posts.");
            tool.style = QStringLiteral("casual");
            NewAIToolSheet sheet(tool, {});
            camera.capture(QStringLiteral("aihub_tool_sheet_editing"), sheet, size);
        }
    }, ScreenShots::Appearances::LightAndDark);
    shots.add(QStringLiteral("slim_slider"), [](ScreenShots::Camera &camera) {
        SliderStates states;
        camera.capture(QStringLiteral("slim_slider_states"), states, QSize(360, 460));
    });
    shots.add(QStringLiteral("ai_share_sheet"), [](ScreenShots::Camera &camera) {
        // The title and the result text are passed in directly, so this sheet needs neither a note
        // nor a store.
        AIResultShareView sheet(QStringLiteral("Launch planning sync"), QStringLiteral("The launch stays on the 14th."));
        camera.capture(QStringLiteral("ai_share_sheet"), sheet, QSize(440, 480));
    });
}

} // namespace ombrin
