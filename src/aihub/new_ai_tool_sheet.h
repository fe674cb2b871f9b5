#pragma once

#include "aihub/custom_tool.h"
#include "ui/screen.h"


#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QLabel;
class QMenu;
class QToolButton;

namespace ombrin {

// The form that makes a custom AI tool or changes one: name, optional description, instructions
// (typed or taken from a template) and an optional writing style. Save hands the finished tool to
// onSave and asks to close; closing otherwise hands nothing. The sheet never touches the tool store.
class NewAIToolSheet : public Screen
{
    Q_OBJECT
public:
    using OnSave = std::function<void(const CustomTool &)>;

    NewAIToolSheet(std::optional<CustomTool> editing, OnSave onSave, QWidget *parent = nullptr);

    struct Template
    {
        const char *name;
        const char *instructions;
    };
    static const QList<Template> &templates();

    const std::optional<CustomTool> &editing() const { return m_editing; }
    QString title() const;
    QString name() const;
    QString detail() const;
    QString instructions() const;
    std::optional<QString> selectedStyle() const { return m_selectedStyle; }

    void setName(const QString &name);
    void setDetail(const QString &detail);
    void setInstructions(const QString &instructions);
    // Replaces the instructions with the template's.
    void applyTemplate(int index);
    // A tap on a style chip: selects it, or clears the choice when it is the selected one.
    void tapStyle(const QString &styleID);

    // Name and instructions both hold more than spaces and tabs.
    bool canSave() const;
    // Builds the tool (same id when editing, a new one otherwise; texts trimmed of spaces and tabs),
    // hands it to onSave and asks to close. Nothing when it cannot be saved.
    void save();

    QPushButton *saveButton() const { return m_saveButton; }
    QMenu *templatesMenu() const { return m_templates; }
    QToolButton *templatesButton() const { return m_templatesButton; }
    QList<QWidget *> styleChips() const { return m_chips; }

    QSize sizeHint() const override { return QSize(520, 640); }

Q_SIGNALS:
    void dismissRequested();

protected:
    void applyAccent() override;
    void tintTemplatesButton();

private:
    void updateSaveButton();

    std::optional<CustomTool> m_editing;
    OnSave m_onSave;
    std::optional<QString> m_selectedStyle;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_detail = nullptr;
    QPlainTextEdit *m_instructions = nullptr;
    QPushButton *m_saveButton = nullptr;
    QMenu *m_templates = nullptr;
    QToolButton *m_templatesButton = nullptr;
    QList<QWidget *> m_chips;
};

} // namespace ombrin
