/*
 * Maps stored rows to live objects and holds back their changes until they are saved. A fetch
 * builds a SELECT from its descriptor, reuses objects already alive or fills new ones from the
 * rows, then merges pending inserts and assignments before sorting and cutting the list. Plain
 * column reads bypass the objects and see the rows alone. Inserts, deletes and assignments only
 * fill lists in the shared state, which save() writes in one transaction and rollback() undoes in
 * memory. Both paths take their prepared statements from a cache in that state, and failures leave
 * their reason in lastError.
 */
#include "platform/store_context.h"

#include "platform/store_context_state.h"
#include "platform/uuid_text.h"

#include <QDateTime>
#include <QDebug>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace ombrin {

namespace {

// Quoting lets a name that is also an SQL keyword serve as an identifier. Quotes inside the name
// are not doubled, so schema names must not contain any.
QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// The counterpart of readValue(): what is written here must be readable there. Parameter indexes
// start at 1, and a null value becomes SQL NULL whatever the property's type.
void bindValue(sqlite3_stmt *stmt, int index, const StoreProperty &property, const QVariant &value)
{
    if (value.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    auto bindText = [&](const QString &text) {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; utf8 is gone when the lambda
        // returns, long before the statement is stepped.
        sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    };
    switch (property.type) {
    case StoreType::Uuid:
        bindText(uuidText(value.toUuid()));
        break;
    case StoreType::Text:
        bindText(value.toString());
        break;
    case StoreType::Double:
        sqlite3_bind_double(stmt, index, value.toDouble());
        break;
    case StoreType::Date:
        // Dates are stored as whole milliseconds since the epoch, so one second past midnight UTC
        // on 1 January 1970 is stored as 1000.
        sqlite3_bind_int64(stmt, index, value.toDateTime().toMSecsSinceEpoch());
        break;
    case StoreType::Bool:
        sqlite3_bind_int(stmt, index, value.toBool() ? 1 : 0);
        break;
    case StoreType::Coded: {
        const QByteArray bytes = property.codec.encode ? property.codec.encode(value) : QByteArray();
        sqlite3_bind_text64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        break;
    }
    }
}

// Reads one column; false when the stored value cannot be what the property says.
bool readValue(sqlite3_stmt *stmt, int column, const StoreProperty &property, QVariant &out)
{
    // The type is taken before any value is read, because SQLite leaves it undefined once a read
    // has converted the column.
    const int type = sqlite3_column_type(stmt, column);
    // NULL turns into the property's default. A required property therefore accepts NULL only if
    // its default is not null, while an optional one accepts it either way.
    if (type == SQLITE_NULL) {
        out = property.defaultValue;
        return property.optional || !out.isNull();
    }
    // Asking for the text first makes sure that the byte count belongs to the UTF-8 form.
    auto text = [&] {
        const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt, column));
        return QString::fromUtf8(bytes, sqlite3_column_bytes(stmt, column));
    };
    switch (property.type) {
    case StoreType::Uuid: {
        if (type != SQLITE_TEXT)
            return false;
        const auto id = parseUuidText(text());
        if (!id)
            return false;
        out = *id;
        return true;
    }
    case StoreType::Text:
        if (type != SQLITE_TEXT)
            return false;
        out = text();
        return true;
    case StoreType::Double:
        // Whole numbers may come back as integers, depending on how the column is declared, so
        // both numeric types are accepted.
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
            return false;
        out = sqlite3_column_double(stmt, column);
        return true;
    case StoreType::Date:
        if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
            return false;
        out = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(stmt, column), Qt::UTC);
        return true;
    case StoreType::Bool:
        if (type != SQLITE_INTEGER)
            return false;
        out = sqlite3_column_int(stmt, column) != 0;
        return true;
    case StoreType::Coded: {
        if (type != SQLITE_TEXT && type != SQLITE_BLOB)
            return false;
        // The array takes its own copy, so the codec does not depend on SQLite's buffer, which is
        // only good until the statement moves on.
        const QByteArray bytes(static_cast<const char *>(sqlite3_column_blob(stmt, column)), sqlite3_column_bytes(stmt, column));
        // A property without a decoder counts as unreadable, just like bytes that its decoder
        // refuses.
        auto decoded = property.codec.decode ? property.codec.decode(bytes) : std::nullopt;
        if (!decoded)
            return false;
        out = *decoded;
        return true;
    }
    }
    return false;
}

