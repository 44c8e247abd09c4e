#include "engine/store/file_format.h"

#include "engine/core/random.h"

#include <nlohmann/json.hpp>
#include <zlib.h>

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
    Random keys(checksum(phrase.data(), phrase.size()));
    for (std::uint8_t& byte : bytes)
        byte ^= static_cast<std::uint8_t>(keys.next());
}

std::vector<std::uint8_t> headerFor(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> header(SIGNATURE.begin(), SIGNATURE.end());
    const std::uint32_t sum = checksum(payload.data(), payload.size());
    for (const int shift : {0, 8, 16, 24})
        header.push_back(static_cast<std::uint8_t>(sum >> shift));
    return header;
}

std::optional<Value> toValue(const nlohmann::json& item) {
    if (item.is_boolean())
        return item.get<bool>();
    if (item.is_number_integer())
        return item.get<int>();
    if (item.is_number_float())
        return item.get<float>();
    if (item.is_string())
        return item.get<std::string>();
    return std::nullopt;
}

} // namespace

std::vector<std::uint8_t> encodeFile(const Tags& tags, std::string_view phrase) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& entry : tags)
        std::visit([&](const auto& value) { map[entry.first] = value; }, entry.second);
    std::vector<std::uint8_t> file = nlohmann::json::to_cbor(map);
    const std::vector<std::uint8_t> header = headerFor(file);
    obfuscate(file, phrase);
    file.insert(file.begin(), header.begin(), header.end());
    return file;
}

std::optional<Tags> decodeFile(std::span<const std::uint8_t> file, std::string_view phrase) {
    if (file.size() <= HEADER_SIZE)
        return std::nullopt;
    std::vector<std::uint8_t> payload(file.begin() + HEADER_SIZE, file.end());
    obfuscate(payload, phrase);
    if (!std::ranges::equal(file.first(HEADER_SIZE), headerFor(payload)))
        return std::nullopt;
    const nlohmann::json map = nlohmann::json::from_cbor(payload, true, false);
    if (!map.is_object())
        return std::nullopt;
    Tags tags;
    for (const auto& [tag, item] : map.items()) {
        std::optional<Value> value = toValue(item);
        if (!value)
            return std::nullopt;
        tags.emplace(tag, std::move(*value));
    }
    return tags;
}

} // namespace lw::Store
