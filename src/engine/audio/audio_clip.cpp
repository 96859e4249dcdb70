/*
 * Turns a sound's path into samples in memory, reading its file at the first request and answering
 * later ones from a map that lasts for the run.
 */
#include "engine/audio/audio_clip.hpp"

#include <bit>
#include <cstring>
#include <map>

#include "engine/assets.hpp"

namespace parapet {
namespace {

// The sound tool writes the plainest form of WAV: a fixed header and 16-bit mono samples.
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kSampleRateOffset = 24;
static_assert(std::endian::native == std::endian::little);

std::string FileOf(std::string_view path) {
    constexpr std::string_view kFolder = "Sounds/";
    if (!path.starts_with(kFolder))
        throw MissingAsset(path);
    return "sounds/" + std::string(path.substr(kFolder.size())) + ".wav";
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
    // A map's entries stay where they are as others are added, so the pointers handed out remain
    // good. A clip whose constructor throws is not stored, and the next request reads the file
    // again.
    static std::map<std::string, AudioClip, std::less<>> clips;
    auto found = clips.find(path);
    if (found == clips.end())
        found = clips.emplace(path, AudioClip(path)).first;
    return &found->second;
}

AudioClip::AudioClip(std::string_view path) : path_(path) {
    const std::string bytes = Assets::Read(FileOf(path));
    // The smallest size accepted is 46 bytes, the header and one whole sample, so no loaded clip
    // is empty.
    if (bytes.size() <= kHeaderSize + 1 || !bytes.starts_with("RIFF"))
        throw MissingAsset(path);
    std::memcpy(&sampleRate_, bytes.data() + kSampleRateOffset, sizeof sampleRate_);
    samples_.resize((bytes.size() - kHeaderSize) / sizeof(std::int16_t));
    std::memcpy(samples_.data(), bytes.data() + kHeaderSize, samples_.size() * sizeof(std::int16_t));
}

}  // namespace parapet