// Two absent values are equal here, unlike in SQL, which matches the IS NULL that fetch() writes
// for a null condition.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

// Orders like SQLite: absent values first.
int compareValues(const QVariant &a, const QVariant &b)
{
    // With a null and b set this gives 0 - 1 = -1, so a comes first; with both null it gives 0.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    const auto order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    // Values that cannot be ordered also end here and count as equal, so the stable sort leaves
    // them in their current order.
    return 0;
}

// Repeats the WHERE clause on an object's current values, since the database knows nothing of
// unsaved assignments. An empty list of conditions matches any object.
bool matches(const StoreObject &object, const QList<QPair<int, QVariant>> &conditions)
{
    for (const auto &[index, value] : conditions)
        if (!sameValue(object.value(index), value))
            return false;
    return true;
}

} // namespace

// Prepared statements belong to the connection, so this has to run before the connection is
// closed.
StoreContextState::~StoreContextState()
{
    for (sqlite3_stmt *stmt : std::as_const(statements))
        sqlite3_finalize(stmt);
}

// Returns the one cached statement for this SQL text, or null with lastError set. The cache owns
// it, so callers reset it but never finalize it. Asking for the same text again resets a statement
// that is still being stepped, so two reads with identical SQL cannot be nested.
sqlite3_stmt *StoreContextState::statement(const QString &sql)
{
    if (sqlite3_stmt *cached = statements.value(sql)) {
        sqlite3_reset(cached);
        // A reset alone keeps the old parameters; clearing them stops values of the previous run
        // from slipping into this one.
        sqlite3_clear_bindings(cached);
        return cached;
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        lastError = QString::fromUtf8(sqlite3_errmsg(db));
        // After a failed prepare stmt is null, which sqlite3_finalize() accepts and ignores.
        sqlite3_finalize(stmt);
        return nullptr;
    }
    statements.insert(sql, stmt);
    return stmt;
}

StoreContext::StoreContext(sqlite3 *db, const StoreSchema &schema)
    : d(std::make_shared<StoreContextState>())
{
    d->db = db;
    // Only the address is kept, so the schema must outlive the context.
    d->schema = &schema;
}

StoreContext::~StoreContext() = default;

QString StoreContext::lastError() const
{
    return d->lastError;
}

bool StoreContext::hasChanges() const
{
    // An object that was assigned and then set back to its old values still counts, since it stays
    // in the changed list until save() or rollback().
    return !d->inserted.isEmpty() || !d->deleted.isEmpty() || !d->changed.isEmpty();
}

