/*
 * Converts signals to the bytes of a WAV file and back. Encoding writes the header field by field
 * and then the samples; decoding takes the sample rate from the header, reads the samples and
 * resamples them to kSampleRate. Numbers are stored lowest byte first, through Put and Get.
 */
#include "wav_file.hpp"

#include <cmath>
#include <stdexcept>

namespace parapet::synth {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kSampleRateOffset = 24;
constexpr std::size_t kSampleSize = 2;
constexpr float kFullScale = 32767;

void Put(std::string& bytes, std::size_t value, std::size_t size) {
    // 44100 is AC44 in hexadecimal and is written in four bytes as 44 AC 00 00.
    for (std::size_t i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::uint32_t Get(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
    return value;
}

}  // namespace

std::string EncodeWav(const Signal& sound) {
    constexpr std::size_t kFormatChunkSize = 16;
    constexpr std::size_t kUncompressed = 1;
    constexpr std::size_t kChannels = 1;
    const std::size_t dataSize = sound.Samples().size() * kSampleSize;

    std::string bytes = "RIFF";
    // The RIFF size leaves out the tag and the size field itself, 8 bytes in all.
    Put(bytes, kHeaderSize - 8 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, kFormatChunkSize, 4);
    Put(bytes, kUncompressed, 2);
    Put(bytes, kChannels, 2);
    Put(bytes, kSampleRate, 4);
    Put(bytes, kSampleRate * kSampleSize, 4);
    Put(bytes, kSampleSize, 2);
    Put(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    // Samples must lie within -1 to 1 to fit 16 bits. A sample of -0.5 becomes -16384, stored as
    // 49152.
    for (const float sample : sound.Samples())
        Put(bytes, static_cast<std::uint16_t>(std::lround(sample * kFullScale)), kSampleSize);
    return bytes;
}

Signal DecodeWav(std::string_view bytes) {
    if (bytes.size() <= kHeaderSize || !bytes.starts_with("RIFF"))
        throw std::runtime_error("not a WAV file");
    std::vector<float> samples;
    // The number of bytes sets the length, not the header's size field; an odd last byte is
    // dropped.
    for (std::size_t offset = kHeaderSize; offset + kSampleSize <= bytes.size(); offset += kSampleSize)
        samples.push_back(static_cast<std::int16_t>(Get(bytes, offset, kSampleSize)) / kFullScale);
    const auto sampleRate = static_cast<float>(Get(bytes, kSampleRateOffset, 4));
    // Speech at 22050 Hz gets a factor of 0.5, which doubles the samples and keeps the pitch.
    return Signal(std::move(samples)).AtSpeed(sampleRate / kSampleRate);
}

}  // namespace parapet::synth
