#pragma once

namespace ombrin {

class FavoritesStore;
class NotesPipeline;
class NotesViewModel;
class ProcessingCoordinator;
class RecordingViewModel;
class ReviewCoordinator;
class ThemeManager;

// The long-lived objects every screen of the window shares, made once at start-up and kept until
// the program ends. Screens take what they need from here; a new shared object is added as a member.
struct AppServices
{
    NotesViewModel &notes;
    NotesPipeline &pipeline;
    RecordingViewModel &recording;
    ReviewCoordinator &review;
    ProcessingCoordinator &processing;
    ThemeManager &theme;
    FavoritesStore &favorites;
};

} // namespace ombrin