// Works in four steps: build the SQL, turn rows into objects, add pending objects that the saved
// rows would miss, then sort and cut. A pending change of the same entity keeps LIMIT out of the
// SQL, because the final list is only known after merging.
std::optional<QList<std::shared_ptr<StoreObject>>> StoreContext::fetch(const StoreEntity &entity,
                                                                      const StoreFetchDescriptor &descriptor)
{
    QList<QPair<int, QVariant>> conditions;
    QString sql = QStringLiteral("SELECT ");
    // Columns are selected in property order, so one index serves for the result column, the
    // property and the slot in m_values.
    for (int i = 0; i < entity.properties.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + quoted(entity.properties[i].name);
    sql += QStringLiteral(" FROM ") + quoted(entity.name);
    for (int i = 0; i < descriptor.where.size(); ++i) {
        const auto &condition = descriptor.where[i];
        const int index = entity.indexOf(condition.property);
        if (index < 0) {
            d->lastError = QStringLiteral("no property %1 in %2").arg(condition.property, entity.name);
            return std::nullopt;
        }
        conditions.append({index, condition.value});
        // In SQL "= NULL" is never true, so an absent value needs IS NULL and takes no parameter.
        // Conditions a = 5 and b = null give WHERE "a" = ? AND "b" IS NULL, with one value to
        // bind.
        sql += (i ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + quoted(condition.property)
            + (condition.value.isNull() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?"));
    }
    int sortIndex = -1;
    if (!descriptor.sortBy.isEmpty()) {
        sortIndex = entity.indexOf(descriptor.sortBy);
        if (sortIndex < 0) {
            d->lastError = QStringLiteral("no property %1 in %2").arg(descriptor.sortBy, entity.name);
            return std::nullopt;
        }
        // Without a limit the rows are read in storage order and sorted here: walking an index and
        // seeking each row costs more than sorting the handles.
        if (descriptor.limit >= 0)
            sql += QStringLiteral(" ORDER BY ") + quoted(descriptor.sortBy) + (descriptor.ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
    }
    // Entities are told apart by address, here and as keys of the live table, so each must be one
    // lasting object.
    const auto ofEntity = [&](const auto &o) { return &o->entity() == &entity; };
    const bool changedOfEntity = std::any_of(d->changed.cbegin(), d->changed.cend(), ofEntity);
    const bool pendingOfEntity = changedOfEntity || std::any_of(d->inserted.cbegin(), d->inserted.cend(), ofEntity)
        || std::any_of(d->deleted.cbegin(), d->deleted.cend(), ofEntity);
    // With a limit of 10 and one of the first ten rows deleted but not saved, an SQL limit would
    // yield nine objects although an eleventh row could fill the gap.
    if (descriptor.limit >= 0 && !pendingOfEntity)
        sql += QStringLiteral(" LIMIT ") + QString::number(descriptor.limit);

    sqlite3_stmt *stmt = d->statement(sql);
    if (!stmt)
        return std::nullopt;
    int bindIndex = 1;
    for (const auto &[index, value] : std::as_const(conditions))
        if (!value.isNull())
            bindValue(stmt, bindIndex++, entity.properties[index], value);

    auto &live = d->live[&entity];
    // Forget ids whose objects nobody holds any more, now and then.
    qsizetype &prunedAt = d->livePrunedAt[&entity];
    // The first pruning comes when the table exceeds 2 * 1024 = 2048 entries. If 3000 survive a
    // pruning, the next waits for more than 6000, so the cost of the scans stays small against the
    // number of objects added.
    if (live.size() > 2 * std::max<qsizetype>(prunedAt, 1024)) {
        live.removeIf([](const auto &it) { return it.value().expired(); });
        prunedAt = live.size();
    }

    QList<std::shared_ptr<StoreObject>> result;
    const int idColumn = entity.idIndex;
    const StoreProperty &idProperty = entity.properties[idColumn];
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        QVariant idValue;
        if (!readValue(stmt, idColumn, idProperty, idValue)) {
            qWarning().noquote() << "StoreContext: skipped a damaged" << entity.name << "row (unreadable id)";
            continue;
        }
        const QUuid id = idValue.toUuid();
        // An object that is still held wins over its row: it is returned with its current values,
        // so unsaved assignments are not overwritten, and its other columns are not read again. A
        // detached one is passed over, and its entry is replaced below.
        auto existing = live.value(id).lock();
        if (existing && existing->m_state != StoreObject::State::Detached) {
            // The row is still in the database until save(), but this context already treats it as
            // gone.
            if (existing->m_state == StoreObject::State::Deleted)
                continue;
            // The row matched with its saved values; after an unsaved assignment the object itself
            // may no longer do so.
            if (existing->hasChanges() && !matches(*existing, conditions))
                continue;
            result.append(existing);
            continue;
        }
        std::shared_ptr<StoreObject> object = entity.make();
        bool damaged = false;
        for (int i = 0; i < entity.properties.size() && !damaged; ++i) {
            if (i == idColumn)
                object->m_values[i] = idValue;
            else if (!readValue(stmt, i, entity.properties[i], object->m_values[i])) {
                qWarning().noquote() << "StoreContext: skipped a damaged" << entity.name << "row" << uuidText(id)
                                     << "(unreadable" << entity.properties[i].name + QLatin1Char(')');
                damaged = true;
            }
        }
        if (damaged)
            continue;
        // The object joins the live table only after every column was read, so a row that proves
        // damaged halfway leaves no trace there.
        object->m_state = StoreObject::State::Persistent;
        object->m_context = d;
        live.insert(id, object);
        result.append(std::move(object));
    }
    // A read that breaks off gives no partial list, so callers can tell a failure from a short
    // result.
    if (rc != SQLITE_DONE) {
        d->lastError = QString::fromUtf8(sqlite3_errmsg(d->db));
        sqlite3_reset(stmt);
        return std::nullopt;
    }
    sqlite3_reset(stmt);

    // Unsaved inserts and changed sort keys are merged here, so a fetch sees this context's changes.
    bool merged = false;
    for (const auto &object : std::as_const(d->inserted)) {
        if (&object->entity() != &entity || !matches(*object, conditions))
            continue;
        // An unsaved insert takes the place of a saved row with the same id, as it will in the
        // database once save() runs.
        result.removeIf([&](const auto &o) { return o->objectID() == object->objectID(); });
        result.append(object);
        merged = true;
    }
    // Changed objects whose new values now match, although their saved rows do not.
    QSet<const StoreObject *> inResult;
    // Objects already found through their saved rows are noted, so the loop below does not add
    // them twice.
    if (!d->changed.isEmpty())
        for (const auto &object : std::as_const(result))
            inResult.insert(object.get());
    for (const auto &object : std::as_const(d->changed)) {
        // If an object was moved from A to B without saving, its row still says A. A fetch for B
        // finds it only here, and the check in the row loop keeps it out of a fetch for A.
        if (&object->entity() != &entity || object->m_state != StoreObject::State::Persistent || !object->hasChanges()
            || !matches(*object, conditions) || inResult.contains(object.get()))
            continue;
        result.append(object);
        merged = true;
    }
    // Without a limit the SQL had no ORDER BY, and with one SQLite ordered by saved keys, which
    // merged or changed objects may not fit. Pending deletes alone only remove rows and leave that
    // order intact.
    if (sortIndex >= 0 && (merged || descriptor.limit < 0 || changedOfEntity)) {
        const StoreProperty &sortProperty = entity.properties[sortIndex];
        if (sortProperty.type == StoreType::Date || sortProperty.type == StoreType::Double) {
            // Numeric keys read once: comparing QVariants in the sort costs more than the fetch.
            std::vector<std::pair<double, qsizetype>> keys;
            keys.reserve(size_t(result.size()));
            for (qsizetype i = 0; i < result.size(); ++i) {
                const QVariant &v = result[i]->value(sortIndex);
                // Minus infinity places absent values before all finite ones, as SQLite orders
                // NULL. Milliseconds since the epoch are exact in a double up to 2^53, so dates
                // lose nothing.
                const double key = v.isNull() ? -std::numeric_limits<double>::infinity()
                    : sortProperty.type == StoreType::Date ? double(v.toDateTime().toMSecsSinceEpoch()) : v.toDouble();
                keys.emplace_back(key, i);
            }
            std::stable_sort(keys.begin(), keys.end(), [&](const auto &a, const auto &b) {
                // Descending order flips the comparison instead of reversing the list, so equal
                // keys keep their relative order both ways.
                return descriptor.ascending ? a.first < b.first : a.first > b.first;
            });
            QList<std::shared_ptr<StoreObject>> sorted;
            sorted.reserve(result.size());
            // Each index occurs once among the keys, so every handle can be moved out of the old
            // list without being needed again.
            for (const auto &key : keys)
                sorted.append(std::move(result[key.second]));
            result = std::move(sorted);
        } else {
            std::stable_sort(result.begin(), result.end(), [&](const auto &a, const auto &b) {
                const int c = compareValues(a->value(sortIndex), b->value(sortIndex));
                return descriptor.ascending ? c < 0 : c > 0;
            });
        }
    }
    // Cuts the list when LIMIT was left out of the SQL or merging added objects. A limit of 0
    // gives an empty list, a negative one means no limit.
    if (descriptor.limit >= 0 && result.size() > descriptor.limit)
        result.resize(descriptor.limit);
    return result;
}

// Ask this before reading the same column in another form, since SQLite leaves the type undefined
// after a conversion.
bool StoreRowReader::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

// NULL gives an empty string, and a number is converted to its text form.
QString StoreRowReader::text(int column) const
{
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_stmt, column));
}

// Returns a view into SQLite's own buffer without copying. Reading the column as text first makes
// the length count UTF-8 bytes.
QByteArrayView StoreRowReader::bytes(int column) const
{
    const auto *data = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return QByteArrayView(data, sqlite3_column_bytes(m_stmt, column));
}

// The type check comes first so that a number or blob is refused rather than converted to text and
// parsed.
std::optional<QUuid> StoreRowReader::uuid(int column) const
{
    if (sqlite3_column_type(m_stmt, column) != SQLITE_TEXT)
        return std::nullopt;
    return parseUuidText(QByteArrayView(sqlite3_column_text(m_stmt, column), sqlite3_column_bytes(m_stmt, column)));
}

// Reads the same milliseconds that bindValue() writes. A fractional value loses its fraction, so
// 1500.7 counts as 1500.
std::optional<QDateTime> StoreRowReader::date(int column) const
{
    const int type = sqlite3_column_type(m_stmt, column);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(m_stmt, column), Qt::UTC);
}

