#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

// A live object and its save record hold some values alike. Each such pair lists them once, in a function
//
//     template <class Visit> void forEachMirroredField(Live& live, Record& record, Visit visit);
//
// that calls `visit(live.field, record.field)` for each, in the header of the live object's class. That one list
// serves loading, writing through and syncing, so a field that is listed cannot be dropped from any of them, and a
// field written through that it does not list is logged as an error.
namespace lw {

// Whether two fields share any bytes: one is the other, or holds it.
template <class A, class B>
[[nodiscard]] bool overlaps(const A& a, const B& b) {
    const auto* aBegin = reinterpret_cast<const std::byte*>(&a);
    const auto* bBegin = reinterpret_cast<const std::byte*>(&b);
    return std::less<>{}(aBegin, bBegin + sizeof(B)) && std::less<>{}(bBegin, aBegin + sizeof(A));
}

// A field given to be written through that overlaps no listed field: a copy of one, the same field of another object,
// or one that the list leaves out. Nothing of it reaches the record, so the next save would lose the value; that can
// only be a fault, and it is logged as an error.
void reportUnlistedField(const std::type_info& live, const std::type_info& record);

// How a listed field travels. One that only reaches the record is read back by code of its own, such as an
// operation that also fits what the value stands for.
enum class Mirror {
    // Loaded, and written into the record as it changes.
    Both,
    // Written into the record as it changes, and read back by code of its own.
    ToRecord,
    // Loaded, and copied into the record when the game is saved.
    AtSave,
    // Copied into the record when the game is saved, and never read back.
    OnlyAtSave,
};

// The live object takes the record's values.
template <class Live, class Record>
void loadMirroredFields(Live& live, Record& record) {
    forEachMirroredField(live, record, [](auto& liveField, const auto& saved, Mirror how = Mirror::Both) {
        if (how == Mirror::Both || how == Mirror::AtSave)
            liveField = static_cast<std::remove_cvref_t<decltype(liveField)>>(saved);
    });
}

// The record takes the values that reach it only when the game is saved.
template <class Live, class Record>
void syncFieldsCopiedAtSave(Live& live, Record& record) {
    forEachMirroredField(live, record, [](const auto& liveField, auto& saved, Mirror how = Mirror::Both) {
        if (how == Mirror::AtSave || how == Mirror::OnlyAtSave)
            saved = static_cast<std::remove_cvref_t<decltype(saved)>>(liveField);
    });
}

// The record takes all the live object's values.
template <class Live, class Record>
void syncEveryMirroredField(Live& live, Record& record) {
    forEachMirroredField(live, record, [](const auto& liveField, auto& saved, Mirror = Mirror::Both) {
        saved = static_cast<std::remove_cvref_t<decltype(saved)>>(liveField);
    });
}

// The record takes the values of the given live fields. A listed field that overlaps one of them is copied whole, so a
// struct that both hold is listed once and copied whenever one of its members is set. A given field that overlaps
// none is reported. Without a record (an object that is never saved) nothing happens.
template <class Live, class RecordHandle, class... Fields>
void syncMirroredFields(Live& live, const RecordHandle& record, const Fields&... fields) {
    if (!record)
        return;
    std::array<bool, sizeof...(Fields)> isListed{};
    forEachMirroredField(live, *record, [&](const auto& liveField, auto& saved, Mirror = Mirror::Both) {
        const std::array<bool, sizeof...(Fields)> matches{overlaps(liveField, fields)...};
        bool matchesAny = false;
        for (std::size_t i = 0; i < matches.size(); ++i) {
            isListed[i] = isListed[i] || matches[i];
            matchesAny = matchesAny || matches[i];
        }
        if (matchesAny)
            saved = static_cast<std::remove_cvref_t<decltype(saved)>>(liveField);
    });
    for (const bool listed : isListed)
        if (!listed) {
            reportUnlistedField(typeid(Live), typeid(decltype(*record)));
            return;
        }
}

// Sets a live field and writes what is listed of it into the record.
template <class Live, class RecordHandle, class Field, class Value>
void writeThrough(Live& live, const RecordHandle& record, Field& field, Value&& value) {
    field = std::forward<Value>(value);
    syncMirroredFields(live, record, field);
}

} // namespace lw
