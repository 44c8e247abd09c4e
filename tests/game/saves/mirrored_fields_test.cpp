/*
 * Tests the helpers that carry values between a live object and its saved record, using two small
 * structs. The list in forEachMirroredField pairs the fields and says how each travels; the
 * helpers walk it to load, to save or to write one field through. A single field is recognised by
 * its identity, not its value, so a copy with an equal value matches nothing.
 */
#include "game/saves/mirrored_fields.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lw {
namespace {

// A base of both Record and Live, so the list can pass it as one pair that stands for both of its
// fields.
struct Kit {
    int grade = 0;
    bool hasBoughtMedium = false;
};

struct Record : Kit {
    int health = 0;
    float aim = 0;
    std::string rank;
    int ammunition = 0;
};

struct Live : Kit {
    int health = 20;
    // An int here and a float in the record, so this pair also covers conversion.
    int aim = 3;
    std::string rank = "Corporal";
    int mortarCount = 32;
    // Not listed: it lasts as long as the object.
    float heartRate = 60;
};

// Each way that a field can travel, a struct that both hold, a field of another type and one that goes to two places.
template <class Visit>
void forEachMirroredField(Live& live, Record& record, Visit visit) {
    visit(static_cast<Kit&>(live), static_cast<Kit&>(record));
    visit(live.health, record.health);
    visit(live.aim, record.aim, Mirror::ToRecord);
    visit(live.rank, record.rank, Mirror::AtSave);
    visit(live.mortarCount, record.ammunition, Mirror::OnlyAtSave);
}

TEST(MirroredFieldsTest, EachFieldTravelsAsItsListSays) {
    Record record;
    record.grade = 2;
    record.health = 7;
    record.aim = 9;
    record.rank = "Sergeant";
    record.ammunition = 5;
    Live live;
    loadMirroredFields(live, record);
    EXPECT_EQ(live.grade, 2);
    EXPECT_EQ(live.health, 7);
    EXPECT_EQ(live.aim, 3) << "read back by code of its own";
    EXPECT_EQ(live.rank, "Sergeant");
    EXPECT_EQ(live.mortarCount, 32) << "never read back";

    live.rank = "Private";
    live.mortarCount = 12;
    live.health = 1;
    // Copies just the pairs marked AtSave and OnlyAtSave, here the rank and the mortar count. The
    // changed health of 1 stays behind until the full sync below.
    syncFieldsCopiedAtSave(live, record);
    EXPECT_EQ(record.rank, "Private");
    EXPECT_EQ(record.ammunition, 12);
    EXPECT_EQ(record.health, 7) << "it is written as it changes, not at a save";

    syncEveryMirroredField(live, record);
    EXPECT_EQ(record.health, 1);
    EXPECT_EQ(record.aim, 3);
}

TEST(MirroredFieldsTest, AWriteThroughReachesTheRecordOfThatFieldAlone) {
    // The error count runs on across tests, so it is compared with its value at the start rather
    // than with 0.
    const int errors = Log::errorCount();
    Record saved;
    Record* record = &saved;
    Live live;
    writeThrough(live, record, live.health, 4);
    writeThrough(live, record, live.aim, 6);
    EXPECT_EQ(record->health, 4);
    EXPECT_EQ(record->aim, 6);
    EXPECT_EQ(record->rank, "") << "another field is left as it was";

    // A plain assignment, which does not reach the record by itself. The next write names another
    // field of Kit, and the 1 travels along because the listed pair is the whole struct.
    live.grade = 1;
    writeThrough(live, record, live.hasBoughtMedium, true);
    EXPECT_TRUE(record->hasBoughtMedium);
    EXPECT_EQ(record->grade, 1) << "a shared struct goes whole";

    Record* none = nullptr;
    writeThrough(live, none, live.health, 9);
    EXPECT_EQ(live.health, 9) << "an object without a record keeps the value";
    EXPECT_EQ(Log::errorCount(), errors) << "each of those fields is listed";
}

// Each of these writes reaches no record, and the next save would lose it.
TEST(MirroredFieldsTest, AWriteThroughThatMatchesNoListedFieldIsAnError) {
    Record saved;
    Record* record = &saved;
    Live live;
    Live other;
    // Equal to live.health but stored elsewhere, so no listed pair matches it.
    int copy = live.health;
    const std::pair<const char*, std::function<void()>> misses[] = {
        {"a copy of a listed field", [&] { writeThrough(live, record, copy, 4); }},
        {"the same field of another object", [&] { writeThrough(live, record, other.health, 4); }},
        {"a field that the list leaves out", [&] { writeThrough(live, record, live.heartRate, 72.0f); }},
        {"a copy among listed fields", [&] { syncMirroredFields(live, record, live.aim, copy); }},
    };
    for (const auto& [what, write] : misses) {
        // Taken anew for each case, as every case adds one error.
        const int errors = Log::errorCount();
        write();
        EXPECT_EQ(Log::errorCount(), errors + 1) << what;
        EXPECT_EQ(saved.health, 0) << what;
    }
    // The last case passes live.aim and the copy in one call: the copy logs the error, and the aim
    // still goes from 0 to 3.
    EXPECT_EQ(saved.aim, 3) << "the listed field beside the copy is written all the same";
}

} // namespace
} // namespace lw
