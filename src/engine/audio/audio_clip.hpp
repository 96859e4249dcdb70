#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace parapet {

// A mono recording. Clips are read on first use and stay for the rest of the run.
class AudioClip {
public:
    // The path is as "Sounds/RifleShoot0". Throws MissingAsset; never returns null.
    static const AudioClip* Load(std::string_view path);

    const std::string& Path() const { return path_; }
    std::span<const std::int16_t> Samples() const { return samples_; }
    int SampleRate() const { return sampleRate_; }
    // In seconds.
    float Length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    explicit AudioClip(std::string_view path);

    std::string path_;
    std::vector<std::int16_t> samples_;
    int sampleRate_ = 0;
};

}  // namespace parapet
