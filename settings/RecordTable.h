#pragma once

#include <QString>

#include <array>

// A table of named records, each with a list of texts. A record named "ENDE" ends the table and
// an entry "ENDE" ends a record's list.
struct RecordTable {
    static constexpr int RecordCount = 51;  // records 0 to 50
    static constexpr int EntryCount = 201;  // entries 0 to 200

    struct Record {
        QString name;
        std::array<QString, EntryCount> entries;
    };
    std::array<Record, RecordCount> records;
};

// Steps through every record up to the one named "ENDE" and through each list up to its "ENDE"
// (case ignored). Error 9 when the table or a list ends without one, as an unfilled table does.
void WalkRecordTable(const RecordTable& table);
