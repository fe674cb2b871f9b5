#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

namespace ombrin {

// What a body sent from a file knows of the file: taken before the first try, so that every try sends the
// same bytes or none.
struct FileStamp
{
    qint64 size = 0;
    qint64 modifiedNs = 0; // nanoseconds since 1970

    bool operator==(const FileStamp &) const = default;
};

// A request body of some bytes, a file and some more bytes (a form's part headers, the file, the form's end),
// read once from its start. The file is read on a thread of its own, a few chunks ahead of the reader, so
// memory stays flat however large the file is and the thread that takes the body (the network manager's, the
// GUI thread) never waits on the disk: when no bytes are ready yet a read gives none, and readyRead() follows.
//
// The body fails (failure() says why, failed() is emitted once, on the body's thread, and reads give nothing
// more) when the file cannot be opened or read, or is not as stamped: another size or modification time when it
// is opened, or when its last byte has been read, or fewer bytes than its size. Whoever sends the body ends the
// exchange on failed(); a read gives no error (-1), which the network layer would take as a premature end and
// report as the exchange's error a second time. The texts name the file shownName, the name the
// person knows it by (a copy the program made, by the file it was made from), or its own name when that is empty.
class StreamedFileBody final : public QIODevice
{
    Q_OBJECT
public:
    StreamedFileBody(QByteArray head, const QString &filePath, FileStamp stamp, QByteArray tail,
                     const QString &shownName = {}, QObject *parent = nullptr);
    ~StreamedFileBody() override;

    // The file's stamp, or why it cannot be opened (naming it shownName, as above). It touches the disk: a
    // GUI-thread caller runs it on a worker.
    static std::variant<FileStamp, QString> stampOf(const QString &filePath, const QString &shownName = {});

    // Head, file and tail.
    qint64 totalSize() const { return m_head.size() + m_fileSize + m_tail.size(); }
    // Why the body failed, once it has.
    std::optional<QString> failure() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    bool atEnd() const override;
    // Only while nothing has been read: a body that went out in part cannot be sent again.
    bool reset() override;

Q_SIGNALS:
    void failed();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    struct Shared;
    static void readFile(std::shared_ptr<Shared> shared, QString path, QString name, FileStamp stamp);
    void takeNotice();

    std::shared_ptr<Shared> m_shared;
    QByteArray m_head;
    QByteArray m_tail;
    qint64 m_fileSize = 0;
    qint64 m_read = 0;
    bool m_failedEmitted = false;
};

} // namespace ombrin
