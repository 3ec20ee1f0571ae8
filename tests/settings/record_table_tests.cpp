/*
 * Checks that WalkRecordTable stops at a record name or entry spelled ENDE in any letter case, and
 * raises Err::SubscriptOutOfRange when the table or one of its entry lists has no such end. Each
 * case fills only the slots it needs in a fresh RecordTable. It then compares the code caught by
 * ErrorOf with the expected one, where 0 means the walk returned without raising.
 */
#include "settings/RecordTable.h"
#include "settings_fixture.h"

#include <memory>

namespace {
using namespace Qt::StringLiterals;

TEST(RecordTableTest, unfilledTable_raises9)
{
    const auto table = std::make_unique<RecordTable>();
    // Nothing was written into this table, so the walk meets no end marker and raises the
    // subscript error.
    EXPECT_EQ(ErrorOf([&] { WalkRecordTable(*table); }), Err::SubscriptOutOfRange);
}

TEST(RecordTableTest, walk_endsAtEnde_orRaises9)
{
    const struct {
        const char* name;
        std::function<void(RecordTable&)> fill;
        // 0 means the walk returns normally.
        int error;
    } cases[] = {
        {"empty table ended", [](RecordTable& t) { t.records[0].name = u"ende"_s; }, 0},
        {"records with ended lists",
         [](RecordTable& t) {
             t.records[0].name = u"a"_s;
             t.records[0].entries[3] = u"Ende"_s;
             t.records[1].name = u"b"_s;
             // An end deep in a list, at entry 200, still ends record b's list, and the walk goes
             // on to record 2.
             t.records[1].entries[200] = u"ENDE"_s;
             t.records[2].name = u"ENDE"_s;
         },
         0},
        {"last record ends the table",
         [](RecordTable& t) {
             for (auto& r : t.records)
                 r.entries[0] = u"ENDE"_s;
             // Every list ends at its first entry, so the walk reaches record 50, whose name ends
             // the table without an error.
             t.records[50].name = u"ENDE"_s;
         },
         0},
        {"a list without its end",
         [](RecordTable& t) {
             t.records[0].name = u"a"_s;
             t.records[0].entries[0] = u"ENDE"_s;
             // Record b is named but has no ENDE among its entries, so its list runs out before
             // the table's end at record 2 is reached.
             t.records[1].name = u"b"_s;
             t.records[2].name = u"ENDE"_s;
         },
         Err::SubscriptOutOfRange},
        {"a table without its end",
         [](RecordTable& t) {
             // Every list ends, but no record is named ENDE, so the walk runs past the last
             // record.
             for (auto& r : t.records)
                 r.entries[5] = u"ENDE"_s;
         },
         Err::SubscriptOutOfRange},
    };
    for (const auto& c : cases) {
        auto table = std::make_unique<RecordTable>();
        c.fill(*table);
        EXPECT_EQ(ErrorOf([&] { WalkRecordTable(*table); }), c.error) << c.name;
    }
}
}  // namespace
