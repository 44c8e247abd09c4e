/*
 * Turns tags into the bytes of a store file and back. Writing makes CBOR of the tags, takes its
 * checksum for the header and XORs the payload with a key stream drawn from the phrase; reading
 * undoes the XOR, compares the header and then parses. TagReader takes the parser's events one by
 * one, and a false from it ends the reading, so decodeFile gives all the tags or nothing.
 */
#include "engine/store/file_format.h"

#include "engine/core/random.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

#include <cmath>
#include <limits>
#include <utility>

namespace lw::Store {
namespace {

constexpr std::array<std::uint8_t, 5> SIGNATURE{'L', 'W', 'S', 'T', 1};
constexpr std::size_t HEADER_SIZE = SIGNATURE.size() + 4;

std::uint32_t checksum(const void* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32_z(0, static_cast<const Bytef*>(data), size));
}

// Its own inverse.
void obfuscate(std::span<std::uint8_t> bytes, std::string_view phrase) {
    if (phrase.empty())
        return;
    // Each byte takes one draw from a generator seeded by the phrase, so both directions have to
    // start at the first payload byte and go in the same order. A change to the sequence of Random
    // would make files already written under a phrase unreadable.
    Random keys(checksum(phrase.data(), phrase.size()));
    for (std::uint8_t& byte : bytes)
        byte ^= static_cast<std::uint8_t>(keys.next());
}

std::vector<std::uint8_t> headerFor(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> header(SIGNATURE.begin(), SIGNATURE.end());
    const std::uint32_t sum = checksum(payload.data(), payload.size());
    // Lowest byte first whatever the machine: 0x11223344 is written as 44 33 22 11.
    for (const int shift : {0, 8, 16, 24})
        header.push_back(static_cast<std::uint8_t>(sum >> shift));
    return header;
}

// Reads the payload's map straight into tags. A value of the store is never an array or a map, so the reader stops at
// the first one: a crafted file can neither nest deep enough to exhaust the stack nor have room made for the items that
// it claims. Numbers outside the range of the store's types are not values that it wrote either, nor a map of more than
// MOST_TAGS.
class TagReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Tags tags;

    bool null() override { return false; }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override {
        return std::in_range<int>(value) && put(static_cast<int>(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<int>(value) && put(static_cast<int>(value));
    }
    bool number_float(number_float_t value, const string_t&) override {
        // Converting a finite double beyond float's range is undefined, so 1e300 is refused here.
        // Infinities and NaN have a float of their own and pass.
        const bool fits = !std::isfinite(value) || std::abs(value) <= std::numeric_limits<float>::max();
        return fits && put(static_cast<float>(value));
    }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t size) override {
        const bool isSizeKnown = size != std::size_t(-1);
        // A second map finds isInMap already set and is refused. One that does not state its size
        // is let in and counted by put instead.
        return !std::exchange(isInMap, true) && !isRead && (!isSizeKnown || size <= MOST_TAGS);
    }
    bool key(string_t& tag) override {
        nextTag = std::move(tag);
        return true;
    }
    bool end_object() override {
        isRead = true;
        return true;
    }
    bool start_array(std::size_t) override { return false; }
    bool end_array() override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    [[nodiscard]] bool isWhole() const { return isRead; }

private:
    bool put(Value value) {
        // A lone value outside a map stops here. The count is checked before the tag is looked up,
        // so a full map refuses a repeated tag too.
        if (!isInMap || isRead || tags.size() >= MOST_TAGS)
            return false;
        tags.insert_or_assign(std::move(nextTag), std::move(value));
        return true;
    }

    bool isInMap = false, isRead = false;
    std::string nextTag;
};

} // namespace

std::vector<std::uint8_t> encodeFile(const Tags& tags, std::string_view phrase) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& entry : tags)
        std::visit([&](const auto& value) { map[entry.first] = value; }, entry.second);
    return encodePayload(nlohmann::json::to_cbor(map), phrase);
}

std::vector<std::uint8_t> encodePayload(std::vector<std::uint8_t> payload, std::string_view phrase) {
    // Summed before the XOR, since decodeFile undoes the XOR before it compares.
    const std::vector<std::uint8_t> header = headerFor(payload);
    obfuscate(payload, phrase);
    payload.insert(payload.begin(), header.begin(), header.end());
    return payload;
}

std::optional<Tags> decodeFile(std::span<const std::uint8_t> file, std::string_view phrase) {
    // Even an empty map takes one byte of CBOR, so a bare header of 9 bytes is not a whole file.
    if (file.size() <= HEADER_SIZE)
        return std::nullopt;
    std::vector<std::uint8_t> payload(file.begin() + HEADER_SIZE, file.end());
    obfuscate(payload, phrase);
    // Building the header anew checks signature, version and checksum in one comparison.
    if (!std::ranges::equal(file.first(HEADER_SIZE), headerFor(payload)))
        return std::nullopt;
    TagReader reader;
    try {
        if (!nlohmann::json::sax_parse(payload, &reader, nlohmann::json::input_format_t::cbor) || !reader.isWhole())
            return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return std::move(reader.tags);
}

} // namespace lw::Store
