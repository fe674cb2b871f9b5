#pragma once

#include "store/legacy_folder.h"

#include <QList>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ombrin {

class NotesViewModel;
class PresentedOverlay;

// Names a new folder or changes one: name, symbol and colour, with a live preview. Save writes
// through the view model and closes; Cancel writes nothing.
class FolderEditorView : public QWidget
{
    Q_OBJECT
public:
    FolderEditorView(NotesViewModel &notes, std::optional<LegacyFolder> editingFolder, QWidget *parent = nullptr);
    // The editor as a sheet over the host's window (over any sheet shown there); it closes itself.
    static PresentedOverlay *present(QWidget *host, NotesViewModel &notes, std::optional<LegacyFolder> editingFolder);

    QString name() const { return m_name; }
    void setName(const QString &name);
    QString selectedIcon() const { return m_selectedIcon; }
    void setSelectedIcon(const QString &icon);
    QString selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const QString &color);
    bool canSave() const;
    // Writes (when the trimmed name is not blank) and asks to be closed.
    void save();
    QString title() const;
    QString previewText() const;
    // The name as the preview draws it: on one line, cut at the end with "…" where it is too long.
    QString shownPreviewText() const;
    QSize sizeHint() const override { return QSize(460, 560); }

Q_SIGNALS:
    void dismissRequested();
    // A new folder was stored (not an edit): the one who asked for it may put something in it.
    void folderCreated(const QUuid &id);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    NotesViewModel &m_notes;
    std::optional<LegacyFolder> m_editingFolder;
    QString m_name;
    QString m_selectedIcon;
    QString m_selectedColor;
    QLineEdit *m_field = nullptr;
    QPushButton *m_save = nullptr;
    QWidget *m_preview = nullptr;
    QList<QAbstractButton *> m_symbolCells;
    QList<QAbstractButton *> m_swatches;
};

} // namespace ombrin
