#pragma once

#include "platform/store_object.h"
#include "store/legacy_note.h"
#include "store/transcript_segment.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

namespace ombrin {

// The stored note. Assignments are written at the context's next save. isProcessing is transient:
// never stored, and false in every note the store hands out.
class Note final : public StoreObject
{
public:
    // Slots in declaration order (the schema's property order).
    enum Property {
        Id, Title, Transcript, Segments, SpeakerNames, Summary, Translation, TranslationLanguage, AudioFileName,
        Duration, CreatedAt, UpdatedAt, Folder, FolderID, ChatMessagesJSON, TranscriptionStatus,
        LastTranscriptionError, PodcastJobID, TranscriptionStartedAt, Preview,
    };
    // How many characters (code points) of the transcript the kept preview holds.
    static constexpr int previewLength = 100;

    static const StoreEntity &entity();

    // An empty note for the store to fill.
    Note();
    // The ten creation values; everything else starts at its default.
    static std::shared_ptr<Note> create(const QUuid &id, const QString &title, const QString &transcript,
                                        const std::optional<QString> &summary, const std::optional<QString> &translation,
                                        const std::optional<QString> &translationLanguage,
                                        const std::optional<QString> &audioFileName, double duration,
                                        const QDateTime &createdAt, const QDateTime &updatedAt);

    QUuid id() const { return value(Id).toUuid(); }
    QString title() const { return value(Title).toString(); }
    void setTitle(const QString &v) { setValue(Title, v); }
    QString transcript() const { return value(Transcript).toString(); }
    // Also keeps the preview, so that list reads never open the transcript.
    void setTranscript(const QString &v);
    // The first previewLength characters of the transcript, cut between whole characters.
    QString preview() const { return value(Preview).toString(); }
    static QString previewOf(const QString &transcript);
    std::optional<QList<TranscriptSegment>> segments() const;
    void setSegments(const std::optional<QList<TranscriptSegment>> &v);
    std::optional<QMap<QString, QString>> speakerNames() const;
    void setSpeakerNames(const std::optional<QMap<QString, QString>> &v);
    std::optional<QString> summary() const { return text(Summary); }
    void setSummary(const std::optional<QString> &v) { setText(Summary, v); }
    std::optional<QString> translation() const { return text(Translation); }
    void setTranslation(const std::optional<QString> &v) { setText(Translation, v); }
    std::optional<QString> translationLanguage() const { return text(TranslationLanguage); }
    void setTranslationLanguage(const std::optional<QString> &v) { setText(TranslationLanguage, v); }
    // A bare file name, never a path.
    std::optional<QString> audioFileName() const { return text(AudioFileName); }
    void setAudioFileName(const std::optional<QString> &v) { setText(AudioFileName, v); }
    double duration() const { return value(Duration).toDouble(); }
    void setDuration(double v) { setValue(Duration, v); }
    QDateTime createdAt() const { return value(CreatedAt).toDateTime(); }
    void setCreatedAt(const QDateTime &v) { setValue(CreatedAt, v); }
    QDateTime updatedAt() const { return value(UpdatedAt).toDateTime(); }
    void setUpdatedAt(const QDateTime &v) { setValue(UpdatedAt, v); }
    bool isProcessing() const { return m_isProcessing; }
    void setIsProcessing(bool v) { m_isProcessing = v; }
    // The folder relationship: nothing sets it; membership is folderID alone.
    std::optional<QUuid> folder() const { return uuid(Folder); }
    void setFolder(const std::optional<QUuid> &v) { setUuid(Folder, v); }
    std::optional<QUuid> folderID() const { return uuid(FolderID); }
    void setFolderID(const std::optional<QUuid> &v) { setUuid(FolderID, v); }
    QString chatMessagesJSON() const { return value(ChatMessagesJSON).toString(); }
    void setChatMessagesJSON(const QString &v) { setValue(ChatMessagesJSON, v); }
    QString transcriptionStatus() const { return value(TranscriptionStatus).toString(); }
    void setTranscriptionStatus(const QString &v) { setValue(TranscriptionStatus, v); }
    std::optional<QString> lastTranscriptionError() const { return text(LastTranscriptionError); }
    void setLastTranscriptionError(const std::optional<QString> &v) { setText(LastTranscriptionError, v); }
    std::optional<QString> podcastJobID() const { return text(PodcastJobID); }
    void setPodcastJobID(const std::optional<QString> &v) { setText(PodcastJobID, v); }
    std::optional<QDateTime> transcriptionStartedAt() const;
    void setTranscriptionStartedAt(const std::optional<QDateTime> &v);

    // The record screens work with; its audio path is the stored file name resolved inside documentsDir.
    LegacyNote legacySnapshot(const QString &documentsDir) const;

private:
    std::optional<QString> text(Property p) const;
    void setText(Property p, const std::optional<QString> &v);
    std::optional<QUuid> uuid(Property p) const;
    void setUuid(Property p, const std::optional<QUuid> &v);

    bool m_isProcessing = false;
};

} // namespace ombrin