// NULL reads as 0.0, so use isNull() where an absent value must differ from zero.
double StoreRowReader::number(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

// Reads the table directly, so neither the live objects nor property defaults play a part, and
// NULL reaches visit as NULL. At least one column is needed, since an empty list makes SQL that
// does not prepare and the call returns false.
bool StoreContext::readColumns(const StoreEntity &entity, const QList<StoreColumn> &columns,
                               const StoreFetchDescriptor &descriptor,
                               const std::function<void(const StoreRowReader &)> &visit)
{
    QString sql = QStringLiteral("SELECT ");
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (entity.indexOf(columns[i].property) < 0) {
            d->lastError = QStringLiteral("no property %1 in %2").arg(columns[i].property, entity.name);
            return false;
        }
        const QString name = quoted(columns[i].property);
        // substr() counts from 1 and in characters for text, so a prefix length of 80 on body
        // gives substr("body", 1, 80). A negative length selects the whole column.
        sql += (i ? QStringLiteral(", ") : QString())
            + (columns[i].prefixLength >= 0 ? QStringLiteral("substr(%1, 1, %2)").arg(name).arg(columns[i].prefixLength) : name);
    }
    sql += QStringLiteral(" FROM ") + quoted(entity.name);
    QList<int> bound;
    for (qsizetype i = 0; i < descriptor.where.size(); ++i) {
        const auto &condition = descriptor.where[i];
        const int index = entity.indexOf(condition.property);
        if (index < 0) {
            d->lastError = QStringLiteral("no property %1 in %2").arg(condition.property, entity.name);
            return false;
        }
        // Holds positions in descriptor.where, not property indexes, and only for conditions that
        // have a "?" to fill.
        if (!condition.value.isNull())
            bound.append(int(i));
        sql += (i ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) + quoted(condition.property)
            + (condition.value.isNull() ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?"));
    }
    sqlite3_stmt *stmt = d->statement(sql);
    if (!stmt)
        return false;
    int bindIndex = 1;
    for (int i : std::as_const(bound)) {
        const auto &condition = descriptor.where[i];
        bindValue(stmt, bindIndex++, entity.properties[entity.indexOf(condition.property)], condition.value);
    }
    const StoreRowReader reader(stmt);
    int rc;
    // The statement is still active while visit runs, so visit must not start another read with
    // the same SQL. Rows already handed over are not taken back if a later step fails, so a false
    // result can follow some visits.
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        visit(reader);
    if (rc != SQLITE_DONE)
        d->lastError = QString::fromUtf8(sqlite3_errmsg(d->db));
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
}

// The list holds the object strongly, so it survives until save() or rollback() even if the caller
// drops it. Later assignments need no tracking, because save() writes the values it finds then.
void StoreContext::insert(const std::shared_ptr<StoreObject> &object)
{
    if (!object || object->isRegistered())
        return;
    object->m_state = StoreObject::State::Inserted;
    object->m_context = d;
    object->m_savedValues.clear();
    d->inserted.append(object);
}

// An object that was never saved is simply forgotten. A saved one stays in the live table marked
// Deleted, which is how fetch() knows to skip its row. Objects in other states are left alone, so
// deleting twice does no more than deleting once.
void StoreContext::deleteObject(const std::shared_ptr<StoreObject> &object)
{
    if (!object)
        return;
    if (object->m_state == StoreObject::State::Inserted) {
        d->inserted.removeAll(object);
        object->m_state = StoreObject::State::Detached;
    } else if (object->m_state == StoreObject::State::Persistent) {
        object->m_state = StoreObject::State::Deleted;
        d->deleted.append(object);
    }
}

// Writes deletes, then inserts, then updates. Deletes go first so that a new object reusing a
// deleted id is not removed again. Object states and the pending lists change only after COMMIT,
// so after a failure the same save can be tried again.
bool StoreContext::save()
{
    if (!hasChanges())
        return true;
    auto exec = [&](const char *sql) {
        char *message = nullptr;
        const int rc = sqlite3_exec(d->db, sql, nullptr, nullptr, &message);
        if (rc != SQLITE_OK)
            d->lastError = QString::fromUtf8(message ? message : sqlite3_errstr(rc));
        sqlite3_free(message);
        return rc == SQLITE_OK;
    };
    auto run = [&](sqlite3_stmt *stmt) {
        // A null statement means that preparing it failed, and statement() has already set
        // lastError.
        if (!stmt)
            return false;
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE)
            d->lastError = QString::fromUtf8(sqlite3_errmsg(d->db));
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    };
    // IMMEDIATE takes the write lock at the start, so a lock held by another connection shows up
    // here, before anything is written and with no transaction to undo.
    if (!exec("BEGIN IMMEDIATE"))
        return false;

    bool ok = true;
    for (const auto &object : std::as_const(d->deleted)) {
        if (!ok)
            break;
        const StoreEntity &entity = object->entity();
        const StoreProperty &idProperty = entity.properties[entity.idIndex];
        // The row is still stored under the id it was last saved with, so an id assigned since
        // then must not be used to find it.
        const QVariant id = object->hasChanges() ? object->m_savedValues[entity.idIndex] : object->value(entity.idIndex);
        sqlite3_stmt *stmt = d->statement(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(entity.name), quoted(idProperty.name)));
        if (stmt)
            bindValue(stmt, 1, idProperty, id);
        ok = run(stmt);
        // Relationships that point at the deleted object are nullified.
        for (const StoreEntity *other : d->schema->entities) {
            // Looks at every entity, the deleted object's own included, so references between
            // objects of one kind are cleared too.
            for (const StoreProperty &p : other->properties) {
                if (!ok || p.relationshipTo != entity.name)
                    continue;
                sqlite3_stmt *nullify = d->statement(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 = ?").arg(quoted(other->name), quoted(p.name)));
                if (nullify)
                    bindValue(nullify, 1, p, id);
                ok = run(nullify);
            }
        }
    }
    for (const auto &object : std::as_const(d->inserted)) {
        if (!ok)
            break;
        const StoreEntity &entity = object->entity();
        QString columns, placeholders, updates;
        for (int i = 0; i < entity.properties.size(); ++i) {
            const QString name = quoted(entity.properties[i].name);
            columns += (i ? QStringLiteral(", ") : QString()) + name;
            placeholders += (i ? QStringLiteral(", ?") : QStringLiteral("?"));
            // The id is the conflict key and stays as it is; excluded names the row that the
            // INSERT tried to add. For id and name the clause is "name" = excluded."name", so an
            // existing row is updated in place.
            if (i != entity.idIndex)
                updates += (updates.isEmpty() ? QString() : QStringLiteral(", ")) + name + QStringLiteral(" = excluded.") + name;
        }
        sqlite3_stmt *stmt = d->statement(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT(%4) DO UPDATE SET %5")
                                              .arg(quoted(entity.name), columns, placeholders,
                                                   quoted(entity.properties[entity.idIndex].name), updates));
        if (stmt)
            for (int i = 0; i < entity.properties.size(); ++i)
                bindValue(stmt, i + 1, entity.properties[i], object->value(i));
        ok = run(stmt);
    }
    for (const auto &object : std::as_const(d->changed)) {
        if (!ok)
            break;
        // An object assigned first and deleted later is in both lists; its row is already gone, so
        // there is nothing to update.
        if (object->m_state != StoreObject::State::Persistent || !object->hasChanges())
            continue;
        const StoreEntity &entity = object->entity();
        // Only the assigned columns are sent: a note moved between folders does not carry its texts.
        QList<int> assigned;
        QString sets;
        for (int i = 0; i < entity.properties.size(); ++i) {
            // A value set back to what was saved is left out, and if no column remains no UPDATE
            // is sent.
            if (object->value(i) == object->m_savedValues[i])
                continue;
            sets += (assigned.isEmpty() ? QString() : QStringLiteral(", ")) + quoted(entity.properties[i].name)
                + QStringLiteral(" = ?");
            assigned.append(i);
        }
        if (assigned.isEmpty())
            continue;
        sqlite3_stmt *stmt = d->statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                              .arg(quoted(entity.name), sets, quoted(entity.properties[entity.idIndex].name)));
        if (stmt) {
            int column = 1;
            for (int i : std::as_const(assigned))
                bindValue(stmt, column++, entity.properties[i], object->value(i));
            // The id follows the assigned columns, so with two of them it is parameter 3. The
            // saved id finds the row even when the id itself is being changed.
            bindValue(stmt, column, entity.properties[entity.idIndex], object->m_savedValues[entity.idIndex]);
        }
        ok = run(stmt);
    }

    if (!ok || !exec("COMMIT")) {
        // The ROLLBACK can fail as well and overwrite lastError, so the first reason is kept and
        // put back.
        const QString error = d->lastError;
        exec("ROLLBACK");
        d->lastError = error;
        return false;
    }

    for (const auto &object : std::as_const(d->deleted)) {
        object->m_state = StoreObject::State::Detached;
        object->m_savedValues.clear();
        auto &live = d->live[&object->entity()];
        // The entry is removed only if it still leads to this object, since another object may
        // have taken over the id.
        if (live.value(object->objectID()).lock() == object)
            live.remove(object->objectID());
    }
    // Runs after the deleted objects have left the live table, so an insert that reuses one of
    // their ids keeps its new entry.
    for (const auto &object : std::as_const(d->inserted)) {
        object->m_state = StoreObject::State::Persistent;
        d->live[&object->entity()].insert(object->objectID(), object);
    }
    // An empty snapshot is what setValue() looks for, so the next assignment takes a fresh one and
    // lists the object again.
    for (const auto &object : std::as_const(d->changed))
        object->m_savedValues.clear();
    d->inserted.clear();
    d->deleted.clear();
    d->changed.clear();
    return true;
}

// Works in memory only, since nothing reaches the database before save(). Inserted objects keep
// their values but no longer belong to the context.
void StoreContext::rollback()
{
    for (const auto &object : std::as_const(d->inserted))
        object->m_state = StoreObject::State::Detached;
    // Deleted objects never left the live table, so restoring the state is enough for fetch() to
    // return them again.
    for (const auto &object : std::as_const(d->deleted))
        object->m_state = StoreObject::State::Persistent;
    // An object that was both assigned and deleted gets its state back above and its values here.
    for (const auto &object : std::as_const(d->changed)) {
        if (object->hasChanges())
            object->m_values = object->m_savedValues;
        object->m_savedValues.clear();
    }
    d->inserted.clear();
    d->deleted.clear();
    d->changed.clear();
}

} // namespace ombrin
