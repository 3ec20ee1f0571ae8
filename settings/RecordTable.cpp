/*
 * Walks the fixed record table and raises error 9 when no record is named "ENDE", or when a record
 * before that one has no "ENDE" entry. Records after the end marker are never looked at.
 */
#include "settings/RecordTable.h"

#include "platform/AppError.h"

namespace {
bool IsEnd(const QString& text)
{
    return text.compare(QLatin1String("ENDE"), Qt::CaseInsensitive) == 0;
}

void WalkEntries(const RecordTable::Record& record)
{
    for (const QString& entry : record.entries) {
        if (IsEnd(entry))
            return;
    }
    RaiseError(Err::SubscriptOutOfRange);
}
}  // namespace

void WalkRecordTable(const RecordTable& table)
{
    for (const RecordTable::Record& record : table.records) {
        if (IsEnd(record.name))
            return;
        WalkEntries(record);
    }
    RaiseError(Err::SubscriptOutOfRange);
}
